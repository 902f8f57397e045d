#include "platform/SystemMemory.h"

#include <cstdlib>
#include <new>

namespace platform {

// A wasm module's memory only grows, and its fresh pages cost nothing to fault in: a plain zeroed
// allocation serves.
void* allocate_zeroed_block(std::size_t bytes) {
    void* block = std::calloc(bytes, 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void release_zeroed_block(void* block, std::size_t) {
    std::free(block);
}

} // namespace platform
