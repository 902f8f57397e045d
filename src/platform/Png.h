#pragma once

#include "base/Result.h"
#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "platform/window/Icon.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// PNG files of bitmaps. Written for speed (fast zlib level, no per-row filter search): pictures are made by
// the headless face on every shot. A picture of at most 256 colours is written with a palette of them, at
// the smallest bit depth that holds it, which is smaller and quicker to compress than RGB; any other is
// 8-bit RGB. Either decodes to the same pixels. A failure's reason is one line.

// The part of bitmap inside area (clipped to the bitmap) as a PNG file in memory.
std::vector<std::uint8_t> encode_png(const Bitmap& bitmap, const Rect& area);
std::vector<std::uint8_t> encode_png(const Bitmap& bitmap);
base::Result<> write_png(const std::filesystem::path& file, const Bitmap& bitmap, const Rect& area);
base::Result<> write_png(const std::filesystem::path& file, const Bitmap& bitmap);
// The same, into a file of a new name in `folder`: STEM.png, else STEM-2.png, STEM-3.png and so on, the
// first name that nothing in the folder has. The file is made exclusively, so that no file is written over
// and no symbolic link planted at the name is followed. Where the picture went, or why it did not.
base::Result<std::filesystem::path> write_new_png(const std::filesystem::path& folder,
                                                  const std::string& stem, const Bitmap& bitmap,
                                                  const Rect& area);
// An icon as an RGBA PNG, its masked pixels fully transparent; without a mask, as its picture.
base::Result<std::vector<std::uint8_t>> encode_png(const Icon& icon);
base::Result<> write_png(const std::filesystem::path& file, const Icon& icon);

// Any PNG that libpng reads, converted to 8-bit RGB (alpha is dropped, palettes and grey expanded).
base::Result<Bitmap> decode_png(std::span<const std::uint8_t> data);
base::Result<Bitmap> read_png(const std::filesystem::path& file);

} // namespace platform
