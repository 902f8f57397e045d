#include "Png.h"

#include <png.h>

#include <csetjmp>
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

struct EncodeJob {
    const Bitmap* bitmap;
    Rect area;
    std::vector<std::uint8_t>* out;
    PngErrorText error;
};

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
    // Measured on a 638 x 440 chart and on a screen of text: zlib level 1 without row filters encodes in
    // 1.8 and 3.4 ms. Run-length coding and the sub filter are slower and larger on these flat-coloured
    // pictures; level 6 with every filter takes 9 to 14 ms.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job.area.width()),
                 static_cast<png_uint_32>(job.area.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = job.area.top; y < job.area.bottom; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(job.bitmap->row(y) + job.area.left));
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

} // namespace

std::vector<std::uint8_t> encode_png(const Bitmap& bitmap, const Rect& area) {
    std::vector<std::uint8_t> out;
    EncodeJob job{&bitmap, area.intersected(bitmap.bounds()), &out, {}};
    if (job.area.is_empty())
        return out;
    out.reserve(static_cast<std::size_t>(job.area.width()) * job.area.height() / 4 + 1024);
    if (!run_encode(job))
        out.clear();
    return out;
}

std::vector<std::uint8_t> encode_png(const Bitmap& bitmap) {
    return encode_png(bitmap, bitmap.bounds());
}

std::string write_png(const std::filesystem::path& file, const Bitmap& bitmap, const Rect& area) {
    const std::vector<std::uint8_t> data = encode_png(bitmap, area);
    if (data.empty())
        return file.string() + ": nothing to write (empty area or encoder failure)";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out.flush())
        return file.string() + ": cannot write";
    return {};
}

std::string write_png(const std::filesystem::path& file, const Bitmap& bitmap) {
    return write_png(file, bitmap, bitmap.bounds());
}

std::optional<Bitmap> decode_png(std::span<const std::uint8_t> data, std::string& error) {
    std::optional<Bitmap> bitmap;
    DecodeJob job{data, 0, &bitmap, {}};
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) {
        error = "not a PNG file";
        return std::nullopt;
    }
    if (!run_decode(job)) {
        error = job.error.text[0] ? job.error.text : "cannot decode";
        return std::nullopt;
    }
    return bitmap;
}

std::optional<Bitmap> read_png(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot open";
        return std::nullopt;
    }
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
    std::optional<Bitmap> bitmap = decode_png(data, error);
    if (!bitmap)
        error = file.string() + ": " + error;
    return bitmap;
}

} // namespace platform
