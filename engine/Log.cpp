/*
 * Formats printf-style messages and passes them to the current context's log, or straight to
 * stderr when no context exists. The log stores a line in memory before it looks at its sink, so
 * the capture also works with a null sink. A file opened here is owned and closed by the log; a
 * sink set from outside is not.
 */
#include "Log.h"

#include "Context.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

Log::Log() : sink_(stderr) {}

Log::~Log() {
    if (owned_) std::fclose(owned_);
}

void Log::write(const std::string& tag, const std::string& text) {
    // At 100000 lines the oldest 50000 go in one erase, so the shift is paid once per 50000 writes
    // and not on each one.
    if (lines_.size() >= kCaptureLimit)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kCaptureLimit / 2));
    lines_.push_back({tag, text});
    if (!sink_) return;
    if (tag.empty()) std::fprintf(sink_, "%s\n", text.c_str());
    else std::fprintf(sink_, "[%s] %s\n", tag.c_str(), text.c_str());
    std::fflush(sink_);
}

bool Log::openFile(const std::string& path) {
    // Opened before the old file is closed, so a failure leaves the current sink in use.
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    if (owned_) std::fclose(owned_);
    owned_ = f;
    sink_ = f;
    return true;
}

bool Log::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

size_t Log::count(const std::string& text) const {
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

namespace {

std::string format(const char* fmt, va_list args) {
    char small[512];
    va_list copy;
    // vsnprintf uses up the list it is given, hence a copy for each pass. It returns the full
    // length without the NUL: 511 fits in the small buffer, 512 needs the second pass.
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string("(bad log format: ") + fmt + ")";
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    va_copy(copy, args);
    std::vsnprintf(big.data(), big.size(), fmt, copy);
    va_end(copy);
    big.resize(static_cast<size_t>(n));
    return big;
}

void emit(const char* tag, const std::string& text) {
    if (Context::exists()) {
        Context::current().log().write(tag, text);
    } else if (*tag) {
        std::fprintf(stderr, "[%s] %s\n", tag, text.c_str());
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    emit("", text);
}

void logTag(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = format(fmt, args);
    va_end(args);
    emit(tag ? tag : "", text);
}

}  // namespace engine
