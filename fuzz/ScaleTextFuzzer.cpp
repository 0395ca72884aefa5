// The number in the host's ScaleMyView text. Whatever the bytes, the reading is
// defined and agrees with a plain reading of the rule: optional leading blanks, an
// optional sign, decimal digits and nothing after them, within int range; else 0.

#include "game/platform/HostCallbacks.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int expectedNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return 0;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    return value < INT_MIN || value > INT_MAX ? 0 : static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The host hands over a C string: it ends at the first NUL.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    const int n = game::parseScaleText(text.c_str());
    const int expected = expectedNumber(text);
    if (n != expected) {
        std::fprintf(stderr, "parseScaleText(\"%s\") gave %d, expected %d\n", text.c_str(), n, expected);
        std::abort();
    }
    return 0;
}
