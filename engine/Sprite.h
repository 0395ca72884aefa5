#pragma once
// A node that shows one image. Its content size is the size of the image it was
// made from; a later texture swap keeps that size, position, scale, rotation and
// visibility, so the new image is drawn in the old one's box.

#include "Node.h"
#include "Texture.h"

#include <memory>
#include <string>

namespace engine {

class Sprite : public Node {
public:
    // The image comes from the texture cache (loaded once per file name).
    static std::unique_ptr<Sprite> create(const std::string& file);
    explicit Sprite(std::shared_ptr<Texture> texture);

    const char* nodeType() const override { return "Sprite"; }

    // Texture swap: shows another image, keeping the content size.
    void setTexture(std::shared_ptr<Texture> texture);
    // Swap through the texture cache.
    void setImage(const std::string& file);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }
    // The file name of the image shown now.
    const std::string& imageFile() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
