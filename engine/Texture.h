#pragma once
// An image known by its file name. Its size is read from the PNG header when it is
// made; the pixels are decoded by the renderer the first time it is drawn.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(std::string file, std::string fullPath, int width, int height, bool placeholder);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& file() const { return file_; }
    const std::string& fullPath() const { return fullPath_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // True when the file was missing or not a PNG: drawn as a visible checker of fixed size.
    bool isPlaceholder() const { return placeholder_; }
    // True when the picture is too large to draw: it keeps the size its header gives
    // and is drawn as nothing; its pixels are never decoded.
    bool isRefused() const { return refused_; }
    void refuse() { refused_ = true; }

    // Renderer-owned GPU handle, released with `releaseHandle` (also on surface loss,
    // and when the texture goes). `release` must stay callable as long as the texture
    // lives; setting a new handle releases the old one.
    void* handle() const { return handle_; }
    void setHandle(void* handle, std::function<void(void*)> release);
    void releaseHandle();

    static constexpr int kPlaceholderSize = 64;

private:
    std::string file_;
    std::string fullPath_;
    int width_ = 0;
    int height_ = 0;
    bool placeholder_ = false;
    bool refused_ = false;
    void* handle_ = nullptr;
    std::function<void(void*)> release_;
};

}  // namespace engine
