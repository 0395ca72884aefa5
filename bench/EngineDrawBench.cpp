// Draw speed of the engine against SDL alone. Builds a scene of 400 sprites from
// 100 generated PNGs (300 shown, 100 hidden), then draws the same frame through
// the director and straight through SDL_RenderGeometry on one renderer, in
// alternating blocks, and prints the median frame times and their ratio.
//
//   EngineDrawBench [frames] [--software]
//
// Goals: the scene builds in under 5 ms (sizes come from PNG headers only) and the
// engine's frame takes at most 1.1 times the raw frame.

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlVideo.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Sprite i uses image i % kImages, so four sprites share each picture: 7, 107, 207 and 307 all
// draw bench7.png.
constexpr int kImages = 100;
constexpr int kSprites = 400;
// Sprites 300 to 399 stay in the scene as hidden children, so the raw path has to skip them
// itself.
constexpr int kShown = 300;
constexpr int kImageSize = 100;
constexpr int kBlock = 10;  // frames per block; engine and raw blocks alternate

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string imageName(int i) { return "bench" + std::to_string(i) + ".png"; }

// A soft-edged disc of its own colour, so every image differs and blending is real.
bool writeImage(const std::string& path, int index) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which is what the
    // p[0] to p[3] writes below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kImageSize, kImageSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The casts wrap modulo 256: index 5 gives red 265, stored as 9. Blue runs from 255 down to 57
    // and does not wrap.
    const Uint8 r = static_cast<Uint8>(index * 53), g = static_cast<Uint8>(index * 97), b = static_cast<Uint8>(255 - index * 2);
    for (int y = 0; y < kImageSize; ++y)
        for (int x = 0; x < kImageSize; ++x) {
            // Pixels run from 0 to 99, so the centre lies at 49.5. The result is 0 at the centre
            // and about 1 at the middle of an edge.
            const float d = std::hypot(x - 49.5f, y - 49.5f) / 50.0f;
            // Rows are pitch bytes apart, which may be more than width * 4.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = r, p[1] = g, p[2] = b;
            // Alpha is full up to d = 0.75 and then falls in a straight line to zero at d = 1. At
            // d = 0.875 it is 0.5 * 255, stored as 127.
            p[3] = static_cast<Uint8>(std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f) * 255);
        }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The 400 sprites spread over the design space, some turned and scaled.
void placeSprite(engine::Sprite& sprite, int i) {
    // The remainders scatter the sprites without a random source, so runs are comparable: sprite
    // 20 lands at (1460 % 1024, 3020 % 768) = (436, 716).
    sprite.setPosition(static_cast<float>((i * 73) % 1024), static_cast<float>((i * 151) % 768));
    if (i % 3 == 0) sprite.setRotation(static_cast<float>((i * 37) % 360));
    // Scales run from 0.6 to 1.4: sprite 20 gets 0.6, sprite 8 gets 0.6 + 3 * 0.2 = 1.2.
    if (i % 4 == 0) sprite.setScale(0.6f + (i % 5) * 0.2f);
    if (i % 7 == 0) sprite.setOpacity(200);
    sprite.setVisible(i < kShown);
}

engine::Scene* buildScene(engine::Director& director, double& millis) {
    // The timed part covers creating, adding and placing the sprites; handing the scene to the
    // director comes after the clock is read.
    const Clock::time_point start = Clock::now();
    auto scene = engine::Scene::create();
    for (int i = 0; i < kSprites; ++i)
        placeSprite(*scene->addChild(engine::Sprite::create(imageName(i % kImages))), i);
    millis = millisSince(start);
    // Taken before the move, because the director owns the scene afterwards. The returned pointer
    // is good only while the director keeps that scene.
    engine::Scene* raw = scene.get();
    director.runWithScene(std::move(scene));
    return raw;
}

// What the raw path draws: the same quads in output pixels, with their own textures.
struct RawQuad {
    // Borrowed from the textures list, which main destroys at the end.
    SDL_Texture* texture;
    SDL_Vertex vertices[4];
};

