/*
 * Draws a texture as one quad: the content box goes through the node-to-world transform and on to
 * the renderer with the opacity. The box takes its size from the first texture and keeps it, so
 * later images are fitted to it. Without a texture nothing is drawn.
 */
#include "Sprite.h"

#include "Context.h"
#include "Renderer.h"

namespace engine {

namespace {
// imageFile() returns a reference, so the empty name has to outlive the call.
const std::string kNoFile;
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return std::make_unique<Sprite>(Context::current().textures().addImage(file));
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (texture_)
        setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // Read before the swap. A size set by hand counts too, so the first image does not change it.
    const bool hadSize = getContentSize().width > 0 || getContentSize().height > 0;
    texture_ = std::move(texture);
    // A sprite made without an image takes the size of the first one it gets.
    if (!hadSize && texture_)
        setContentSize({static_cast<float>(texture_->width()), static_cast<float>(texture_->height())});
}

void Sprite::setImage(const std::string& file) {
    Context* ctx = context() ? context() : &Context::current();
    setTexture(ctx->textures().addImage(file));
}

const std::string& Sprite::imageFile() const { return texture_ ? texture_->file() : kNoFile; }

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    if (!texture_) return;
    const Size s = getContentSize();
    // The corners go row by row, not around the outline.
    const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({s.width, 0}),
                             nodeToWorld.apply({0, s.height}), nodeToWorld.apply({s.width, s.height})};
    renderer.drawTexture(*texture_, corners, opacity);
}

}  // namespace engine
