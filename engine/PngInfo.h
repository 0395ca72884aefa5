#pragma once
// Reads the size of a PNG image from its header, without decoding pixels.

#include <optional>
#include <string>

namespace engine {

struct PngInfo {
    int width = 0;
    int height = 0;
};

// Nothing when the file cannot be read or is not a PNG.
std::optional<PngInfo> readPngInfo(const std::string& path);

}  // namespace engine
