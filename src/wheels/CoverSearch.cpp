#include "wheels/CoverSearch.h"

#include "wheels/CoverState.h"
#include "wheels/OrbitWheelSearch.h"

#include <algorithm>

// The search, in runs that each keep the wheel closed under one cyclic symmetry of the positions (wheels with
// a symmetry are often among the smallest, and a run under one searches a far smaller space), then a last run
// under none, which takes most of the work. The smallest wheel of all the runs is the result. Each run:
//  1. A greedy start. While an M-subset is uncovered, a new ticket takes T of its positions, then one at a
//     time the position that covers the most uncovered M-subsets; its images under the symmetry come too.
//  2. Removal and repair, while the run's work lasts. The orbit of tickets whose removal uncovers the least
//     weight goes; then a weighted local search over the uncovered M-subsets repairs the wheel
//     (CoverState::Step): each step takes an uncovered M-subset at random and makes the best of the moves
//     that swap one position of a ticket so that the ticket covers it; the M-subsets still uncovered then
//     weigh more. When nothing is left uncovered the wheel is kept, and the next orbit goes.
// Where the pool fits the group of six of OrbitWheelSearch, the runs above take seven tenths of the work, and
// the rest goes to a wheel closed under that group with fewer tickets than the best of them.
// The work is counted in the coverage counts read and written, never in time, so that the result does not
// depend on the machine.

namespace {

// Of the whole work, what each run under a symmetry may use.
constexpr double SymmetricShare = 0.1;

// Cyclic symmetries whose cycles fill the pool: orders that divide its size. Orders that are multiples of
// five are left out: under them one ticket could be its own image, and its orbit would repeat it.
std::vector<int> SymmetryOrders(int poolSize) {
    std::vector<int> orders;
    for (int order : {6, 4, 3, 2})
        if (poolSize % order == 0)
            orders.push_back(order);
    orders.push_back(1);
    return orders;
}

std::vector<Subset> Distinct(std::vector<Subset> tickets) {
    std::sort(tickets.begin(), tickets.end());
    tickets.erase(std::unique(tickets.begin(), tickets.end()), tickets.end());
    return tickets;
}

std::vector<Subset> SearchUnder(const PoolSymmetry& symmetry, int poolSize, WheelGuarantee guarantee,
                                std::int64_t work, int fewest, std::uint64_t seed) {
    CoverState state(poolSize, guarantee, symmetry, seed);
    state.CoverGreedily();
    std::vector<Subset> best = Distinct(state.Tickets());
    while (static_cast<int>(best.size()) > fewest &&
           static_cast<int>(state.Tickets().size()) > symmetry.Order() && state.Work() < work) {
        state.DropOrbit();
        while (state.UncoveredCount() > 0 && state.Work() < work)
            state.Step();
        if (state.UncoveredCount() == 0)
            best = std::min(best, Distinct(state.Tickets()),
                            [](const auto& a, const auto& b) { return a.size() < b.size(); });
    }
    return best;
}

} // namespace

std::vector<Subset> SearchCover(int poolSize, WheelGuarantee guarantee, std::int64_t work, int fewest) {
    std::uint64_t seed = static_cast<std::uint64_t>(poolSize * 100 + guarantee.t * 10 + guarantee.m);
    // Where wheels closed under the group of six fit the pool, they take three tenths of the work.
    const std::int64_t orbitWork = OrbitWheelsFit(poolSize) ? work * 3 / 10 : 0;
    work -= orbitWork;
    std::vector<Subset> best;
    for (int order : SymmetryOrders(poolSize)) {
        std::int64_t runWork =
            order > 1
                ? static_cast<std::int64_t>(static_cast<double>(work) * SymmetricShare)
                : work - static_cast<std::int64_t>(static_cast<double>(work) * SymmetricShare *
                                                   static_cast<double>(SymmetryOrders(poolSize).size() - 1));
        std::vector<Subset> found = SearchUnder(PoolSymmetry(poolSize, order, poolSize / order), poolSize,
                                                guarantee, runWork, fewest, seed + order);
        if (best.empty() || found.size() < best.size())
            best = found;
        if (static_cast<int>(best.size()) <= fewest)
            break;
    }
    // A wheel of the group has a multiple of three tickets: the largest below the best so far.
    const int smaller = (static_cast<int>(best.size()) - 1) / 3 * 3;
    if (orbitWork > 0 && smaller >= fewest)
        if (auto found = SearchOrbitWheel(poolSize, guarantee, smaller, orbitWork, seed))
            best = *found;
    return best;
}
