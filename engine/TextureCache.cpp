/*
 * Hands out one shared texture per cached file name and keeps two records: textures_ owns the
 * cached ones, while issued_ only watches those handed out. Dropping cache entries leaves issued_
 * alone, so a new renderer limit or a handle release still reaches textures that only sprites
 * hold. A picture that is too large stays cached but is marked as refused.
 */
#include "TextureCache.h"

#include "FileUtils.h"
#include "Log.h"
#include "PngInfo.h"

#include <algorithm>

namespace engine {

TextureCache::TextureCache(FileUtils& files, Log& log) : files_(files), log_(log) {}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& file) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    const std::string path = files_.fullPathForFilename(file);
    const std::optional<PngInfo> info = path.empty() ? std::nullopt : readPngInfo(path);
    std::shared_ptr<Texture> texture;
    if (info) {
        texture = std::make_shared<Texture>(file, path, info->width, info->height, false);
        refuseIfTooLarge(*texture);
    } else {
        // reported_ outlives the cache entry, so a missing file asked for again after a clean-up
        // is not logged twice.
        if (reported_.insert(file).second)
            log_.write("engine", "image '" + file + "' not found or not a PNG in " + files_.resourceRoot() +
                                     ": run the asset build");
        texture = std::make_shared<Texture>(file, path, Texture::kPlaceholderSize, Texture::kPlaceholderSize, true);
    }
    // Placeholders are cached too: a file that turns up later is noticed only once its entry has
    // been dropped.
    textures_.emplace(file, texture);
    // Expired entries go whenever a texture is added, so the list does not grow with textures long
    // gone.
    issued_.erase(std::remove_if(issued_.begin(), issued_.end(), [](const auto& w) { return w.expired(); }),
                  issued_.end());
    issued_.push_back(texture);
    return texture;
}

void TextureCache::setRendererLimit(int largestTextureSide) {
    // A negative limit becomes 0, which means no limit.
    rendererLimit_ = std::max(0, largestTextureSide);
    // Pictures made before this renderer came may be too large for it.
    for (const auto& weak : issued_)
        if (auto texture = weak.lock()) refuseIfTooLarge(*texture);
}

int TextureCache::largestSide() const {
    // A renderer limit of 4096 gives 4096; one of 16384 gives 8192.
    return rendererLimit_ > 0 ? std::min(kLargestSide, rendererLimit_) : kLargestSide;
}

bool TextureCache::refuseIfTooLarge(Texture& texture) {
    // Refusal is final: a higher limit later does not undo it, and the line is logged once per
    // texture.
    if (texture.isRefused()) return true;
    const int limit = largestSide();
    if (texture.isPlaceholder() || (texture.width() <= limit && texture.height() <= limit)) return false;
    texture.refuse();
    log_.write("engine", "image '" + texture.file() + "' is " + std::to_string(texture.width()) + " x " +
                             std::to_string(texture.height()) + " pixels, more than the " + std::to_string(limit) +
                             " a side that can be drawn: it is not drawn");
    return true;
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The one remaining owner is the map itself. erase returns the next entry, so the iterator
        // advances only when nothing was erased.
        if (it->second.use_count() == 1) it = textures_.erase(it);
        else ++it;
    }
}

// Asking for a name again after this makes a second texture, even while a sprite still holds the
// first.
void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::releaseAllHandles() {
    for (const auto& weak : issued_)
        if (auto texture = weak.lock()) texture->releaseHandle();
}

bool TextureCache::contains(const std::string& file) const { return textures_.count(file) != 0; }

std::vector<std::string> TextureCache::fileNames() const {
    std::vector<std::string> names;
    names.reserve(textures_.size());
    for (const auto& [name, texture] : textures_) names.push_back(name);
    return names;
}

}  // namespace engine
