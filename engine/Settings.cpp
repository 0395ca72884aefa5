#include "Settings.h"

#include "FileUtils.h"
#include "Log.h"
#include "TemporaryFiles.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

// load() runs in the body, when the members are ready: it may log and fills values_.
Settings::Settings(std::string path, Log& log) : path_(std::move(path)), log_(log) { load(); }

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A key stored as a float is not converted: the default comes back.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return defaultValue;
}

void Settings::set(const std::string& key, Value value) {
    if (!isValidKey(key)) {
        log_.write("settings", "refused key '" + key + "': use letters, digits, '_', '-', '.'");
        return;
    }
    values_[key] = value;
    changed_[key] = value;
}

void Settings::setBoolForKey(const std::string& key, bool value) { set(key, value); }

float Settings::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void Settings::setFloatForKey(const std::string& key, float value) { set(key, value); }

// Lines are split at spaces and newlines, so a key holding either would not read back. parseLine
// applies the same check on loading.
bool Settings::isValidKey(const std::string& key) {
    if (key.empty() || key.size() > 256) return false;
    for (char ch : key) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '-' || ch == '.';
        if (!ok) return false;
    }
    return true;
}

namespace {

bool parseLine(const std::string& line, std::map<std::string, Settings::Value>& out) {
    const size_t s1 = line.find(' ');
    if (s1 == std::string::npos) return false;
    const size_t s2 = line.find(' ', s1 + 1);
    // Exactly two spaces may occur, so a doubled or trailing space makes the line damaged.
    if (s2 == std::string::npos || line.find(' ', s2 + 1) != std::string::npos) return false;
    const std::string type = line.substr(0, s1);
    const std::string key = line.substr(s1 + 1, s2 - s1 - 1);
    const std::string value = line.substr(s2 + 1);
    if (!Settings::isValidKey(key) || out.count(key) || value.empty()) return false;
    if (type == "bool") {
        if (value == "true") out[key] = true;
        else if (value == "false") out[key] = false;
        else return false;
        return true;
    }
    if (type == "float") {
        // strtof skips leading white space, so a tab before the number would otherwise pass.
        if (std::isspace(static_cast<unsigned char>(value[0]))) return false;
        // strtof does not reset errno on success; an ERANGE left from an earlier call would be
        // mistaken for its own.
        errno = 0;
        char* end = nullptr;
        const float f = std::strtof(value.c_str(), &end);
        // Overflow is refused; a value too small for a normal float (strtof says ERANGE
        // too) is kept as read, so what a flush writes always loads again.
        if (end != value.c_str() + value.size() || (errno == ERANGE && std::isinf(f))) return false;
        // The word "inf" parses without ERANGE and is kept, so an infinite value that serialise
        // wrote loads again.
        out[key] = f;
        return true;
    }
    return false;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Calls `take(line)` for each line ending in '\n' (without it); returns true when the
// text ends in a line without its newline.
template <typename Take>
bool eachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        if (newline == std::string_view::npos) return true;
        take(text.substr(0, newline));
        text.remove_prefix(newline + 1);
    }
    return false;
}

}  // namespace

size_t Settings::parseKeeping(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    size_t damaged = 0;
    std::string_view rest = text;
    // Editors on some systems start a UTF-8 file with a byte order mark and end lines in CRLF.
    if (rest.starts_with(kByteOrderMark)) rest.remove_prefix(kByteOrderMark.size());
    const bool torn = eachLine(rest, [&](std::string_view line) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (isBlank(line)) return;
        if (!parseLine(std::string(line), out)) ++damaged;
    });
    // A last line without its newline was cut by a torn write: even when it parses
    // ("float Scale_Ratio 0.9" cut to "0."), its value cannot be trusted.
    return damaged + (torn ? 1 : 0);
}

bool Settings::parse(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    bool ok = true;
    const bool torn = eachLine(text, [&](std::string_view line) {
        if (ok && !parseLine(std::string(line), out)) ok = false;
    });
    if (ok && !torn) return true;
    out.clear();
    return false;
}

std::string Settings::serialise(const std::map<std::string, Value>& values) {
    std::string out;
    // Ample room: a long value such as -1.17549435e-38 takes 15 characters.
    char buf[64];
    for (const auto& [key, value] : values) {
        if (const bool* b = std::get_if<bool>(&value)) {
            out += "bool " + key + (*b ? " true\n" : " false\n");
        } else {
            // Value has two alternatives, so what is not a bool is a float. With a third type
            // std::get would throw here.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
            out += "float " + key + " " + buf + "\n";
        }
    }
    return out;
}


