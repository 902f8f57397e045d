#include "platform/Png.h"

#include "platform/NewFile.h"
#include "platform/PaletteIndices.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform {

namespace {

// libpng reports errors by longjmp. The functions that call setjmp hold only plain locals; everything with
// a destructor lives in their callers, so that a jump never skips one.

struct PngErrorText {
    char text[200] = "";
};

[[noreturn]] void on_png_error(png_structp png, png_const_charp message) {
    auto* error = static_cast<PngErrorText*>(png_get_error_ptr(png));
    std::strncpy(error->text, message, sizeof error->text - 1);
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// The smallest PNG bit depth that holds an index of every colour.
int bit_depth_for(std::size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// A row of indices as PNG packs them at the bit depth: several a byte, the leftmost in the high bits, the
// last byte padded with zero bits.
template <int bit_depth>
void pack_row_at(std::span<const std::uint8_t> indices, std::vector<png_byte>& packed) {
    constexpr std::size_t per_byte = 8 / bit_depth;
    const std::size_t whole = indices.size() / per_byte;
    packed.assign((indices.size() + per_byte - 1) / per_byte, 0);
    // Plain pointers: a byte stored through the vector could alias its own pointer and force a reload.
    const std::uint8_t* in = indices.data();
    png_byte* out = packed.data();
    std::size_t i = 0;
    if constexpr (bit_depth == 4 && std::endian::native == std::endian::little) {
        // Most pictures take 4 bits. Eight indices at a time: each is below 16, so neighbours join in the
        // 16-bit lanes of a word, and the lanes close up into four bytes.
        constexpr std::uint64_t even_bytes = 0x00FF00FF00FF00FF;
        for (; i + 4 <= whole; i += 4, in += 8) {
            std::uint64_t word;
            std::memcpy(&word, in, sizeof word);
            word = (word & even_bytes) << 4 | (word >> 8 & even_bytes);
            word = (word | word >> 8) & 0x0000FFFF0000FFFF;
            const auto four = static_cast<std::uint32_t>(word | word >> 16);
            std::memcpy(out + i, &four, sizeof four);
        }
    }
    for (; i < whole; ++i, in += per_byte) {
        unsigned bits = 0;
        for (std::size_t k = 0; k < per_byte; ++k)
            bits = bits << bit_depth | in[k];
        out[i] = static_cast<png_byte>(bits);
    }
    for (std::size_t x = whole * per_byte; x < indices.size(); ++x)
        out[whole] |= static_cast<png_byte>(indices[x] << (8 - bit_depth * (1 + x % per_byte)));
}

void pack_row(std::span<const std::uint8_t> indices, int bit_depth, std::vector<png_byte>& packed) {
    switch (bit_depth) {
    case 1:
        return pack_row_at<1>(indices, packed);
    case 2:
        return pack_row_at<2>(indices, packed);
    case 4:
        return pack_row_at<4>(indices, packed);
    default:
        return pack_row_at<8>(indices, packed);
    }
}

struct EncodeJob {
    const Bitmap* bitmap;
    Rect area;
    PaletteIndices* indices;
    std::vector<png_color> palette; // empty for RGB
    std::vector<png_byte> packed_row;
    std::vector<std::uint8_t>* out;
    PngErrorText error;
    const std::vector<std::uint8_t>* mask = nullptr; // an icon's transparent pixels: written as RGBA
};

// Row y of the job's icon as RGBA in its packed row: opaque except where the mask lets the screen show.
png_const_bytep rgba_row_of(EncodeJob& job, int y) {
    job.packed_row.clear();
    for (int x = job.area.left; x < job.area.right; ++x) {
        const Color c = job.bitmap->pixel(x, y);
        const bool clear = (*job.mask)[static_cast<std::size_t>(y) * job.bitmap->width() + x] != 0;
        job.packed_row.insert(job.packed_row.end(),
                              {c.red, c.green, c.blue, clear ? png_byte{0} : png_byte{255}});
    }
    return job.packed_row.data();
}

void append_to_output(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flush_nothing(png_structp) {}

bool run_encode(EncodeJob& job) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &job.error, on_png_error, on_png_warning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, job.out, append_to_output, flush_nothing);
    // Measured on 638 x 440 charts and screens of text of at most 16 colours: their 4-bit indices are a
    // sixth of the RGB bytes, and zlib level 1 without row filters encodes them in about 1 ms, against 1.7
    // to 2.6 ms as RGB. Run-length coding is slower and larger on these flat-coloured pictures, and higher
    // levels or row filters cost more time than they save bytes. A smaller hash table than zlib's default
    // (memory level 6) takes a seventh fewer steps and 96 KB less memory for a few more bytes.
    png_set_compression_level(png, 1);
    png_set_compression_mem_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    const auto width = static_cast<png_uint_32>(job.area.width());
    const auto height = static_cast<png_uint_32>(job.area.height());
    if (job.mask) {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = job.area.top; y < job.area.bottom; ++y)
            png_write_row(png, rgba_row_of(job, y));
    } else if (job.palette.empty()) {
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = job.area.top; y < job.area.bottom; ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(job.bitmap->row(y) + job.area.left));
    } else {
        const int bit_depth = bit_depth_for(job.palette.size());
        png_set_IHDR(png, info, width, height, bit_depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_set_PLTE(png, info, job.palette.data(), static_cast<int>(job.palette.size()));
        png_write_info(png, info);
        // Every index is one of the palette's by construction; libpng's own check of each pixel (0 turns
        // it off) would cost a fifth of the encoding.
        png_set_check_for_invalid_index(png, 0);
        for (int y = 0; y < job.area.height(); ++y) {
            if (y == 0 || !job.indices->repeats_row_above(y))
                pack_row(job.indices->row(y), bit_depth, job.packed_row);
            png_write_row(png, job.packed_row.data());
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct DecodeJob {
    std::span<const std::uint8_t> data;
    std::size_t read_offset = 0;
    std::optional<Bitmap>* out;
    PngErrorText error;
};

void read_from_input(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<DecodeJob*>(png_get_io_ptr(png));
    if (job->data.size() - job->read_offset < length)
        png_error(png, "file ends early");
    std::memcpy(data, job->data.data() + job->read_offset, length);
    job->read_offset += length;
}

// Far beyond any picture of the system; guards the allocation against a broken header.
constexpr png_uint_32 max_side = 16384;

bool make_bitmap(DecodeJob& job, png_uint_32 width, png_uint_32 height) {
    if (width > max_side || height > max_side)
        return false;
    job.out->emplace(static_cast<int>(width), static_cast<int>(height));
    return true;
}

bool run_decode(DecodeJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.error, on_png_error, on_png_warning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &job, read_from_input);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != width * 3 || !make_bitmap(job, width, height))
        png_error(png, "unsupported size or pixel format");
    Bitmap& bitmap = **job.out;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(png, reinterpret_cast<png_bytep>(bitmap.row(static_cast<int>(y))), nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Writes the data into a file made for it, exclusively. 0, or the system's error: EEXIST when the name is
// taken.
int write_new_file(const std::filesystem::path& file, const std::vector<std::uint8_t>& data) {
    errno = 0;
    std::FILE* out = open_new_file(file);
    if (!out)
        return errno ? errno : EIO;
    int error = std::fwrite(data.data(), 1, data.size(), out) == data.size() ? 0 : (errno ? errno : EIO);
    if (std::fclose(out) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error != 0) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored); // no half picture is left behind
    }
    return error;
}

base::Result<> write_file(const std::filesystem::path& file, const std::vector<std::uint8_t>& data) {
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The stream keeps no reason of its own; the failed system call leaves it in errno.
    auto failed = [&] {
        return base::Failure{file.string() +
                             ": cannot write: " + (errno ? std::strerror(errno) : "write failed")};
    };
    if (!out.is_open())
        return failed();
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        base::Failure why = failed();
        std::error_code ignored;
        std::filesystem::remove(file, ignored); // no half picture is left behind
        return why;
    }
    return {};
}

} // namespace

