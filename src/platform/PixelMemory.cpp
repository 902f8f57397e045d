#include "platform/PixelMemory.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace platform {

namespace {

// The huge page of x86-64, and of arm64 with 4 KiB pages. Where huge pages are larger, no block holds a
// whole one and the advice is not taken.
constexpr std::size_t huge_page = 2 * 1024 * 1024;

std::size_t mapped_size(std::size_t bytes) {
    return (bytes + huge_page - 1) / huge_page * huge_page;
}

// One huge page more than needed is mapped, and what lies before and after the aligned block given back.
void* map_huge_block(std::size_t bytes) {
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

} // namespace

PixelMemory::PixelMemory(std::size_t count) : m_count(count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(Color))
        throw std::bad_array_new_length();
    const std::size_t bytes = count * sizeof(Color);
    m_pixels = static_cast<Color*>(bytes < huge_block ? ::operator new(bytes) : map_huge_block(bytes));
}

PixelMemory::PixelMemory(const PixelMemory& other) : PixelMemory(other.m_count) {
    if (m_count)
        std::memcpy(m_pixels, other.m_pixels, m_count * sizeof(Color));
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : m_pixels(std::exchange(other.m_pixels, nullptr)), m_count(std::exchange(other.m_count, 0)) {}

PixelMemory& PixelMemory::operator=(PixelMemory other) noexcept {
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_count, other.m_count);
    return *this;
}

PixelMemory::~PixelMemory() {
    const std::size_t bytes = m_count * sizeof(Color);
    if (bytes < huge_block)
        ::operator delete(m_pixels);
    else
        munmap(m_pixels, mapped_size(bytes));
}

} // namespace platform
