#pragma once
// A small typed key/value store kept in one file of the writable folder.
// A flush writes a temporary file and renames it over the old one, so a crash
// never leaves half a file. An unreadable file counts as empty and is replaced
// at the next flush.
//
// File format, one entry a line, each line ending in '\n': `bool KEY true|false`
// or `float KEY VALUE` (VALUE printed with %.9g, so a float reads back exactly),
// single spaces, keys sorted. Parsing is strict: any malformed line, a duplicate
// key or a missing final newline (a torn write) makes the whole file count as
// empty (logged once). A leftover PATH.tmp is never read.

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
    // Writes PATH.tmp, syncs it and renames it over PATH; false (and a log line)
    // when the file could not be written.
    bool flush();

    const std::map<std::string, Value>& entries() const { return values_; }
    const std::string& path() const { return path_; }

    // Parses a settings file's text; nothing for a malformed text.
    static bool parse(const std::string& text, std::map<std::string, Value>& out);
    static std::string serialise(const std::map<std::string, Value>& values);
    // Keys are names: letters, digits, '_', '-', '.' (1 to 256 of them); anything
    // else is refused (a set with such a key logs and does nothing).
    static bool isValidKey(const std::string& key);

private:
    void load();

    std::string path_;
    Log& log_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
