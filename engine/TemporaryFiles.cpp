/*
 * Names each temporary file after its target, the process id and a counter, and later parses that
 * name to decide whether the file may go. Both removal functions share one directory scan, which
 * deletes a regular file only when its name parses and its writer counts as gone. File system
 * errors end or skip work quietly instead of throwing.
 */
#include "TemporaryFiles.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace engine {

namespace {

constexpr std::string_view kMarker = ".tmp-";

// Atomic, so threads writing at once still get different numbers.
std::atomic<unsigned long> g_writes{0};

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pid in "TARGET.tmp-PID-N"; 0 when the name is not one of ours.
pid_t writerOf(std::string_view name) {
    // The last marker counts, as the target's own name may hold one: "a.tmp-1-2.tmp-77-5" gives
    // 77.
    const size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker == 0) return 0;
    const std::string_view rest = name.substr(marker + kMarker.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) {
        return 0;
    }
    long pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    // Rejects a number that overflows long or would change when narrowed to pid_t; kill() gives 0
    // and negative values a group meaning.
    if (error != std::errc() || pid <= 0 || pid != static_cast<pid_t>(pid)) return 0;
    return static_cast<pid_t>(pid);
}

bool stillRunning(pid_t pid) {
    // Files with this process's own pid count as left over, so run a removal only while no write
    // here is under way.
    if (pid == ::getpid()) return false;
    // EPERM: it runs, under another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

std::string temporaryPathFor(const std::string& target) {
    return target + std::string(kMarker) + std::to_string(::getpid()) + "-" + std::to_string(++g_writes);
}

bool hasTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const std::string prefix = path.filename().string() + ".tmp";
    // A bare file name has an empty parent, which cannot be opened as a folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == prefix || (name.starts_with(prefix + "-") && writerOf(name) != 0)) return true;
    }
    return false;
}

namespace {

// Removes the temporary files in `folder` whose process is gone and whose name starts
// with `prefix` (empty: any target's).
int removeLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const pid_t writer = writerOf(name);
        if (writer == 0 || stillRunning(writer) || !it->is_regular_file(ec)) continue;
        // A failed removal is not counted and does not end the scan: increment() resets `ec`.
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace

int removeLeftoverTemporaries(const std::string& folder) { return removeLeftovers(folder, ""); }

int removeLeftoverTemporariesOf(const std::string& target) {
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Ending the prefix with the marker keeps "save" from matching "save2.tmp-77-5".
    return removeLeftovers(folder, path.filename().string() + std::string(kMarker));
}

}  // namespace engine
