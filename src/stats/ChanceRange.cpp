#include "stats/ChanceRange.h"

#include <boost/math/distributions/binomial.hpp>

namespace {

using Binomial = boost::math::binomial_distribution<double>;

// The distribution's own quantile rounds discrete results by a policy; walking the CDF gives exactly the
// smallest count that reaches the level.
int SmallestCountReaching(const Binomial& chance, int from, double level) {
    int k = from;
    while (k < chance.trials() && cdf(chance, k) < level)
        ++k;
    return k;
}

} // namespace

CountRange ChanceRange95(int trials, double p) {
    Binomial chance(trials, p);
    int lo = SmallestCountReaching(chance, 0, 0.025);
    return {lo, SmallestCountReaching(chance, lo, 0.975)};
}

double ChanceOutside(int trials, double p, CountRange range) {
    Binomial chance(trials, p);
    double below = range.lo > 0 ? cdf(chance, range.lo - 1) : 0.0;
    return below + cdf(complement(chance, range.hi));
}

double ChanceAtLeast(int trials, double p, int count) {
    if (count <= 0)
        return 1.0;
    Binomial chance(trials, p);
    return cdf(complement(chance, count - 1));
}

double ChanceAtMost(int trials, double p, int count) {
    return cdf(Binomial(trials, p), count);
}
