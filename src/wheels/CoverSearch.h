#pragma once

#include "wheels/Subsets.h"
#include "wheels/WheelGuarantee.h"

#include <cstdint>
#include <vector>

// Tickets of five of the positions 0..poolSize-1 such that every M-subset of the positions meets one of them
// in T or more: as few as the search finds within `work` units of work, stopping early at `fewest`, which
// no wheel beats. The same arguments give the same tickets on every machine.
std::vector<Subset> SearchCover(int poolSize, WheelGuarantee guarantee, std::int64_t work, int fewest);
