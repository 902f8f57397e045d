#pragma once

#include "data/Draw.h"

#include <cstdint>
#include <random>
#include <vector>

// Fair draws that chance alone made, for putting the analyses of the real history beside.
//
// The generator is std::mt19937_64 seeded with `seed`; its output sequence is fixed by the C++ standard, and
// the draws take nothing from the standard library's distributions (whose results differ between
// implementations), so one seed gives the same draws on every machine and compiler. Each draw is the first
// five places of a Fisher-Yates shuffle of 1..35, each place picked uniformly by rejection.
class FairDraws {
  public:
    explicit FairDraws(std::uint32_t seed) : m_generator(seed) {}

    // The next draw, its numbers in the order drawn.
    Draw Next();

  private:
    std::mt19937_64 m_generator;
};

// The first `drawCount` draws of FairDraws(seed), each stored ascending: a history of fair draws.
std::vector<Draw> SimulatedArchive(std::uint32_t seed, int drawCount);
