#include "platform/SystemMemory.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace platform {

namespace {

// The huge page of x86-64, and of arm64 with 4 KiB pages. Where huge pages are larger, no block holds a
// whole one and the advice is not taken.
constexpr std::size_t huge_page = 2 * 1024 * 1024;

std::size_t mapped_size(std::size_t bytes) {
    return (bytes + huge_page - 1) / huge_page * huge_page;
}

} // namespace

// Mapped aligned to a huge page and the kernel asked to back it with one, so that the block comes in with a
// single fault. One huge page more than needed is mapped, and what lies before and after the aligned block
// given back.
void* allocate_zeroed_block(std::size_t bytes) {
    const std::size_t size = mapped_size(bytes);
    void* mapped =
        mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* start = static_cast<char*>(mapped);
    char* block = start + (huge_page - reinterpret_cast<std::uintptr_t>(start) % huge_page) % huge_page;
    if (block > start)
        munmap(start, static_cast<std::size_t>(block - start));
    munmap(block + size, static_cast<std::size_t>(start + huge_page - block));
    madvise(block, size, MADV_HUGEPAGE); // only advice: without a huge page the block works as it is
    return block;
}

void release_zeroed_block(void* block, std::size_t bytes) {
    munmap(block, mapped_size(bytes));
}

} // namespace platform
