/*
 * Holds an image's name, size and state, with one opaque renderer handle that is released on
 * replacement, on request or at destruction.
 */
#include "Texture.h"

namespace engine {

Texture::Texture(std::string file, std::string fullPath, int width, int height, bool placeholder)
    : file_(std::move(file)), fullPath_(std::move(fullPath)), width_(width), height_(height), placeholder_(placeholder) {}

Texture::~Texture() { releaseHandle(); }

void Texture::setHandle(void* handle, std::function<void(void*)> release) {
    releaseHandle();
    handle_ = handle;
    release_ = std::move(release);
}

// The members are cleared before the callback runs, so a nested call finds no handle to release
// twice.
void Texture::releaseHandle() {
    void* h = handle_;
    auto release = std::move(release_);
    handle_ = nullptr;
    release_ = nullptr;
    if (h && release) release(h);
}

}  // namespace engine
