/*
 * Formats the message into a 512-byte buffer, where vsnprintf cuts it after 511 characters, then
 * picks the log or stderr.
 */
#include "SdlLog.h"

#include "../Context.h"

#include <cstdarg>
#include <cstdio>

namespace engine::sdl {

void sdlLog(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (Context::exists()) Context::current().log().write("sdl", text);
    else std::fprintf(stderr, "sdl: %s\n", text);
}

}  // namespace engine::sdl
