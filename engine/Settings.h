#pragma once
// A small typed key/value store kept in one file of the writable folder.
// A flush writes a temporary file of its own (see TemporaryFiles.h) and renames it
// over the old one, so the file is always one whole version, even while another
// copy of the game flushes into the same folder or a crash cuts a flush short.
//
// File format, one entry a line, each line ending in '\n': `bool KEY true|false`
// or `float KEY VALUE` (VALUE printed with %.9g, so a float reads back exactly),
// single spaces, keys sorted. Loading keeps every line that parses; a damaged
// line (malformed, blank, a duplicate key, or a last line without its newline,
// which a torn write leaves) is skipped, and the damaged file is kept aside as
// PATH.damaged (logged once) until the next flush replaces PATH.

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

    // Parses a settings file's text as a flush writes it; false (and nothing) when
    // any line is damaged.
    static bool parse(const std::string& text, std::map<std::string, Value>& out);
    // Keeps every line of `text` that parses (the first of a duplicate key); returns
    // how many lines were damaged.
    static size_t parseKeeping(const std::string& text, std::map<std::string, Value>& out);
    static constexpr const char* kDamagedSuffix = ".damaged";
    static std::string serialise(const std::map<std::string, Value>& values);
    // Keys are names: letters, digits, '_', '-', '.' (1 to 256 of them); anything
    // else is refused (a set with such a key logs and does nothing).
    static bool isValidKey(const std::string& key);

private:
    void load();
    void setAside(const std::string& text, size_t damagedLines);

    std::string path_;
    Log& log_;
    std::map<std::string, Value> values_;
    std::function<void()> flushListener_;
    size_t failedFlushes_ = 0;
    std::string lastFlushError_;
};

}  // namespace engine
