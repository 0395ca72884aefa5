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
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

Settings::Settings(std::string path, Log& log) : path_(std::move(path)), log_(log) { load(); }

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return defaultValue;
}

void Settings::setBoolForKey(const std::string& key, bool value) {
    if (!isValidKey(key)) {
        log_.write("settings", "refused key '" + key + "': use letters, digits, '_', '-', '.'");
        return;
    }
    values_[key] = value;
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

void Settings::setFloatForKey(const std::string& key, float value) {
    if (!isValidKey(key)) {
        log_.write("settings", "refused key '" + key + "': use letters, digits, '_', '-', '.'");
        return;
    }
    values_[key] = value;
}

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
        if (std::isspace(static_cast<unsigned char>(value[0]))) return false;
        errno = 0;
        char* end = nullptr;
        const float f = std::strtof(value.c_str(), &end);
        // Overflow is refused; a value too small for a normal float (strtof says ERANGE
        // too) is kept as read, so what a flush writes always loads again.
        if (end != value.c_str() + value.size() || (errno == ERANGE && std::isinf(f))) return false;
        out[key] = f;
        return true;
    }
    return false;
}

}  // namespace

size_t Settings::parseKeeping(const std::string& text, std::map<std::string, Value>& out) {
    out.clear();
    size_t damaged = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        // A last line without its newline was cut by a torn write: even when it
        // parses ("float Scale_Ratio 0.9" cut to "0."), its value cannot be trusted.
        if (newline == std::string::npos) {
            ++damaged;
            break;
        }
        if (!parseLine(text.substr(start, newline - start), out)) ++damaged;
        start = newline + 1;
    }
    return damaged;
}

bool Settings::parse(const std::string& text, std::map<std::string, Value>& out) {
    if (parseKeeping(text, out) == 0) return true;
    out.clear();
    return false;
}

std::string Settings::serialise(const std::map<std::string, Value>& values) {
    std::string out;
    char buf[64];
    for (const auto& [key, value] : values) {
        if (const bool* b = std::get_if<bool>(&value)) {
            out += "bool " + key + (*b ? " true\n" : " false\n");
        } else {
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(std::get<float>(value)));
            out += "float " + key + " " + buf + "\n";
        }
    }
    return out;
}


void Settings::load() {
    values_.clear();
    if (path_.empty()) return;
    // The fixed temporary name of earlier versions: never read, so never needed.
    ::unlink((path_ + ".tmp").c_str());
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // no file yet: an empty store
    std::ostringstream text;
    text << in.rdbuf();
    if (const size_t damaged = parseKeeping(text.str(), values_); damaged > 0) setAside(text.str(), damaged);
}

void Settings::setAside(const std::string& text, size_t damagedLines) {
    const std::string aside = path_ + kDamagedSuffix;
    std::string error;
    const bool kept = writeWholeFile(aside, text, error);
    log_.write("settings", "settings file '" + path_ + "' has " + std::to_string(damagedLines) +
                               " damaged line(s): kept the " + std::to_string(values_.size()) + " entries that read; " +
                               (kept ? "the file is kept as '" + aside + "'" : "it could not be kept aside (" + error + ")"));
}

bool Settings::flush() {
    std::string error = "no writable folder: settings not saved";
    if (!path_.empty() && writeWholeFile(path_, serialise(values_), error)) {
        if (flushListener_) flushListener_();
        return true;
    }
    ++failedFlushes_;
    lastFlushError_ = error;
    log_.write("settings", error);
    return false;
}

}  // namespace engine
