/*
 * Reads single pixels with bounds checks and writes an RGBA image to disk as PNG.
 */
#include "Renderer.h"

#include "TemporaryFiles.h"

#include <cstdio>
#include <stb_image_write.h>

namespace engine {

Color Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Widened before multiplying so large images do not overflow int. At width 10, pixel (3, 2)
    // starts at byte (20 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::savePng(const std::string& path) const {
    // The encoder gets no buffer length, so the size must match exactly beforehand.
    if (path.empty() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return false;
    // Written beside the target and renamed over it: a reader never sees half a picture.
    const std::string tmp = temporaryPathFor(path);
    if (!stbi_write_png(tmp.c_str(), width, height, 4, rgba.data(), width * 4)) {
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
