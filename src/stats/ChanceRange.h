#pragma once

// The counts that chance alone gives 95% of the time: for X ~ Binomial(trials, p), lo is the smallest k with
// P(X <= k) >= 0.025 and hi the smallest k with P(X <= k) >= 0.975.
struct CountRange {
    int lo = 0;
    int hi = 0;

    friend constexpr bool operator==(CountRange, CountRange) = default;
};

CountRange ChanceRange95(int trials, double p);

// P(X < range.lo) + P(X > range.hi): how often chance alone puts a count outside the range.
double ChanceOutside(int trials, double p, CountRange range);

// P(X >= count) and P(X <= count).
double ChanceAtLeast(int trials, double p, int count);
double ChanceAtMost(int trials, double p, int count);
