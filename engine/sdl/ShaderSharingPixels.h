#pragma once
// Pixels laid out for a GL texture so that every texture draws with one and the
// same shader, and draws no more of its picture than can be seen.
//
// Mesa's software GL (llvmpipe, the GL of machines without a GPU) compiles a
// fragment shader for each new mix of texture format, blending and power-of-two
// width, and each compile stalls the frame that first needs it by 100 ms or more.
// So every texture gets one format (ARGB8888) and no side that is a power of two:
// such a side gains one column or row repeating the last one, and the quad samples
// only the picture's own part, so that the edge reads the colours the edge clamp
// would.
//
// Its time goes into filling pixels, so fully transparent margins are not filled:
// `drawn` is the box of the picture's pixels that are not fully transparent, plus
// one texel around it, and the renderer clips the quad's pixels to where that box
// lands. Outside it every sample is fully transparent and blends to nothing, and
// inside it the quad, its texture coordinates and its picture are the ones it would
// have without the clip, so every pixel drawn is the same to the bit.

#include "ImageDecoder.h"

#include <SDL.h>

namespace engine::sdl {

struct ShaderSharingPixels {
    SurfacePtr pixels;     // ARGB8888, no side a power of two; null when nothing is visible or on failure
    TextureLayout layout;  // `drawn`: the visible box and one texel around it, inside the picture

    // `visible`: the box of the pixels of `source` that are not fully transparent.
    static ShaderSharingPixels of(SDL_Surface* source, const SDL_Rect& visible);
    // Replaces a decoded image's pixels by their layout and records it in `image.layout`;
    // its pixels are then null when nothing is visible or the layout failed. An image
    // without pixels is left as it is. Any thread.
    static void layOut(DecodedImage& image);
    // One more than a side that is a power of two.
    static int sideFor(int side);
};

}  // namespace engine::sdl
