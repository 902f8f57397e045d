/*
 * Owns one block of pixels; its byte size, recomputed from the count, picks both the allocator and
 * the matching release, so pointer and count must change together.
 */
#include "platform/PixelMemory.h"

#include "platform/SystemMemory.h"

#include <cstring>
#include <new>
#include <utility>

namespace platform {

PixelMemory::PixelMemory(std::size_t count) : m_count(count) {
    // A larger count would wrap the product below and allocate too small a block.
    if (count > static_cast<std::size_t>(-1) / sizeof(Color))
        throw std::bad_array_new_length();
    const std::size_t bytes = count * sizeof(Color);
    m_pixels = static_cast<Color*>(bytes < huge_block ? ::operator new(bytes) : allocate_zeroed_block(bytes));
}

PixelMemory::PixelMemory(const PixelMemory& other) : PixelMemory(other.m_count) {
    if (m_count)
        std::memcpy(m_pixels, other.m_pixels, m_count * sizeof(Color));
}

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : m_pixels(std::exchange(other.m_pixels, nullptr)), m_count(std::exchange(other.m_count, 0)) {}

// The copy is made before the swap, so a failed allocation leaves this object unchanged; other's
// destructor frees the old block.
PixelMemory& PixelMemory::operator=(PixelMemory other) noexcept {
    std::swap(m_pixels, other.m_pixels);
    std::swap(m_count, other.m_count);
    return *this;
}

PixelMemory::~PixelMemory() {
    // A moved-from object has count 0 and a null pointer, which operator delete ignores.
    const std::size_t bytes = m_count * sizeof(Color);
    if (bytes < huge_block)
        ::operator delete(m_pixels);
    else
        release_zeroed_block(m_pixels, bytes);
}

} // namespace platform
