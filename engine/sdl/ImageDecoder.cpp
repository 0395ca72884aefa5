/*
 * Loads an image file into a surface and measures its transparency. decode first tries the file,
 * falls back to the checker when that gives no pixels, then asks isOpaque, and runs visibleBox
 * only on a picture not found opaque. Both scans test raw 32-bit pixels against the format's alpha
 * mask. Where transparency takes another form, such as a colour key, they give the answer that
 * loses no pixels: not opaque, and the whole surface as the box.
 */
#include "ImageDecoder.h"

#include "../Texture.h"
#include "SdlLog.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine::sdl {

namespace {

// A magenta and white checker: a missing image must be seen, not hidden.
SDL_Surface* makeCheckerSurface(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    constexpr int kSquare = 8;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond width * 4.
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            // At x = 8, y = 0 the sum is 1, so white; at x = 8, y = 8 it is 2, so magenta.
            const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            Uint8* p = row + x * 4;
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    }
    return surface;
}

}  // namespace

ImageSource ImageSource::of(const Texture& texture) {
    return {texture.file(), texture.fullPath(), texture.width(), texture.height(), texture.isPlaceholder()};
}

DecodedImage ImageDecoder::decode(const ImageSource& source) {
    DecodedImage image;
    if (!source.placeholder) {
        image.pixels.reset(IMG_Load(source.fullPath.c_str()));
        if (!image.pixels)
            sdlLog("image '%s' could not be decoded (%s): drawing a placeholder", source.file.c_str(), IMG_GetError());
    }
    if (!image.pixels) {
        // A size that is not positive falls back per side, so the checker always has an area.
        const int w = source.width > 0 ? source.width : Texture::kPlaceholderSize;
        const int h = source.height > 0 ? source.height : Texture::kPlaceholderSize;
        image.pixels.reset(makeCheckerSurface(w, h));
    }
    if (!image.pixels) return image;
    image.opaque = isOpaque(image.pixels.get());
    image.visible = image.opaque ? SDL_Rect{0, 0, image.pixels->w, image.pixels->h} : visibleBox(image.pixels.get());
    return image;
}

bool ImageDecoder::isOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface)) return false;
    if (!format->Amask) return !format->palette;  // a palette may carry transparency
    if (format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    // Testing opaque here ends the scan after the first translucent pixel, yet still reaches the
    // unlock below.
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

SDL_Rect ImageDecoder::visibleBox(SDL_Surface* surface) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface) || !format->Amask || format->BytesPerPixel != 4) return whole;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return whole;
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        int first = 0;
        while (first < surface->w && (row[first] & format->Amask) == 0) ++first;
        if (first == surface->w) continue;
        // The backward scan needs no bounds check: it stops at first at the latest, which is known
        // to be visible.
        int last = surface->w - 1;
        while ((row[last] & format->Amask) == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    // x1 is still -1 only when every row was skipped as fully transparent.
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    // Both edges are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine::sdl