std::vector<std::uint8_t> encode_png(const Bitmap& bitmap, const Rect& area) {
    std::vector<std::uint8_t> out;
    const Rect clipped = area.intersected(bitmap.bounds());
    if (clipped.is_empty())
        return out;
    PaletteIndices indices(bitmap, clipped);
    EncodeJob job{&bitmap, clipped, &indices, {}, {}, &out, {}};
    for (Color c : indices.palette())
        job.palette.push_back({c.red, c.green, c.blue});
    job.packed_row.reserve(static_cast<std::size_t>(clipped.width()));
    out.reserve(static_cast<std::size_t>(job.area.width()) * job.area.height() / 4 + 1024);
    if (!run_encode(job))
        out.clear();
    return out;
}

std::vector<std::uint8_t> encode_png(const Bitmap& bitmap) {
    return encode_png(bitmap, bitmap.bounds());
}

base::Result<> write_png(const std::filesystem::path& file, const Bitmap& bitmap, const Rect& area) {
    const std::vector<std::uint8_t> data = encode_png(bitmap, area);
    if (data.empty())
        return base::Failure{file.string() + ": nothing to write (empty area or encoder failure)"};
    return write_file(file, data);
}

base::Result<std::filesystem::path> write_new_png(const std::filesystem::path& folder,
                                                  const std::string& stem, const Bitmap& bitmap,
                                                  const Rect& area) {
    const std::vector<std::uint8_t> data = encode_png(bitmap, area);
    if (data.empty())
        return base::Failure{folder.string() + ": nothing to write (empty area or encoder failure)"};
    for (int copy = 1;; ++copy) {
        const std::filesystem::path file =
            folder / (stem + (copy == 1 ? "" : "-" + std::to_string(copy)) + ".png");
        const int error = write_new_file(file, data);
        if (error == 0)
            return file;
        if (error != EEXIST || copy == 1000)
            return base::Failure{file.string() + ": cannot write: " + std::strerror(error)};
    }
}

