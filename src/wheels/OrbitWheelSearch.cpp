#include "wheels/OrbitWheelSearch.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The steps of one start of the search.
constexpr int StepsPerStart = 8000;
// The search counts the scores and counts it reads and writes, which take about a sixth of the time of
// CoverState's work units (bench/wheel_bench): so many of them make one unit of the work it is given.
constexpr std::int64_t UpdatesPerWork = 6;
// Random uncovered orbits a step looks at for one that an orbit of the size it gave up can cover.
constexpr int TargetTries = 4;

// The group's six elements as maps of the positions: the shift applied 0, 1 or 2 times, then the swap or not.
std::vector<std::vector<int>> GroupMaps(int poolSize) {
    const int cycles = poolSize / 3;
    std::vector<std::vector<int>> maps;
    for (int shift = 0; shift < 3; ++shift)
        for (int swap = 0; swap < 2; ++swap) {
            std::vector<int> map(static_cast<std::size_t>(poolSize));
            for (int p = 0; p < poolSize; ++p) {
                const int cycle = p % cycles < 4 && swap ? (p % cycles) ^ 1 : p % cycles;
                map[static_cast<std::size_t>(p)] = cycle + cycles * ((p / cycles + shift) % 3);
            }
            maps.push_back(map);
        }
    return maps;
}

Subset MapOf(Subset subset, const std::vector<int>& map) {
    Subset image = 0;
    for (; subset != 0; subset &= subset - 1)
        image |= Bit(map[static_cast<std::size_t>(std::countr_zero(subset))]);
    return image;
}

// The group's orbits: of tickets, each with its tickets, and of M-subsets, with the orbits of tickets that
// cover each (an orbit covers what one of its tickets covers, its images too).
struct Orbits {
    std::vector<std::vector<Subset>> tickets;
    std::vector<std::vector<int>> covered;  // by orbit of tickets: the orbits of M-subsets it covers
    std::vector<std::vector<int>> coverers; // by orbit of M-subsets
};

// Each subset of that size by rank, the index of its orbit; every orbit's first subset is its smallest.
std::vector<int> OrbitIndices(const std::vector<Subset>& subsets, const SubsetRank& rank,
                              const std::vector<std::vector<int>>& maps, int& count) {
    std::vector<int> orbitOf(subsets.size(), -1);
    count = 0;
    for (std::size_t r = 0; r < subsets.size(); ++r) {
        Subset smallest = subsets[r];
        for (const auto& map : maps)
            smallest = std::min(smallest, MapOf(subsets[r], map));
        orbitOf[r] = smallest == subsets[r] ? count++ : orbitOf[static_cast<std::size_t>(rank(smallest))];
    }
    return orbitOf;
}

Orbits OrbitsOf(int poolSize, WheelGuarantee guarantee, std::int64_t& work) {
    const std::vector<std::vector<int>> maps = GroupMaps(poolSize);
    const SubsetRank rank(poolSize);
    const std::vector<Subset> tickets = SubsetsOfSize(poolSize, TicketSize);
    const std::vector<Subset> mSubsets = SubsetsOfSize(poolSize, guarantee.m);
    int ticketOrbits = 0, mOrbits = 0;
    const std::vector<int> ticketOrbitOf = OrbitIndices(tickets, rank, maps, ticketOrbits);
    const std::vector<int> mOrbitOf = OrbitIndices(mSubsets, rank, maps, mOrbits);
    Orbits orbits;
    orbits.tickets.resize(static_cast<std::size_t>(ticketOrbits));
    orbits.covered.resize(static_cast<std::size_t>(ticketOrbits));
    orbits.coverers.resize(static_cast<std::size_t>(mOrbits));
    std::vector<int> lastSeen(static_cast<std::size_t>(mOrbits), -1);
    for (std::size_t r = 0; r < tickets.size(); ++r) {
        const int orbit = ticketOrbitOf[r];
        orbits.tickets[static_cast<std::size_t>(orbit)].push_back(tickets[r]);
        if (orbits.tickets[static_cast<std::size_t>(orbit)].size() > 1)
            continue;
        for (std::size_t q = 0; q < mSubsets.size(); ++q) {
            const int mOrbit = mOrbitOf[q];
            if (SizeOf(tickets[r] & mSubsets[q]) < guarantee.t ||
                lastSeen[static_cast<std::size_t>(mOrbit)] == orbit)
                continue;
            lastSeen[static_cast<std::size_t>(mOrbit)] = orbit;
            orbits.covered[static_cast<std::size_t>(orbit)].push_back(mOrbit);
            orbits.coverers[static_cast<std::size_t>(mOrbit)].push_back(orbit);
        }
        work += static_cast<std::int64_t>(mSubsets.size());
    }
    return orbits;
}

