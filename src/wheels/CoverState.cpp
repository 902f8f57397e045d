/*
 * Keeps a growing and shrinking list of tickets in step with a table of cover counts, so that the
 * uncovered M-subsets are known at once after each change. A greedy fill takes the list from empty
 * to a full cover; after that, dropping an orbit opens holes and repeated steps swap positions to
 * close them. Adding or removing a ticket scans the whole table, while a swap visits just the
 * entries it alters. Each of these goes through Uncover and Cover when a count reaches or leaves
 * zero. DropOrbit must come before the steps of a repair, as it sets the mark they are measured
 * against.
 */
#include "wheels/CoverState.h"

#include <algorithm>
#include <limits>

namespace {

// Steps that a ticket waits before it may take back a position it gave up.
constexpr std::int64_t TabuTenure = 3;
// Weights are halved, all of them, before one could outgrow its type.
constexpr std::int32_t HeaviestWeight = std::int32_t{1} << 30;

// Slot i stands for positions[i]: slots 0 and 2 over the positions 2, 5, 9 give the subset {2, 9}.
Subset Spread(Subset slots, const int* positions) {
    Subset subset = 0;
    for (; slots != 0; slots &= slots - 1)
        subset |= Bit(positions[std::countr_zero(slots)]);
    return subset;
}

} // namespace

// The slot choices depend on sizes alone, so they are built once and serve every move. With a pool
// of 12, T = 3 and M = 4 there are 6 kept choices and 6 off choices, hence 36 pairs a move.
CoverState::CoverState(int poolSize, WheelGuarantee guarantee, const PoolSymmetry& symmetry,
                       std::uint64_t seed)
    : poolSize_(poolSize), guarantee_(guarantee), symmetry_(symmetry),
      mSubsets_(SubsetsOfSize(poolSize, guarantee.m)), rank_(poolSize), cells_(mSubsets_.size()),
      place_(mSubsets_.size(), -1), keptChoices_(SubsetsOfSize(TicketSize - 1, guarantee.t - 1)),
      offChoices_(SubsetsOfSize(poolSize - TicketSize - 1, guarantee.m - guarantee.t)), random_(seed) {
    for (std::size_t rank = 0; rank < mSubsets_.size(); ++rank)
        Uncover(static_cast<int>(rank));
}

void CoverState::Uncover(int rank) {
    place_[rank] = static_cast<int>(uncovered_.size());
    uncovered_.push_back(rank);
}

// Removal in constant time: the last rank fills the gap. Covering 4 in {4, 7, 9} leaves {9, 7},
// with place_[9] now 0.
void CoverState::Cover(int rank) {
    int last = uncovered_.back();
    uncovered_[static_cast<std::size_t>(place_[rank])] = last;
    place_[last] = place_[rank];
    uncovered_.pop_back();
    // Comes last because the rank may itself be the last one, and the line that moves `last` would
    // then overwrite the -1.
    place_[rank] = -1;
}

void CoverState::GainWeight(int rank) {
    if (++cells_[rank].weight < HeaviestWeight)
        return;
    // Rounding up keeps a weight of 1 at 1, so no M-subset ever weighs nothing.
    for (Cell& cell : cells_)
        cell.weight = (cell.weight + 1) / 2;
}

void CoverState::AddTicket(Subset ticket) {
    for (std::size_t rank = 0; rank < mSubsets_.size(); ++rank)
        if (Covers(ticket, mSubsets_[rank]) && cells_[rank].count++ == 0)
            Cover(static_cast<int>(rank));
    work_ += static_cast<std::int64_t>(mSubsets_.size());
    tickets_.push_back(ticket);
    // A row of zeros, which is never above step_, leaves the new ticket free to take any position.
    tabuUntil_.resize(tabuUntil_.size() + static_cast<std::size_t>(poolSize_), 0);
}

void CoverState::RemoveTicket(int index) {
    for (std::size_t rank = 0; rank < mSubsets_.size(); ++rank)
        if (Covers(tickets_[index], mSubsets_[rank]) && --cells_[rank].count == 0)
            Uncover(static_cast<int>(rank));
    work_ += static_cast<std::int64_t>(mSubsets_.size());
    // Later tickets move down one index, so their tabu rows must move with them.
    tickets_.erase(tickets_.begin() + index);
    auto row = tabuUntil_.begin() + static_cast<std::ptrdiff_t>(index) * poolSize_;
    tabuUntil_.erase(row, row + poolSize_);
}

