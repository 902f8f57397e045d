#pragma once

#include "platform/Color.h"

#include <cstddef>

namespace platform {

// The memory of a bitmap's pixels, left unwritten when made. A picture of the screen's size is most of
// the fresh memory of a short headless run, and faulting it in page by page costs more than drawing on
// it: from huge_block bytes up, the block comes straight from the system (SystemMemory.h), which on Linux
// backs it with one huge page where it can, so that it comes in with a single fault. Smaller blocks come
// from operator new.
class PixelMemory {
  public:
    static constexpr std::size_t huge_block = 512 * 1024;

    PixelMemory() = default;
    explicit PixelMemory(std::size_t count);
    PixelMemory(const PixelMemory& other);
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory other) noexcept;
    ~PixelMemory();

    Color* data() { return m_pixels; }
    const Color* data() const { return m_pixels; }
    std::size_t size() const { return m_count; }
    // Whether new memory of count pixels is all zero bytes when made: a huge block comes from the system
    // as fresh zeroed pages.
    static bool made_zeroed(std::size_t count) { return count * sizeof(Color) >= huge_block; }

  private:
    Color* m_pixels = nullptr;
    std::size_t m_count = 0;
};

} // namespace platform
