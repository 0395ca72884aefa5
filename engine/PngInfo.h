#pragma once
// Reads the size of a PNG image from its header, without decoding pixels.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct PngInfo {
    int width = 0;
    int height = 0;
};

// Nothing when the file cannot be read or is not a PNG.
std::optional<PngInfo> readPngInfo(const std::string& path);
// The same from the first bytes of a file already read (at least kPngHeaderBytes).
inline constexpr size_t kPngHeaderBytes = 24;
std::optional<PngInfo> parsePngInfo(const unsigned char* header, size_t size);

}  // namespace engine
