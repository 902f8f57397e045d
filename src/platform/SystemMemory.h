#pragma once

#include <cstddef>

namespace platform {

// Large blocks of memory straight from the system, all zero bytes when made, for the pixels of big bitmaps
// (PixelMemory). Each system fills these with its own calls (SystemMemoryPosix.cpp,
// SystemMemoryWindows.cpp).

// A block of at least `bytes`; throws std::bad_alloc when the system has none.
void* allocate_zeroed_block(std::size_t bytes);
// Gives back a block allocate_zeroed_block made of that many bytes.
void release_zeroed_block(void* block, std::size_t bytes);

} // namespace platform