// The weighted local search over the orbits of tickets, with its weights and scores: an orbit not chosen
// scores the weight of the uncovered orbits it would cover, a chosen one less the weight of those that only
// it covers.
class OrbitSearch {
  public:
    OrbitSearch(const Orbits& orbits, std::uint64_t seed)
        : orbits_(orbits), chosen_(orbits.tickets.size(), 0), score_(orbits.tickets.size()),
          stamp_(orbits.tickets.size()), count_(orbits.coverers.size()), sum_(orbits.coverers.size()),
          weight_(orbits.coverers.size()), place_(orbits.coverers.size()), random_(seed) {}

    // One start, with that many chosen orbits of six and of three tickets: whether they cover everything.
    bool Start(int big, int small, std::int64_t& work);
    std::vector<Subset> Tickets() const;

  private:
    int OrbitSize(int orbit) const {
        return static_cast<int>(orbits_.tickets[static_cast<std::size_t>(orbit)].size());
    }
    void Choose(int orbit, std::int64_t& work);
    void GiveUp(int orbit, std::int64_t& work);
    void ChooseGreedily(int size, int count, std::int64_t& work);
    int Step(int tabu, std::int64_t& work);
    void Uncover(int mOrbit);
    void Cover(int mOrbit);

    const Orbits& orbits_;
    std::vector<char> chosen_;
    std::vector<int> members_;        // the chosen orbits
    std::vector<std::int64_t> score_; // by orbit of tickets
    std::vector<std::int64_t> stamp_; // the step at which it was last chosen or given up
    std::vector<int> count_;          // by orbit of M-subsets: the chosen orbits that cover it
    std::vector<int> sum_;            // and the sum of their indices, which is the one when count_ is 1
    std::vector<std::int64_t> weight_;
    std::vector<int> uncovered_, place_;
    std::mt19937_64 random_;
    std::int64_t step_ = 0;
};

void OrbitSearch::Uncover(int mOrbit) {
    place_[static_cast<std::size_t>(mOrbit)] = static_cast<int>(uncovered_.size());
    uncovered_.push_back(mOrbit);
}

void OrbitSearch::Cover(int mOrbit) {
    const int last = uncovered_.back();
    uncovered_[static_cast<std::size_t>(place_[static_cast<std::size_t>(mOrbit)])] = last;
    place_[static_cast<std::size_t>(last)] = place_[static_cast<std::size_t>(mOrbit)];
    uncovered_.pop_back();
}

void OrbitSearch::Choose(int orbit, std::int64_t& work) {
    for (int m : orbits_.covered[static_cast<std::size_t>(orbit)]) {
        const auto mi = static_cast<std::size_t>(m);
        if (count_[mi] == 0) {
            for (int other : orbits_.coverers[mi])
                score_[static_cast<std::size_t>(other)] -= weight_[mi];
            score_[static_cast<std::size_t>(orbit)] -= weight_[mi];
            Cover(m);
            work += static_cast<std::int64_t>(orbits_.coverers[mi].size());
        } else if (count_[mi] == 1) {
            score_[static_cast<std::size_t>(sum_[mi])] += weight_[mi];
        }
        ++count_[mi];
        sum_[mi] += orbit;
    }
    work += static_cast<std::int64_t>(orbits_.covered[static_cast<std::size_t>(orbit)].size());
    chosen_[static_cast<std::size_t>(orbit)] = 1;
    members_.push_back(orbit);
}

void OrbitSearch::GiveUp(int orbit, std::int64_t& work) {
    for (int m : orbits_.covered[static_cast<std::size_t>(orbit)]) {
        const auto mi = static_cast<std::size_t>(m);
        --count_[mi];
        sum_[mi] -= orbit;
        if (count_[mi] == 0) {
            for (int other : orbits_.coverers[mi])
                score_[static_cast<std::size_t>(other)] += weight_[mi];
            score_[static_cast<std::size_t>(orbit)] += weight_[mi];
            Uncover(m);
            work += static_cast<std::int64_t>(orbits_.coverers[mi].size());
        } else if (count_[mi] == 1) {
            score_[static_cast<std::size_t>(sum_[mi])] -= weight_[mi];
        }
    }
    work += static_cast<std::int64_t>(orbits_.covered[static_cast<std::size_t>(orbit)].size());
    chosen_[static_cast<std::size_t>(orbit)] = 0;
    members_.erase(std::find(members_.begin(), members_.end(), orbit));
}

// The best-scoring orbits of that size, one at a time; ties go to a random one of them.
void OrbitSearch::ChooseGreedily(int size, int count, std::int64_t& work) {
    for (int n = 0; n < count; ++n) {
        int best = -1;
        std::uint64_t ties = 0;
        for (int orbit = 0; orbit < static_cast<int>(chosen_.size()); ++orbit) {
            if (chosen_[static_cast<std::size_t>(orbit)] || OrbitSize(orbit) != size)
                continue;
            if (best < 0 ||
                score_[static_cast<std::size_t>(orbit)] > score_[static_cast<std::size_t>(best)]) {
                best = orbit;
                ties = 1;
            } else if (score_[static_cast<std::size_t>(orbit)] == score_[static_cast<std::size_t>(best)] &&
                       random_() % ++ties == 0) {
                best = orbit;
            }
        }
        work += static_cast<std::int64_t>(chosen_.size());
        Choose(best, work);
    }
}

