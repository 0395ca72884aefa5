#pragma once
// Turns an image file into pixels for the renderer. Safe on any thread: it reads
// only what it is given, never the Texture, so decodes can run ahead on workers.

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace engine { class Texture; }

namespace engine::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// What a decode needs to know of a texture, copied on the game thread.
struct ImageSource {
    std::string file;
    std::string fullPath;
    int width = 0;
    int height = 0;
    bool placeholder = false;

    static ImageSource of(const Texture& texture);
};

// How the pixels of a texture laid out for the shared GL shader (ShaderSharingPixels)
// hold the picture they came from.
struct TextureLayout {
    SDL_Rect drawn{};     // the part of the picture that needs drawing, in the picture's pixels
    int pictureWidth = 0;
    int pictureHeight = 0;
    float uScale = 1.0f;  // the picture's share of the pixels' width
    float vScale = 1.0f;  // and of their height
};

struct DecodedImage {
    SurfacePtr pixels;    // null: nothing to draw
    bool opaque = false;  // every pixel fully opaque: drawn at full opacity it needs no blending
    SDL_Rect visible{};   // the box of the pixels that are not fully transparent (empty: none)
    // Set once `pixels` are laid out for the shared shader, which the decoding thread
    // does so that the game thread only uploads them.
    std::optional<TextureLayout> layout;
};

class ImageDecoder {
public:
    // The file's pixels; a placeholder texture, or a file that cannot be decoded,
    // gives the magenta and white checker of the texture's size (logged).
    static DecodedImage decode(const ImageSource& source);
    // True when every pixel of `surface` has full alpha.
    static bool isOpaque(SDL_Surface* surface);
    // The box of the pixels of `surface` whose alpha is not zero; the whole surface
    // when its transparency is not a plain alpha channel (palette, colour key).
    static SDL_Rect visibleBox(SDL_Surface* surface);
};

}  // namespace engine::sdl