// Keeps the file as PATH.damaged: a second name for the same file (no copy, so a
// full disk does not stop it), else a copy of `text`. What was there before goes
// only once the new one is in place.
bool Settings::setAside(const std::string* text, std::string& error) const {
    const std::string aside = path_ + kDamagedSuffix;
    const std::string tmp = temporaryPathFor(aside);
    if (::link(path_.c_str(), tmp.c_str()) == 0) {
        if (std::rename(tmp.c_str(), aside.c_str()) == 0) return true;
        error = "cannot keep '" + aside + "': " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!text) {
        error = "cannot keep '" + aside + "': " + std::strerror(errno);
        return false;
    }
    return writeWholeFile(aside, *text, error);
}

bool Settings::readKeeping(std::map<std::string, Value>& out, std::string& why, bool atLoad) {
    out.clear();
    SmallFileRead file = readSmallFile(path_, kMaxFileBytes);
    std::string& text = file.text;
    std::string error;
    const std::string aside = path_ + kDamagedSuffix;
    switch (file.result) {
        case SmallFileRead::Absent: return true;
        case SmallFileRead::NotAFile:
            why = "settings file '" + path_ + "' cannot be read (not a regular file)";
            return false;
        case SmallFileRead::Unreadable:
            why = "settings file '" + path_ + "' cannot be read (" + file.why + ")";
            return false;
        case SmallFileRead::TooLarge:
            if (!setAside(nullptr, error)) {
                why = "settings file '" + path_ + "' is larger than " + std::to_string(kMaxFileBytes) +
                      " bytes and could not be kept aside (" + error + ")";
                return false;
            }
            log_.write("settings", "settings file '" + path_ + "' is larger than " + std::to_string(kMaxFileBytes) +
                                       " bytes: not read; the file is kept as '" + aside + "'");
            return true;
        case SmallFileRead::Whole: break;
    }
    const size_t damaged = parseKeeping(text, out);
    // The file this store set aside when it loaded is not kept again at each flush.
    if (damaged == 0 || (!atLoad && text == keptAside_)) return true;
    const std::string head = std::string(atLoad ? "settings file '" : "settings file (changed meanwhile) '") + path_ +
                             "' has " + std::to_string(damaged) + " damaged line(s): kept the " +
                             std::to_string(out.size()) + " entries that read; ";
    if (!setAside(&text, error)) {
        why = head + "it could not be kept aside (" + error + ")";
        return false;
    }
    keptAside_ = std::move(text);
    log_.write("settings", head + "the file is kept as '" + aside + "'");
    return true;
}

void Settings::load() {
    values_.clear();
    changed_.clear();
    if (path_.empty()) return;
    // The fixed temporary name of earlier versions: never read, so never needed.
    ::unlink((path_ + ".tmp").c_str());
    std::string why;
    if (!readKeeping(values_, why, true)) {
        keptFileReason_ = why + ": it is not written over; this run keeps its settings in memory";
        log_.write("settings", keptFileReason_);
    }
}

namespace {

// Held while a flush reads the file and renames its own over it: two copies of the
// game flushing at once then write one after the other, each onto the other's keys.
class FileLock {
public:
    explicit FileLock(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) return;  // a folder that cannot be written: the flush itself says so
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace

bool Settings::flushLocked(std::string& error) {
    FileLock lock(path_ + kLockSuffix);
    std::map<std::string, Value> merged;
    if (!readKeeping(merged, error, false)) {
        error += ": it is not written over";
        return false;
    }
    for (const auto& [key, value] : changed_) merged[key] = value;
    if (!writeWholeFile(path_, serialise(merged), error)) return false;
    values_ = std::move(merged);
    changed_.clear();
    return true;
}

bool Settings::flush() {
    std::string error = "no writable folder: settings not saved";
    if (!keptFileReason_.empty()) error = keptFileReason_;
    if (!path_.empty() && keptFileReason_.empty() && flushLocked(error)) {
        if (flushListener_) flushListener_();
        return true;
    }
    ++failedFlushes_;
    lastFlushError_ = error;
    log_.write("settings", error);
    return false;
}

}  // namespace engine