// Gives up the chosen orbit (not the one chosen last, unless it is the only one) whose loss weighs least, and
// chooses instead the orbit of its size that covers a random uncovered orbit and gains the most weight; ties
// go to the one longest untouched. Returns the orbit chosen.
int OrbitSearch::Step(int tabu, std::int64_t& work) {
    int out = -1;
    for (int orbit : members_) {
        const auto oi = static_cast<std::size_t>(orbit);
        if (orbit != tabu && (out < 0 || score_[oi] > score_[static_cast<std::size_t>(out)] ||
                              (score_[oi] == score_[static_cast<std::size_t>(out)] &&
                               stamp_[oi] < stamp_[static_cast<std::size_t>(out)])))
            out = orbit;
    }
    if (out < 0) // the only one chosen
        out = tabu;
    GiveUp(out, work);
    stamp_[static_cast<std::size_t>(out)] = step_;
    int in = -1;
    for (int tries = 0; tries < TargetTries && in < 0; ++tries) {
        const int target = uncovered_[random_() % uncovered_.size()];
        for (int orbit : orbits_.coverers[static_cast<std::size_t>(target)]) {
            const auto oi = static_cast<std::size_t>(orbit);
            if (chosen_[oi] || orbit == out || OrbitSize(orbit) != OrbitSize(out))
                continue;
            if (in < 0 || score_[oi] > score_[static_cast<std::size_t>(in)] ||
                (score_[oi] == score_[static_cast<std::size_t>(in)] &&
                 stamp_[oi] < stamp_[static_cast<std::size_t>(in)]))
                in = orbit;
        }
        work += static_cast<std::int64_t>(orbits_.coverers[static_cast<std::size_t>(target)].size());
    }
    if (in < 0)
        in = out;
    Choose(in, work);
    stamp_[static_cast<std::size_t>(in)] = step_;
    for (int m : uncovered_) {
        ++weight_[static_cast<std::size_t>(m)];
        for (int orbit : orbits_.coverers[static_cast<std::size_t>(m)])
            ++score_[static_cast<std::size_t>(orbit)];
        work += static_cast<std::int64_t>(orbits_.coverers[static_cast<std::size_t>(m)].size());
    }
    ++step_;
    return in;
}

bool OrbitSearch::Start(int big, int small, std::int64_t& work) {
    std::fill(chosen_.begin(), chosen_.end(), 0);
    members_.clear();
    std::fill(count_.begin(), count_.end(), 0);
    std::fill(sum_.begin(), sum_.end(), 0);
    std::fill(weight_.begin(), weight_.end(), 1);
    uncovered_.clear();
    for (int m = 0; m < static_cast<int>(count_.size()); ++m)
        Uncover(m);
    for (std::size_t orbit = 0; orbit < score_.size(); ++orbit)
        score_[orbit] = static_cast<std::int64_t>(orbits_.covered[orbit].size());
    work += static_cast<std::int64_t>(score_.size() + count_.size());
    ChooseGreedily(6, big, work);
    ChooseGreedily(3, small, work);
    int tabu = -1;
    for (int steps = 0; steps < StepsPerStart && !uncovered_.empty(); ++steps)
        tabu = Step(tabu, work);
    return uncovered_.empty();
}

std::vector<Subset> OrbitSearch::Tickets() const {
    std::vector<Subset> tickets;
    for (int orbit : members_)
        for (Subset ticket : orbits_.tickets[static_cast<std::size_t>(orbit)])
            tickets.push_back(ticket);
    return tickets;
}

} // namespace

bool OrbitWheelsFit(int poolSize) {
    return poolSize % 3 == 0 && poolSize / 3 >= 4;
}

std::optional<std::vector<Subset>> SearchOrbitWheel(int poolSize, WheelGuarantee guarantee, int size,
                                                    std::int64_t work, std::uint64_t seed) {
    if (!OrbitWheelsFit(poolSize) || size % 3 != 0 || size <= 0)
        return std::nullopt;
    // Orbits of three make up about a third of the wheel: their number is the nearest to size / 9 that
    // leaves a multiple of six for the orbits of six.
    int small = static_cast<int>(std::lround(size / 9.0));
    if ((size - 3 * small) % 6 != 0)
        small += 3.0 * small < size / 3.0 ? 1 : -1;
    const int big = (size - 3 * small) / 6;
    const std::int64_t updates = work * UpdatesPerWork;
    std::int64_t used = 0;
    const Orbits orbits = OrbitsOf(poolSize, guarantee, used);
    int bigOrbits = 0, smallOrbits = 0;
    for (const auto& tickets : orbits.tickets)
        ++(tickets.size() == 6 ? bigOrbits : smallOrbits);
    if (small < 0 || big < 0 || small > smallOrbits || big > bigOrbits)
        return std::nullopt;
    OrbitSearch search(orbits, seed);
    while (used < updates)
        if (search.Start(big, small, used))
            return search.Tickets();
    return std::nullopt;
}
