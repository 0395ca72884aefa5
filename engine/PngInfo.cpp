#include "PngInfo.h"

#include <cstdio>
#include <cstring>

namespace engine {

std::optional<PngInfo> readPngInfo(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    unsigned char h[kPngHeaderBytes];
    const size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    return parsePngInfo(h, n);
}

std::optional<PngInfo> parsePngInfo(const unsigned char* h, size_t n) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, then the IHDR chunk: length 13, "IHDR", width and height big-endian.
    if (n < kPngHeaderBytes || std::memcmp(h, kSignature, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return std::nullopt;
    auto be32 = [](const unsigned char* p) {
        return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
               (static_cast<unsigned long>(p[2]) << 8) | static_cast<unsigned long>(p[3]);
    };
    const unsigned long w = be32(h + 16), hgt = be32(h + 20);
    // PNG allows up to 2^31 - 1; anything past 1 << 16 is no image this engine can show.
    if (w == 0 || hgt == 0 || w > 65536 || hgt > 65536) return std::nullopt;
    return PngInfo{static_cast<int>(w), static_cast<int>(hgt)};
}

}  // namespace engine
