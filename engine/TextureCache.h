#pragma once
// Textures cached by file name. Sprites share them with the cache; dropping the
// unused ones keeps every texture that a sprite still shows.

#include "Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileUtils;
class Log;

class TextureCache {
public:
    TextureCache(FileUtils& files, Log& log);

    // The cached texture for `file`, made on first use. A missing or broken file logs
    // one line naming it and gives a placeholder texture of a fixed size.
    std::shared_ptr<Texture> addImage(const std::string& file);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    // Drops every cache entry; sprites keep the textures they show.
    void removeAllTextures();
    // Releases every GPU handle (the surface was lost); pixels are decoded again when drawn.
    void releaseAllHandles();

    bool contains(const std::string& file) const;
    size_t size() const { return textures_.size(); }
    std::vector<std::string> fileNames() const;

private:
    FileUtils& files_;
    Log& log_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
