// Replay files come from anyone. Any line either parses or is refused with a
// line number and a message; an event that parses is written back by the
// recorder's formatter and reads back as the same event. Whole texts parse the
// same way, line by line, with times that never go back.

#include "ReplayParser.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using desktop::ReplayError;
using desktop::ReplayEvent;
using desktop::ReplayParser;

namespace {

[[noreturn]] void fail(const char* what, std::string_view line) {
    std::fprintf(stderr, "%s: '%.*s'\n", what, static_cast<int>(line.size()), line.data());
    std::abort();
}

bool same(const ReplayEvent& a, const ReplayEvent& b) {
    // The formatter writes times with four decimals and points with two.
    return a.kind == b.kind && std::fabs(a.time - b.time) <= 0.00005 + 1e-9 &&
           std::fabs(a.x - b.x) <= 0.005f + std::fabs(a.x) * 1e-6f && std::fabs(a.y - b.y) <= 0.005f + std::fabs(a.y) * 1e-6f &&
           a.width == b.width && a.height == b.height && a.name == b.name && a.text == b.text;
}

void checkLine(std::string_view line) {
    ReplayError error;
    const auto event = ReplayParser::parseLine(line, 1, error);
    if (!event) {
        if (error.line != 0 && error.message.empty()) fail("refused without a message", line);
        return;
    }
    if (error.line != 0) fail("parsed and refused at once", line);
    const std::string written = ReplayParser::format(*event);
    ReplayError again;
    const auto reread = ReplayParser::parseLine(written, 1, again);
    if (!reread) fail(("the formatter's line does not parse: " + written + " (" + again.message + ")").c_str(), line);
    if (!same(*event, *reread)) fail(("the formatter's line reads back differently: " + written).c_str(), line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.size(), text.find('\n', start));
        checkLine(text.substr(start, end - start));
        start = end + 1;
    }
    ReplayError error;
    const auto script = ReplayParser::parse(text, error);
    if (script) {
        for (size_t i = 1; i < script->events.size(); ++i) {
            if (script->events[i].time < script->events[i - 1].time) fail("times go back in a parsed script", text);
        }
    } else if (error.line <= 0 || error.message.empty()) {
        fail("a refused script names no line", text);
    }
    return 0;
}
