#include "wheels/WheelBounds.h"

#include "wheels/Subsets.h"

#include <cstdint>

namespace {

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return (a + b - 1) / b;
}

// ceil(v/5 ceil((v-1)/4 ... ceil((v-t+1)/(5-t+1)))).
std::int64_t Schoenheim(int v, int t) {
    std::int64_t bound = 1;
    for (int i = t - 1; i >= 0; --i)
        bound = CeilDiv((v - i) * bound, TicketSize - i);
    return bound;
}

std::int64_t Counting(int v, WheelGuarantee g) {
    std::int64_t perTicket = 0;
    for (int j = g.t; j <= g.m; ++j)
        perTicket += Binomial(TicketSize, j) * Binomial(v - TicketSize, g.m - j);
    return CeilDiv(Binomial(v, g.m), perTicket);
}

// Every M-subset must hold a pair of some ticket: the graph of those pairs has no M independent vertices,
// so by Turán's theorem it has at least the edges of M-1 cliques as equal as possible, and a ticket holds 10.
std::int64_t Turan(int v, int m) {
    int parts = m - 1;
    std::int64_t edges = 0;
    for (int i = 0; i < parts; ++i)
        edges += Binomial(v / parts + (i < v % parts ? 1 : 0), 2);
    return CeilDiv(edges, Binomial(TicketSize, 2));
}

// The T-subsets held by no ticket form a T-graph without M vertices all of whose T-subsets are in it; by de
// Caen's bound the others, which the tickets hold, number at least C(v,T)(v-M+1) / ((v-T+1) C(M-1,T-1)).
std::int64_t DeCaen(int v, WheelGuarantee g) {
    std::int64_t held = CeilDiv(Binomial(v, g.t) * (v - g.m + 1), (v - g.t + 1) * Binomial(g.m - 1, g.t - 1));
    return CeilDiv(held, Binomial(TicketSize, g.t));
}

} // namespace

WheelBound WheelLowerBound(int poolSize, WheelGuarantee guarantee) {
    if (guarantee.t == guarantee.m)
        return {static_cast<int>(Schoenheim(poolSize, guarantee.t)), "Schönheim"};
    WheelBound best{static_cast<int>(Counting(poolSize, guarantee)), "counting"};
    WheelBound held = guarantee.t == 2 ? WheelBound{static_cast<int>(Turan(poolSize, guarantee.m)), "Turán"}
                                       : WheelBound{static_cast<int>(DeCaen(poolSize, guarantee)), "de Caen"};
    return held.tickets > best.tickets ? held : best;
}