void CoverState::AddOrbit(Subset ticket) {
    for (int power = 0; power < symmetry_.Order(); ++power)
        AddTicket(symmetry_.Image(ticket, power));
}

int CoverState::NewlyCovered(Subset ticket) const {
    return static_cast<int>(std::count_if(uncovered_.begin(), uncovered_.end(),
                                          [&](int rank) { return Covers(ticket, mSubsets_[rank]); }));
}

Subset CoverState::GreedyTicket(Subset target) {
    Subset ticket = 0;
    // Taking T positions of the target first ensures that the ticket covers it, which is what
    // makes CoverGreedily end.
    for (int i = 0; i < guarantee_.t; ++i) {
        Subset rest = target & ~ticket;
        ticket |= rest & -rest;
    }
    while (SizeOf(ticket) < TicketSize) {
        int bestPosition = -1;
        // Below zero, so that a position is found even when none covers anything new; ties go to
        // the lowest position.
        int bestCount = -1;
        for (int p = 0; p < poolSize_; ++p) {
            if (ticket & Bit(p))
                continue;
            int covered = NewlyCovered(ticket | Bit(p));
            if (covered > bestCount) {
                bestCount = covered;
                bestPosition = p;
            }
        }
        work_ += static_cast<std::int64_t>(uncovered_.size()) * poolSize_;
        ticket |= Bit(bestPosition);
    }
    return ticket;
}

void CoverState::CoverGreedily() {
    while (!uncovered_.empty())
        AddOrbit(GreedyTicket(mSubsets_[uncovered_.front()]));
}

void CoverState::DropOrbit() {
    int order = symmetry_.Order();
    std::vector<std::int64_t> loss(tickets_.size() / static_cast<std::size_t>(order), 0);
    for (std::size_t rank = 0; rank < mSubsets_.size(); ++rank) {
        // An orbit has `order` tickets, so an M-subset covered by more of them than that has cover
        // from a second orbit and is no orbit's loss.
        if (cells_[rank].count > order)
            continue;
        // The one orbit seen covering this M-subset, -1 for none yet, -2 for several. With order
        // 3, tickets 3 and 5 both give orbit 1, and ticket 7 then turns it to -2.
        int only = -1;
        for (std::size_t i = 0; i < tickets_.size() && only != -2; ++i)
            if (Covers(tickets_[i], mSubsets_[rank]))
                only = only == -1 || only == static_cast<int>(i) / order ? static_cast<int>(i) / order : -2;
        if (only >= 0)
            loss[static_cast<std::size_t>(only)] += cells_[rank].weight;
    }
    work_ += static_cast<std::int64_t>(mSubsets_.size() * tickets_.size());
    int orbit = static_cast<int>(std::min_element(loss.begin(), loss.end()) - loss.begin());
    // From the highest index down, since each removal shifts the tickets after it.
    for (int power = order - 1; power >= 0; --power)
        RemoveTicket(orbit * order + power);
    fewestUncovered_ = UncoveredCount();
}

// Only M-subsets that meet the ticket in exactly T positions, before or after the swap, change
// cover; those holding both `out` and `in`, or neither, keep their overlap. The ticket must still
// hold `out` and lack `in`.
template <class F> void CoverState::ForEachChange(const Move& move, F f) {
    Subset ticket = tickets_[move.ticket];
    int kept[TicketSize - 1];
    int keptCount = 0;
    for (Subset rest = ticket & ~Bit(move.out); rest != 0; rest &= rest - 1)
        kept[keptCount++] = std::countr_zero(rest);
    int off[LargestPool];
    int offCount = 0;
    for (Subset rest = (Bit(poolSize_) - 1) & ~ticket & ~Bit(move.in); rest != 0; rest &= rest - 1)
        off[offCount++] = std::countr_zero(rest);
    // Spread once here, then reused for every kept choice.
    offSubsets_.clear();
    for (Subset slots : offChoices_)
        offSubsets_.push_back(Spread(slots, off));
    for (Subset slots : keptChoices_) {
        Subset keptSubset = Spread(slots, kept);
        for (Subset offSubset : offSubsets_)
            f(keptSubset | offSubset | Bit(move.out), keptSubset | offSubset | Bit(move.in));
    }
    work_ += 7 + static_cast<std::int64_t>(keptChoices_.size() * offSubsets_.size());
}

