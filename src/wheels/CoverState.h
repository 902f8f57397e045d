#pragma once

#include "wheels/PoolSymmetry.h"
#include "wheels/Subsets.h"
#include "wheels/WheelGuarantee.h"

#include <cstdint>
#include <random>
#include <vector>

// A wheel being searched for over the positions of a pool: its tickets, how many of them cover each M-subset
// (meet it in T or more), the M-subsets left uncovered and the weights they gather while they stay so. The
// wheel stays closed under a symmetry of the positions: its tickets come in orbits, kept together as
// tickets_[orbit * order + power] = symmetry^power(the orbit's first ticket), and a move moves a whole orbit.
class CoverState {
  public:
    CoverState(int poolSize, WheelGuarantee guarantee, const PoolSymmetry& symmetry, std::uint64_t seed);

    // Adds a ticket with its images under the symmetry.
    void AddOrbit(Subset ticket);
    // Adds orbits of tickets, each built greedily, until every M-subset is covered.
    void CoverGreedily();
    // Removes the orbit whose M-subsets, covered by no other ticket, weigh the least.
    void DropOrbit();
    // One step of the weighted local search; needs an uncovered M-subset.
    void Step();

    const std::vector<Subset>& Tickets() const { return tickets_; }
    int UncoveredCount() const { return static_cast<int>(uncovered_.size()); }
    // The coverage counts read or written so far.
    std::int64_t Work() const { return work_; }

  private:
    struct Move {
        int ticket = -1;
        int out = 0; // the position the ticket gives up
        int in = 0;  // and the one it takes
    };
    struct Change {
        std::int64_t weight = 0; // of the uncovered M-subsets: what the move uncovers, less what it covers
        int uncovered = 0;       // their number, the same way
    };
    // What the search knows of one M-subset.
    struct Cell {
        std::int32_t count = 0; // tickets covering it
        std::int32_t weight = 1;
    };

    bool Covers(Subset ticket, Subset mSubset) const { return SizeOf(ticket & mSubset) >= guarantee_.t; }
    void AddTicket(Subset ticket);
    void RemoveTicket(int index);
    void Uncover(int rank);
    void Cover(int rank);
    void GainWeight(int rank);
    Subset GreedyTicket(Subset target);
    int NewlyCovered(Subset ticket) const;
    Change Evaluate(const Move& move);
    void Make(const Move& move);
    Move BestMove(Subset target);

    // Calls f(lost, gained) for the M-subsets whose cover by the move's ticket changes: a lost one holds
    // `out`, T-1 other positions of the ticket and M-T positions off it; the gained one holds the same with
    // `in` in place of `out`.
    template <class F> void ForEachChange(const Move& move, F f);

    int poolSize_;
    WheelGuarantee guarantee_;
    PoolSymmetry symmetry_;
    std::vector<Subset> mSubsets_; // by rank
    SubsetRank rank_;
    std::vector<Cell> cells_;    // by rank
    std::vector<int> uncovered_; // ranks, in no order
    std::vector<int> place_;     // by rank: the index in uncovered_, -1 when covered
    std::vector<Subset> tickets_;
    std::vector<std::int64_t>
        tabuUntil_;                   // per ticket and position: the step until which it may not come back
    std::vector<Subset> keptChoices_; // (T-1)-subsets of a ticket's four other positions, as slot bits
    std::vector<Subset> offChoices_;  // (M-T)-subsets of the v-6 positions off a move, as slot bits
    std::vector<Subset> offSubsets_;  // the latter for the move at hand
    std::mt19937_64 random_;
    std::int64_t step_ = 0;
    std::int64_t work_ = 0;
    int fewestUncovered_ = 0; // in this repair
};
