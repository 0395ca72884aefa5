/*
 * Reads single pixels and saves images as PNG from a tightly packed RGBA buffer. Saving checks the
 * buffer against the dimensions, encodes into memory, and only then passes the bytes to
 * writeWholeFile, so a failed encode never reaches the file.
 */
#include "Renderer.h"

#include "FileUtils.h"

#include <new>
#include <stb_image_write.h>

namespace engine {

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Widened before multiplying so a large image cannot overflow int. With width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // The fields are public, so rgba may be shorter than width and height imply.
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::savePng(const std::string& path) const {
    std::string error;
    return savePng(path, error);
}

namespace {
// The encoder may deliver its output in several pieces, so each is appended to the string behind
// context.
void appendTo(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
}  // namespace

bool Image::savePng(const std::string& path, std::string& error) const {
    if (path.empty() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "cannot write '" + path + "': no picture to write";
        return false;
    }
    // Encoded in memory first: the encoder's own file writing does not check its writes.
    std::string png;
    try {
        if (!stbi_write_png_to_func(appendTo, &png, width, height, 4, rgba.data(), width * 4) || png.empty()) {
            error = "cannot write '" + path + "': the picture could not be encoded";
            return false;
        }
    } catch (const std::bad_alloc&) {
        error = "cannot write '" + path + "': out of memory";
        return false;
    }
    return writeWholeFile(path, png, error);
}

}  // namespace engine