base::Result<> write_png(const std::filesystem::path& file, const Bitmap& bitmap) {
    return write_png(file, bitmap, bitmap.bounds());
}

base::Result<std::vector<std::uint8_t>> encode_png(const Icon& icon) {
    if (icon.mask.empty())
        return encode_png(icon.picture);
    const Rect whole = icon.picture.bounds();
    if (whole.is_empty() || icon.mask.size() != static_cast<std::size_t>(whole.width()) * whole.height())
        return base::Failure{"the icon's mask does not cover its picture"};
    std::vector<std::uint8_t> data;
    EncodeJob job{&icon.picture, whole, nullptr, {}, {}, &data, {}, &icon.mask};
    job.packed_row.reserve(static_cast<std::size_t>(whole.width()) * 4);
    if (!run_encode(job))
        return base::Failure{job.error.text[0] ? job.error.text : "cannot encode"};
    return data;
}

base::Result<> write_png(const std::filesystem::path& file, const Icon& icon) {
    auto data = encode_png(icon);
    if (!data)
        return base::Failure{file.string() + ": " + data.error().reason};
    return write_file(file, *data);
}

base::Result<Bitmap> decode_png(std::span<const std::uint8_t> data) {
    std::optional<Bitmap> bitmap;
    DecodeJob job{data, 0, &bitmap, {}};
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        return base::Failure{"not a PNG file"};
    if (!run_decode(job) || !bitmap)
        return base::Failure{job.error.text[0] ? job.error.text : "cannot decode"};
    return std::move(*bitmap);
}

base::Result<Bitmap> read_png(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return base::Failure{file.string() + ": cannot open"};
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    base::Result<Bitmap> bitmap = decode_png(data);
    if (!bitmap)
        return base::Failure{file.string() + ": " + bitmap.error().reason};
    return bitmap;
}

} // namespace platform
