/*
 * Records a frame as a flat list of quads and fills, replays it into a real renderer, and finds
 * where it differs from an earlier list. Replaying follows the texture pointers, so it must happen
 * while the recorded textures still live; comparing needs only their addresses and identities.
 */
#include "DrawList.h"

#include "DamageArea.h"
#include "Texture.h"

namespace engine {

bool DrawList::Item::sameAs(const Item& other) const {
    if (texture != other.texture) return false;
    if (!texture) return fill.r == other.fill.r && fill.g == other.fill.g && fill.b == other.fill.b && fill.a == other.fill.a;
    // Neither owner ordering before the other means the same shared ownership. The stored weak_ptr
    // keeps that ownership record from being reused, so a new texture at an old address compares
    // as different.
    const bool sameTexture = !identity.owner_before(other.identity) && !other.identity.owner_before(identity);
    return sameTexture && alpha == other.alpha && corners[0] == other.corners[0] && corners[1] == other.corners[1] &&
           corners[2] == other.corners[2] && corners[3] == other.corners[3];
}

void DrawList::drawTexture(Texture& texture, const Vec2 corners[4], float alpha) {
    Item item;
    item.texture = &texture;
    item.identity = texture.weak_from_this();
    for (int k = 0; k < 4; ++k) item.corners[k] = corners[k];
    item.alpha = alpha;
    items_.push_back(std::move(item));
}

void DrawList::fillOutput(Color color) {
    Item item;
    item.fill = color;
    items_.push_back(std::move(item));
}

void DrawList::drawInto(Renderer& renderer) const {
    for (const Item& item : items_) {
        if (item.texture) renderer.drawTexture(*item.texture, item.corners, item.alpha);
        else renderer.fillOutput(item.fill);
    }
}

// An area from x 100 to 150 takes in quads whose boxes reach between 92 and 158. Fills have no
// edges and are replayed for every area.
void DrawList::drawInto(Renderer& renderer, const Rect& area) const {
    const Rect reach{area.x - kAreaMargin, area.y - kAreaMargin, area.width + 2 * kAreaMargin,
                     area.height + 2 * kAreaMargin};
    for (const Item& item : items_) {
        if (!item.texture) renderer.fillOutput(item.fill);
        else if (boxOf(item).intersectsRect(reach)) renderer.drawTexture(*item.texture, item.corners, item.alpha);
    }
}

// Rotated or flipped quads get the upright box around their four corners.
Rect DrawList::boxOf(const Item& item) const {
    if (!item.texture) return {0, 0, design_.width, design_.height};
    float x0 = item.corners[0].x, x1 = x0, y0 = item.corners[0].y, y1 = y0;
    for (const Vec2& c : item.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Walks both lists together. From old A B C to new A X B C, the mismatch at B and X resolves by
// skipping one new quad, so only X marks its box. If B merely moved, one quad is skipped on each
// side, and both its old and new boxes are marked.
void DrawList::changesFrom(const DrawList& previous, DamageArea& damage) const {
    const std::vector<Item>& old = previous.items_;
    const std::vector<Item>& now = items_;
    size_t i = 0, j = 0;
    auto dropOld = [&](size_t until) {
        for (; i < until; ++i) damage.add(previous.boxOf(old[i]));
    };
    auto takeNew = [&](size_t until) {
        for (; j < until; ++j) damage.add(boxOf(now[j]));
    };
    while (i < old.size() && j < now.size()) {
        if (old[i].sameAs(now[j])) {
            ++i, ++j;
            continue;
        }
        // The nearest point where both frames agree again: the fewest quads skipped.
        bool found = false;
        for (size_t skipped = 1; skipped <= kLookAhead && !found; ++skipped) {
            for (size_t a = 0; a <= skipped && !found; ++a) {
                const size_t b = skipped - a;
                if (i + a < old.size() && j + b < now.size() && old[i + a].sameAs(now[j + b])) {
                    dropOld(i + a);
                    takeNew(j + b);
                    found = true;
                }
            }
        }
        // With no match within reach, one quad of each list is marked and the search resumes at
        // the next pair.
        if (!found) {
            dropOld(i + 1);
            takeNew(j + 1);
        }
    }
    // Whatever remains in the longer list has no counterpart and counts as changed.
    dropOld(old.size());
    takeNew(now.size());
}

}  // namespace engine
