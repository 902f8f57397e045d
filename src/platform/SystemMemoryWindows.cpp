#include "platform/SystemMemory.h"

#include <windows.h>

#include <new>

namespace platform {

// Committed pages of the system's own, which come zeroed.
void* allocate_zeroed_block(std::size_t bytes) {
    void* block = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void release_zeroed_block(void* block, std::size_t) {
    VirtualFree(block, 0, MEM_RELEASE);
}

} // namespace platform
