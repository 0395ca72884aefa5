#include "AssetCheck.h"

#include <engine/FileUtils.h>
#include <engine/PngInfo.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace desktop {

namespace fs = std::filesystem;

namespace {

struct ManifestLine {
    std::string name;
    int width = 0;
    int height = 0;
};

bool parseInt(std::string_view word, int& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return !word.empty() && error == std::errc() && end == word.data() + word.size() && out >= 0;
}

// Names may hold blanks ("other buttons.mp3"): the size is the last two words.
bool parseLine(std::string_view line, ManifestLine& out) {
    const size_t height = line.rfind(' ');
    if (height == std::string_view::npos || height == 0) return false;
    const size_t width = line.rfind(' ', height - 1);
    if (width == std::string_view::npos || width == 0) return false;
    out.name = std::string(line.substr(0, width));
    return parseInt(line.substr(width + 1, height - width - 1), out.width) && parseInt(line.substr(height + 1), out.height);
}

// A PNG ends in its IEND chunk: a file cut short (a copy that ran out of disk) does not.
bool endsLikeAPng(const fs::path& file) {
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    unsigned char tail[sizeof kEnd];
    const bool read = std::fseek(f, -static_cast<long>(sizeof tail), SEEK_END) == 0 &&
                      std::fread(tail, 1, sizeof tail, f) == sizeof tail;
    std::fclose(f);
    return read && std::memcmp(tail, kEnd, sizeof kEnd) == 0;
}

// Empty when the file is what its line says.
std::string checkFile(const fs::path& folder, const ManifestLine& entry) {
    const std::string name = "'" + AssetCheck::printable(entry.name) + "'";
    if (!engine::FileUtils::isBareFileName(entry.name)) return "names " + name + ", which is not a file of the folder";
    const fs::path file = folder / entry.name;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "lacks the game's file " + name;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return "holds an empty " + name;
    const bool picture = entry.width > 0 || entry.height > 0;
    if (!picture) return {};
    // The header alone: a picture claiming 8000 x 8000 is refused before a pixel is decoded.
    const std::optional<engine::PngInfo> info = engine::readPngInfo(file.string());
    if (!info) return "holds " + name + ", which is no PNG picture";
    if (info->width != entry.width || info->height != entry.height) {
        return "holds " + name + " of " + std::to_string(info->width) + " x " + std::to_string(info->height) +
               " pixels where the manifest has " + std::to_string(entry.width) + " x " + std::to_string(entry.height);
    }
    if (!endsLikeAPng(file)) return "holds " + name + ", which is cut short";
    return {};
}

}  // namespace

std::string AssetCheck::printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
            out += escaped;
        }
    }
    return out;
}

std::string AssetCheck::firstFault(const std::string& folder) {
    const fs::path manifestPath = fs::path(folder) / kManifest;
    std::error_code ec;
    if (!fs::is_regular_file(manifestPath, ec)) return std::string("lacks the game's file '") + kManifest + "'";
    if (fs::file_size(manifestPath, ec) > kMaxManifestBytes) return std::string("holds a '") + kManifest + "' too large to be one";
    std::ifstream manifest(manifestPath, std::ios::binary);
    std::string line;
    int listed = 0;
    for (int number = 1; std::getline(manifest, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        ManifestLine entry;
        if (!parseLine(line, entry)) {
            return std::string("holds a damaged '") + kManifest + "' (line " + std::to_string(number) + ": '" +
                   printable(line) + "')";
        }
        if (std::string fault = checkFile(folder, entry); !fault.empty()) return fault;
        ++listed;
    }
    if (listed == 0) return std::string("holds a '") + kManifest + "' that lists no file";
    return {};
}

}  // namespace desktop
