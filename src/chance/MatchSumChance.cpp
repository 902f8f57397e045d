/*
 * Builds the distribution of S by adding one fair draw at a time, then answers queries by summing
 * the stored terms. m_first and m_chance move together: trimming the front of the vector must
 * raise m_first by as much, or every later lookup is shifted.
 */
#include "chance/MatchSumChance.h"

#include "chance/TicketOdds.h"

#include <algorithm>
#include <array>
#include <limits>

MatchSumChance::MatchSumChance(int tested) : m_chance{1.0} {
    std::array<double, MostMatches + 1> p{};
    for (int k = 0; k <= MostMatches; ++k)
        p[static_cast<std::size_t>(k)] = MatchChance(k);
    std::vector<double> next;
    for (int draw = 0; draw < tested; ++draw) {
        // One more draw can add up to 5 matches, so the sums reach 5 further.
        next.assign(m_chance.size() + MostMatches, 0.0);
        for (std::size_t s = 0; s < m_chance.size(); ++s)
            for (std::size_t k = 0; k < p.size(); ++k)
                next[s + k] += m_chance[s] * p[k];
        // The ends fall below any double; past the smallest normal one they would only cost time.
        std::size_t first = 0;
        while (next[first] < std::numeric_limits<double>::min())
            ++first;
        std::size_t end = next.size();
        while (next[end - 1] < std::numeric_limits<double>::min())
            --end;
        m_first += static_cast<int>(first);
        m_chance.assign(next.begin() + static_cast<std::ptrdiff_t>(first),
                        next.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

double MatchSumChance::Exactly(int s) const {
    const int at = s - m_first;
    return at >= 0 && at < static_cast<int>(m_chance.size()) ? m_chance[static_cast<std::size_t>(at)] : 0.0;
}

double MatchSumChance::AtLeast(int s) const {
    // From the far end inwards: the small terms are added before the large ones swamp them.
    double sum = 0;
    // An s below m_first is clamped to the whole distribution; one past the end adds nothing and
    // gives 0.
    for (int at = static_cast<int>(m_chance.size()) - 1; at >= std::max(s - m_first, 0); --at)
        sum += m_chance[static_cast<std::size_t>(at)];
    return sum;
}

CountRange MatchSumChance::Range95() const {
    CountRange range{-1, -1};
    double below = 0;
    // For one draw the running sums are 0.439, 0.861 and 0.986, so lo is 0 and hi is 2.
    for (std::size_t at = 0; at < m_chance.size() && range.hi < 0; ++at) {
        below += m_chance[at];
        const int s = m_first + static_cast<int>(at);
        if (range.lo < 0 && below >= 0.025)
            range.lo = s;
        if (below >= 0.975)
            range.hi = s;
    }
    return range;
}
