#pragma once

// Probabilities worked out from first principles, to check the report's library-made figures against.

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace chance_check {

// P(X = k) for X ~ Binomial(n, p), from log-gamma.
inline double BinomialPmf(int n, double p, int k) {
    return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) + k * std::log(p) +
                    (n - k) * std::log1p(-p));
}

// P(a <= X <= b), summed term by term.
inline double BinomialSum(int n, double p, int a, int b) {
    double sum = 0;
    for (int k = a; k <= b; ++k)
        sum += BinomialPmf(n, p, k);
    return sum;
}

// P(chi-square with 2m degrees of freedom >= x) = exp(-x/2) * sum over i < m of (x/2)^i / i!.
inline double ChiSquareTailEven(int freedom, double x) {
    double term = 1, sum = 0;
    for (int i = 0; i < freedom / 2; ++i) {
        sum += term;
        term *= (x / 2) / (i + 1);
    }
    return std::exp(-x / 2) * sum;
}

// Under independence the correlation r of L pairs has density proportional to (1 - r^2)^((L - 4) / 2); this
// is P(r >= bound), by Simpson's rule.
inline double CorrelationTail(int draws, double bound) {
    auto density = [&](double r) { return std::pow(1 - r * r, (draws - 4) / 2.0); };
    auto integral = [&](double from, double to) {
        const int steps = 200000;
        double h = (to - from) / steps, sum = density(from) + density(to);
        for (int i = 1; i < steps; ++i)
            sum += density(from + i * h) * (i % 2 ? 4 : 2);
        return sum * h / 3;
    };
    return integral(bound, 1) / (2 * integral(0, 1));
}

// For windows of windowDraws[w] draws and counts[w]: the share of `runs` windows of that many fair draws in
// which some pair of numbers is drawn together at least counts[w] times. Each run is a stream of draws from
// a generator of the test's own, five distinct numbers taken one by one, and its windows are its first
// windowDraws[w] draws.
inline std::vector<double> SimulatedPairShares(const std::vector<int>& windowDraws,
                                               const std::vector<int>& counts, int runs, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> number(1, 35);
    const int longest = *std::max_element(windowDraws.begin(), windowDraws.end());
    std::vector<int> reached(windowDraws.size());
    for (int run = 0; run < runs; ++run) {
        std::array<std::array<int, 36>, 36> together{};
        int largest = 0;
        for (int d = 1; d <= longest; ++d) {
            std::array<int, 5> drawn{};
            for (int k = 0; k < 5; ++k) {
                bool repeated = true;
                while (repeated) {
                    drawn[k] = number(generator);
                    repeated = false;
                    for (int j = 0; j < k; ++j)
                        repeated = repeated || drawn[j] == drawn[k];
                }
                for (int j = 0; j < k; ++j)
                    largest = std::max(
                        largest, ++together[std::min(drawn[j], drawn[k])][std::max(drawn[j], drawn[k])]);
            }
            for (std::size_t w = 0; w < windowDraws.size(); ++w)
                reached[w] += windowDraws[w] == d && largest >= counts[w];
        }
    }
    std::vector<double> shares;
    for (int count : reached)
        shares.push_back(static_cast<double>(count) / runs);
    return shares;
}

} // namespace chance_check
