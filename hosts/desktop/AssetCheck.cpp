#include "AssetCheck.h"

#include <engine/FileUtils.h>
#include <engine/PngInfo.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The file as the check needs it: one open (without blocking: a FIFO in the folder
// must not hang the start), its size, a picture's header and its last bytes. The
// start reads every listed file, so each costs as few calls as it can.
struct FileLook {
    bool regular = false;
    std::uintmax_t size = 0;
    unsigned char header[engine::kPngHeaderBytes]{};
    size_t headerBytes = 0;
    unsigned char tail[12]{};
    bool tailRead = false;
};

FileLook look(const fs::path& file, bool picture) {
    FileLook out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        out.regular = true;
        out.size = static_cast<std::uintmax_t>(st.st_size);
        if (picture && out.size > 0) {
            const ssize_t n = ::pread(fd, out.header, sizeof out.header, 0);
            out.headerBytes = n > 0 ? static_cast<size_t>(n) : 0;
            out.tailRead = out.size >= sizeof out.tail &&
                           ::pread(fd, out.tail, sizeof out.tail, static_cast<off_t>(out.size - sizeof out.tail)) ==
                               static_cast<ssize_t>(sizeof out.tail);
        }
    }
    ::close(fd);
    return out;
}

// A PNG ends in its IEND chunk: a file cut short (a copy that ran out of disk) does not.
bool endsLikeAPng(const FileLook& file) {
    static constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    return file.tailRead && std::memcmp(file.tail, kEnd, sizeof kEnd) == 0;
}

// Empty when the file is what its line says.
std::string checkFile(const fs::path& folder, const ManifestLine& entry) {
    const std::string name = "'" + AssetCheck::printable(entry.name) + "'";
    if (!engine::FileUtils::isBareFileName(entry.name)) return "names " + name + ", which is not a file of the folder";
    const bool picture = entry.width > 0 || entry.height > 0;
    const FileLook file = look(folder / entry.name, picture);
    if (!file.regular) return "lacks the game's file " + name;
    if (file.size == 0) return "holds an empty " + name;
    if (!picture) return {};
    // The header alone: a picture claiming 8000 x 8000 is refused before a pixel is decoded.
    const std::optional<engine::PngInfo> info = engine::parsePngInfo(file.header, file.headerBytes);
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
