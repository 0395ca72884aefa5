#pragma once
// A small typed key/value store kept in one file of the writable folder.
// A flush writes a temporary file of its own (see TemporaryFiles.h) and renames it
// over the old one, so the file is always one whole version, even while another
// copy of the game flushes into the same folder or a crash cuts a flush short.
// Two copies on one folder keep each other's keys: a flush takes PATH.lock, reads
// what the file holds now and writes onto it only the keys this store set.
//
// File format, one entry a line, each line ending in '\n': `bool KEY true|false`
// or `float KEY VALUE` (VALUE printed with %.9g, so a float reads back exactly),
// single spaces, keys sorted. Loading also takes what other editors write (a UTF-8
// byte order mark, CRLF line ends, blank lines) and keeps every line that parses;
// a damaged line (malformed, a duplicate key, or a last line without its newline,
// which a torn write leaves) is skipped, and the damaged file is kept aside as
// PATH.damaged (logged once) until the next flush replaces PATH.
//
// Nothing that could not be kept is written over: a file that is there but cannot
// be read (no permission, not a regular file), or a damaged or oversized one that
// could not be set aside, stays as it is; the store keeps its settings in memory
// and every flush fails, saying why.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Log;

class Settings {
public:
    using Value = std::variant<bool, float>;

    Settings(std::string path, Log& log);

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    void setFloatForKey(const std::string& key, float value);
    // Writes a temporary file of its own, syncs it and renames it over PATH; false
    // (and a log line) when the file could not be written.
    bool flush();
    // Called after each flush that wrote the file (a host that keeps the writable
    // folder somewhere else, such as browser storage, copies it from there).
    void setFlushListener(std::function<void()> listener) { flushListener_ = std::move(listener); }
    // Flushes that failed since the store was made, and the line the last one logged.
    size_t failedFlushes() const { return failedFlushes_; }
    const std::string& lastFlushError() const { return lastFlushError_; }

    const std::map<std::string, Value>& entries() const { return values_; }
    const std::string& path() const { return path_; }

    // Parses a settings file's text exactly as a flush writes it; false (and nothing)
    // when any line is damaged, blank or not in that form.
    static bool parse(const std::string& text, std::map<std::string, Value>& out);
    // Keeps every line of `text` that parses (the first of a duplicate key), past a
    // byte order mark, CRLF line ends and blank lines; returns how many were damaged.
    static size_t parseKeeping(const std::string& text, std::map<std::string, Value>& out);
    static constexpr const char* kDamagedSuffix = ".damaged";
    static constexpr const char* kLockSuffix = ".lock";
    // A settings file holds a few short lines; a bigger one is not read, only set aside.
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    // Why the file is not written over; empty when flushes may write it.
    const std::string& keptFileReason() const { return keptFileReason_; }
    static std::string serialise(const std::map<std::string, Value>& values);
    // Keys are names: letters, digits, '_', '-', '.' (1 to 256 of them); anything
    // else is refused (a set with such a key logs and does nothing).
    static bool isValidKey(const std::string& key);

private:
    // Reads the file into `out`, setting a damaged or oversized one aside; false with
    // `why` set when it must not be written over.
    bool readKeeping(std::map<std::string, Value>& out, std::string& why, bool atLoad);
    bool setAside(const std::string* text, std::string& error) const;
    void load();
    bool flushLocked(std::string& error);
    void set(const std::string& key, Value value);

    std::string path_;
    Log& log_;
    std::map<std::string, Value> values_;
    std::map<std::string, Value> changed_;  // set since the last flush that wrote them
    std::string keptFileReason_;
    std::string keptAside_;  // the damaged text last kept as PATH.damaged
    std::function<void()> flushListener_;
    size_t failedFlushes_ = 0;
    std::string lastFlushError_;
};

}  // namespace engine