// No M-subset is visited twice, so the changes simply add up. Losing a sole cover of weight 5
// while covering one of weight 8 gives weight -3 and uncovered 0. Just this ticket's swap is
// judged, not those of its images.
CoverState::Change CoverState::Evaluate(const Move& move) {
    Change change;
    // Without branches: whether a count is 0 or 1 is hard to guess.
    ForEachChange(move, [&](Subset lost, Subset gained) {
        const Cell& lostCell = cells_[rank_(lost)];
        const Cell& gainedCell = cells_[rank_(gained)];
        int uncovers = lostCell.count == 1;
        int covers = gainedCell.count == 0;
        change.weight += std::int64_t{lostCell.weight} * uncovers - std::int64_t{gainedCell.weight} * covers;
        change.uncovered += uncovers - covers;
    });
    return change;
}

void CoverState::Make(const Move& move) {
    ForEachChange(move, [&](Subset lost, Subset gained) {
        int lostRank = rank_(lost);
        if (--cells_[lostRank].count == 0)
            Uncover(lostRank);
        int gainedRank = rank_(gained);
        if (cells_[gainedRank].count++ == 0)
            Cover(gainedRank);
    });
    // Only after the counts are updated, because ForEachChange reads the old ticket.
    tickets_[move.ticket] = (tickets_[move.ticket] & ~Bit(move.out)) | Bit(move.in);
    // A swap in step 10 stores 13, and BestMove bars the position while that exceeds step_: in
    // steps 11 and 12, but no longer in 13.
    tabuUntil_[static_cast<std::size_t>(move.ticket * poolSize_ + move.out)] = step_ + TabuTenure;
}

// Among the tickets that share the most positions with the target (T-1 of them, unless no ticket comes that
// close), the swaps of one of their positions off the target for one on it, each judged by the weight it
// leaves uncovered. A move that a ticket is waiting out is made only when it leaves fewer M-subsets
// uncovered than this repair ever did. Ties go to a random one of them.
CoverState::Move CoverState::BestMove(Subset target) {
    // The target is uncovered, so this is at most T-1; at T-1 a single swap covers the target.
    int closest = 0;
    for (Subset ticket : tickets_)
        closest = std::max(closest, SizeOf(ticket & target));
    work_ += static_cast<std::int64_t>(tickets_.size());
    Move best;
    std::int64_t bestWeight = std::numeric_limits<std::int64_t>::max();
    std::uint64_t ties = 0;
    for (int i = 0; i < static_cast<int>(tickets_.size()); ++i) {
        if (SizeOf(tickets_[i] & target) != closest)
            continue;
        for (Subset outs = tickets_[i] & ~target; outs != 0; outs &= outs - 1) {
            for (Subset ins = target & ~tickets_[i]; ins != 0; ins &= ins - 1) {
                Move move{i, std::countr_zero(outs), std::countr_zero(ins)};
                Change change = Evaluate(move);
                bool waiting = tabuUntil_[static_cast<std::size_t>(i * poolSize_ + move.in)] > step_;
                if (waiting && UncoveredCount() + change.uncovered >= fewestUncovered_)
                    continue;
                if (change.weight < bestWeight) {
                    bestWeight = change.weight;
                    best = move;
                    ties = 1;
                } else if (change.weight == bestWeight && random_() % ++ties == 0) {
                    best = move;
                }
            }
        }
    }
    // Its ticket is still -1 if every move was barred; Step then moves nothing but still raises
    // the weights.
    return best;
}

// The move found for one ticket is made on every ticket of its orbit, so that the wheel stays closed under
// the symmetry.
void CoverState::Step() {
    Subset target = mSubsets_[uncovered_[random_() % uncovered_.size()]];
    Move move = BestMove(target);
    if (move.ticket >= 0) {
        int order = symmetry_.Order();
        int orbit = move.ticket / order;
        int power = move.ticket % order;
        // With order 3, a move found for ticket 7 (orbit 2, power 1) is made on tickets 7, 8 and
        // 6, with its positions shifted 0, 1 and 2 times. This keeps each ticket the right image
        // of the orbit's first.
        for (int shift = 0; shift < order; ++shift)
            Make({orbit * order + (power + shift) % order, symmetry_.Image(move.out, shift),
                  symmetry_.Image(move.in, shift)});
    }
    fewestUncovered_ = std::min(fewestUncovered_, UncoveredCount());
    // After the move, so that only M-subsets it failed to cover grow heavier and pull later moves
    // towards them.
    for (int rank : uncovered_)
        GainWeight(rank);
    work_ += UncoveredCount();
    ++step_;
}
