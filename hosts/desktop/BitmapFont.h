#pragma once
// A tiny built-in 5 x 7 pixel font for the host's banners: capitals, digits and
// common punctuation (small letters are drawn as capitals). No font files needed.

#include <string_view>

struct SDL_Renderer;

namespace desktop {

class BitmapFont {
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    // Pixels a character takes across at `scale`, spacing included.
    static constexpr int advance(int scale) { return (kGlyphWidth + 1) * scale; }

    // Draws `text` with its top-left corner at (x, y) in the renderer's current colour.
    static void draw(SDL_Renderer* renderer, std::string_view text, int x, int y, int scale);
    // Width of `text` in pixels at `scale`.
    static int width(std::string_view text, int scale);
};

}  // namespace desktop
