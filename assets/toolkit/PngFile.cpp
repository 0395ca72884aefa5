/*
 * Checks that the surface is ARGB32, flushes it, then scans the pixels once to choose between RGB
 * and RGBA output. That one choice sets the row buffer's size, the PNG colour type and the packing
 * of each row, so the three must agree. Rows are converted and handed to libpng one at a time. An
 * error at any stage ends as a message in the caller's string, and a partly written file is
 * removed.
 */
#include "PngFile.h"

#include "Catalog.h"
#include "toolkit/Stamps.h"

#include <png.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace art {

namespace {

// Stops at the first pixel whose top byte, the alpha, is below 255. Rows are found by the stride
// in bytes, which can exceed width * 4. A picture with no pixels counts as opaque.
bool everyPixelOpaque(const unsigned char* data, int stride, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

// One row of cairo's premultiplied, native-endian ARGB as PNG bytes, rounded as cairo's
// writer rounds: R G B when opaque, R G B A with straight alpha otherwise.
void packRow(const std::uint32_t* in, int width, bool opaque, unsigned char* out)
{
    // Straight alpha is the premultiplied channel times 255 over alpha, with half of alpha added
    // to round to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = in[x];
        const unsigned alpha = pixel >> 24;
        const unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
        if (opaque) {
            *out++ = static_cast<unsigned char>(r);
            *out++ = static_cast<unsigned char>(g);
            *out++ = static_cast<unsigned char>(b);
        } else if (alpha == 0) {
            // Alpha 0 has no colour to recover, and the division below would be by zero.
            std::memset(out, 0, 4);
            out += 4;
        } else {
            *out++ = static_cast<unsigned char>((r * 255 + alpha / 2) / alpha);
            *out++ = static_cast<unsigned char>((g * 255 + alpha / 2) / alpha);
            *out++ = static_cast<unsigned char>((b * 255 + alpha / 2) / alpha);
            *out++ = static_cast<unsigned char>(alpha);
        }
    }
}

// Owns both libpng structs, so each return from writeRows frees whatever had been created by then.
struct PngWrite {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWrite() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// libpng requires its error handler not to return, so this stores the message through the error
// pointer and jumps.
void failWith(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports a failure by jumping back to the setjmp below; everything this needs
// after the jump is set before it.
bool writeRows(std::FILE* file, const unsigned char* data, int stride, int width, int height, bool opaque,
    unsigned char* row, std::string& error)
{
    PngWrite w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, failWith, ignoreWarning);
    if (!w.png) {
        error = "out of memory";
        return false;
    }
    w.info = png_create_info_struct(w.png);
    if (!w.info) {
        error = "out of memory";
        return false;
    }
    // The row buffer comes from the caller because a vector created below this point would not be
    // destroyed reliably when libpng jumps back here.
    if (setjmp(png_jmpbuf(w.png))) return false;
    png_init_io(w.png, file);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
        opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_color_16 white{};
    white.red = white.green = white.blue = white.gray = 0xff;
    png_set_bKGD(w.png, w.info, &white);  // as cairo writes it: viewers show transparency on white
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(w.png, 9);
    png_write_info(w.png, w.info);
    for (int y = 0; y < height; ++y) {
        packRow(reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride), width, opaque, row);
        png_write_row(w.png, row);
    }
    png_write_end(w.png, w.info);
    return true;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path, std::string& error)
{
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
        error = "not an ARGB32 picture";
        return false;
    }
    // Pending drawing must reach the image's memory before its pixels are read directly.
    cairo_surface_flush(surface);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const bool opaque = everyPixelOpaque(data, stride, width, height);
    std::vector<unsigned char> row(static_cast<size_t>(width) * (opaque ? 3 : 4));
    bool written = writeRows(file, data, stride, width, height, opaque, row.data(), error);
    // Closing flushes buffered bytes, so a full disk may show only here. The file is closed in
    // either case, but an earlier error message is kept.
    if (std::fclose(file) != 0 && written) {
        error = std::strerror(errno);
        written = false;
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace art

const char* const art::stamps::kPngFile = ART_SOURCE_STAMP;
