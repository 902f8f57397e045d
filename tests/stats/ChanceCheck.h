#pragma once

// Probabilities worked out from first principles, to check the report's library-made figures against.

#include <cmath>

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

} // namespace chance_check
