#pragma once
// Textures cached by file name. Sprites share them with the cache; dropping the
// unused ones keeps every texture that a sprite still shows.

#include "Texture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileUtils;
class Log;

class TextureCache {
public:
    TextureCache(FileUtils& files, Log& log);

    // The cached texture for `file`, made on first use (only the PNG header is read).
    // A missing or non-PNG file (or a name with folders) logs, once per name,
    // "image 'NAME' not found or not a PNG in FOLDER: run the asset build" and gives
    // a placeholder of Texture::kPlaceholderSize squared whose file() is NAME.
    // A picture wider or taller than largestSide() is refused before any decoder sees
    // it (decoders crash or take gigabytes on such sizes): see refuseIfTooLarge.
    std::shared_ptr<Texture> addImage(const std::string& file);
    // The largest side a picture may have: kLargestSide, or less when the renderer's
    // textures are smaller (0: the renderer names no limit).
    void setRendererLimit(int largestTextureSide);
    int largestSide() const;
    // Refuses `texture` when a side is over largestSide(), with one line naming the
    // file and its size; true when it is refused (now or before).
    bool refuseIfTooLarge(Texture& texture);
    // Drops the textures that only the cache holds (use_count() == 1).
    void removeUnusedTextures();
    // Drops every cache entry; sprites keep the textures they show.
    void removeAllTextures();
    // Releases every GPU handle (the surface was lost), also of textures that left the
    // cache but are still shown; pixels are decoded again when drawn. The context
    // calls it on "event_come_to_foreground".
    void releaseAllHandles();

    static constexpr int kLargestSide = 8192;

    bool contains(const std::string& file) const;
    size_t size() const { return textures_.size(); }
    std::vector<std::string> fileNames() const;

private:
    FileUtils& files_;
    Log& log_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::vector<std::weak_ptr<Texture>> issued_;
    std::set<std::string> reported_;
    int rendererLimit_ = 0;
};

}  // namespace engine
