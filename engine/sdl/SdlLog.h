#pragma once
// The backend's log lines: into the engine's log when a context exists (so tests
// and dumps see them), else to stderr (video set-up runs before any context).

namespace engine::sdl {

void sdlLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine::sdl