// Reads the world transform of each visible sprite once and bakes it into vertices, so a raw frame
// does no transform work. The two paths draw the same picture only as long as the scene does not
// move after this call. The textures are appended to the caller's list, which the caller must
// destroy.
std::vector<RawQuad> rawQuads(engine::Scene& scene, SDL_Renderer* renderer, const std::string& folder,
                              std::vector<SDL_Texture*>& textures) {
    for (int i = 0; i < kImages; ++i) {
        SDL_Texture* t = IMG_LoadTexture(renderer, (folder + "/" + imageName(i)).c_str());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        textures.push_back(t);
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // Design units to output pixels: an output 2048 wide gives sx = 2, one 1024 wide gives 1.
    const float sx = outW / 1024.0f, sy = outH / 768.0f;
    // The corners go bottom left, bottom right, top left, top right. v is 1 at the bottom because
    // a picture's first row is its top, while the design space has y pointing up.
    static constexpr float kU[4] = {0, 1, 0, 1}, kV[4] = {1, 1, 0, 0};
    std::vector<RawQuad> quads;
    int i = 0;
    for (const auto& child : scene.getChildren()) {
        // The cast holds because buildScene adds nothing but sprites to the scene.
        auto* sprite = static_cast<engine::Sprite*>(child.get());
        // Counted before the visibility test, so hidden sprites use up a number too and index
        // keeps matching the i that chose the image in buildScene.
        const int index = i++;
        if (!sprite->isVisible()) continue;
        const engine::AffineTransform t = sprite->nodeToWorldTransform();
        const engine::Size size = sprite->getContentSize();
        const engine::Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
        RawQuad quad{textures[index % kImages], {}};
        // The opacity travels as vertex alpha, which SDL multiplies with the texture's own alpha.
        const Uint8 alpha = sprite->getOpacity();
        for (int k = 0; k < 4; ++k) {
            const engine::Vec2 p = t.apply(corners[k]);
            // SDL's y points down, so it is flipped: design y 0 maps to outH and 768 maps to 0.
            quad.vertices[k] = {{p.x * sx, outH - p.y * sy}, {255, 255, 255, alpha}, {kU[k], kV[k]}};
        }
        quads.push_back(quad);
    }
    return quads;
}

// Waits for the renderer to finish the frame, so GPU time is counted on both paths.
void finishFrame(SDL_Renderer* renderer) {
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    // One pixel is enough to force the queued drawing through; the last argument is the pitch,
    // four bytes for a row of one pixel.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// Ends with finishFrame itself, so callers must not add another; the engine's side needs that call
// after drawScene.
void drawRaw(SDL_Renderer* renderer, const std::vector<RawQuad>& quads) {
    // Two triangles, 0-1-2 and 2-1-3, which share the diagonal from corner 1 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const RawQuad& q : quads) SDL_RenderGeometry(renderer, q.texture, q.vertices, 4, kIndices, 6);
    finishFrame(renderer);
}

// Sorts its own copy. With an even count it gives the upper of the two middle values: v[100] for
// 200 samples.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Either window or surface owns the renderer, and the plain pointer refers into that owner. It
// stays valid when an Output is moved, since both owners live on the heap.
struct Output {
    std::unique_ptr<engine::sdl::SdlWindow> window;
    std::unique_ptr<engine::sdl::SdlRenderer> surface;
    engine::sdl::SdlRenderer* renderer = nullptr;
};

// The offscreen window with OpenGL when it opens, else a software surface.
Output openOutput(bool software) {
    Output out;
    if (!software && engine::sdl::initVideo())
        out.window = engine::sdl::SdlWindow::create({.title = "bench", .resizable = false, .hidden = true});
    if (out.window) {
        out.renderer = &out.window->renderer();
        out.renderer->present(false);
    } else {
        out.surface = engine::sdl::createSurfaceRenderer(1024, 768);
        out.renderer = out.surface.get();
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 200;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        // Anything else is read as a frame count. Text that is no number reads as 0 and is raised
        // to one block.
        if (std::strcmp(argv[i], "--software") == 0) software = true;
        else frames = std::max(kBlock, std::atoi(argv[i]));
    }
    // The process id in the name keeps two runs at the same time from sharing a folder.
    const std::string folder = (std::filesystem::temp_directory_path() / ("engine-draw-bench-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(folder);
    for (int i = 0; i < kImages; ++i)
        if (!writeImage(folder + "/" + imageName(i), i)) {
            std::fprintf(stderr, "could not write the bench images into %s\n", folder.c_str());
            return 1;
        }

    {
        // The enclosing block ends before the folder is deleted, so the context that reads from it
        // is gone by then. The context is declared before the output and therefore outlives it.
        engine::Context context({.resourceRoot = folder, .writablePath = folder + "/data", .logToStderr = true});
        Output out = openOutput(software);
        if (!out.renderer) {
            std::fprintf(stderr, "no renderer could be made\n");
            return 1;
        }
        engine::View& view = context.sharedView();
        view.setFrameSize(1024, 768);
        view.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
        engine::Director& director = context.director();
        director.setOpenGLView(&view);
        director.setRenderer(out.renderer);

        double buildMillis = 0.0;
        engine::Scene* scene = buildScene(director, buildMillis);
        SDL_Renderer* sdl = out.renderer->sdl();
        std::vector<SDL_Texture*> textures;
        const std::vector<RawQuad> quads = rawQuads(*scene, sdl, folder, textures);

        // First frames decode the textures; they are not timed.
        for (int i = 0; i < 3; ++i) {
            director.drawScene();
            drawRaw(sdl, quads);
        }
        std::vector<double> engineTimes, rawTimes;
        // Runs whole blocks, so the count is rounded up: 205 frames become 210 on each side.
        // Alternating lets a slow change in machine speed fall on both sides alike.
        for (int done = 0; done < frames; done += kBlock) {
            for (int i = 0; i < kBlock; ++i) {
                const Clock::time_point start = Clock::now();
                director.drawScene();
                // Inside the timed span, to match the wait that drawRaw includes.
                finishFrame(sdl);
                engineTimes.push_back(millisSince(start));
            }
            for (int i = 0; i < kBlock; ++i) {
                const Clock::time_point start = Clock::now();
                drawRaw(sdl, quads);
                rawTimes.push_back(millisSince(start));
            }
        }
        const double engineMs = median(engineTimes), rawMs = median(rawTimes);
        const double ratio = rawMs > 0 ? engineMs / rawMs : 0.0;
        std::printf("renderer: %s (%s)\n", out.renderer->name(), out.window ? "offscreen window" : "software surface");
        // Missing a goal only marks the printed line; the exit code stays 0.
        std::printf("scene build: %d sprites from %d images in %.3f ms (goal < 5 ms)%s\n", kSprites, kImages,
                    buildMillis, buildMillis < 5.0 ? "" : "  ** over goal **");
        std::printf("frame, %d sprites shown, median of %zu: engine %.3f ms, raw SDL %.3f ms\n", kShown,
                    engineTimes.size(), engineMs, rawMs);
        std::printf("engine/raw ratio: %.3f (goal <= 1.1)%s\n", ratio, ratio <= 1.1 ? "" : "  ** over goal **");
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        // The output is destroyed before the context at the end of this block, so the director
        // must let go of the renderer first.
        director.setRenderer(nullptr);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
