#pragma once

#include "stats/ChanceRange.h"

#include <vector>

// S, the sum of the matches of `tested` tickets with as many independent fair draws: each match is
// Hypergeometric(35, 5, 5), so S runs from 0 to 5 x tested. Its distribution is the tested-fold convolution
// of P(0..5), worked out exactly in doubles: every term is a sum of positive products, so no cancellation
// loses digits. Probabilities below the smallest normal double (2.2e-308) at the ends are dropped as 0.
class MatchSumChance {
  public:
    explicit MatchSumChance(int tested);

    // P(S = s).
    double Exactly(int s) const;
    // P(S >= s).
    double AtLeast(int s) const;
    // lo is the smallest s with P(S <= s) >= 0.025, hi the smallest with P(S <= s) >= 0.975.
    CountRange Range95() const;

  private:
    int m_first = 0;              // the s of m_chance[0]
    std::vector<double> m_chance; // P(S = s) from s = m_first on, every later s beyond it 0
};
