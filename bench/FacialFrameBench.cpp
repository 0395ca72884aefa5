// A facial-stage frame on the software renderer against its floor: the sprites
// that frame shows, drawn straight through SDL_RenderGeometry with their own
// textures (opaque pictures unblended, as a hand-made renderer would draw them).
// The stage is MakeOver_1 as a player first sees it, after its fade.
//
//   FacialFrameBench [frames]
//
// Goal: the engine's frame takes at most 1.5 times the floor.

#include "support/GameHarness.h"

#include "game/facial/MakeOver_1.h"

#include <engine/Renderer.h>
#include <engine/Texture.h>
#include <engine/sdl/SdlRenderer.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy to sort, so the caller's samples keep their order; an empty list gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Notes every quad the engine asks for, drawing nothing.
class DrawRecorder : public engine::Renderer {
public:
    struct Quad {
        // Borrowed from the engine: the recording is usable only while those textures stay loaded.
        engine::Texture* texture;
        engine::Vec2 corners[4];
        float alpha;
    };
    std::vector<Quad> quads;

    // Starting a frame drops the previous one, so quads holds the latest frame only.
    void beginFrame(engine::Color) override { quads.clear(); }
    void drawTexture(engine::Texture& texture, const engine::Vec2 corners[4], float alpha) override {
        // corners is really a pointer to the caller's array, so the four points are copied out one
        // by one.
        quads.push_back({&texture, {corners[0], corners[1], corners[2], corners[3]}, alpha});
    }
    void fillOutput(engine::Color) override {}
    void endFrame() override {}
    void setDesignSize(engine::Size) override {}
    // Offscreen targets are refused, and endTarget hands back an empty image to match.
    bool beginTarget(int, int, engine::Color) override { return false; }
    engine::Image endTarget() override { return {}; }
    engine::Image readOutput() override { return {}; }
    void invalidateStateCache() override {}
};

// Tests the box around the corners against the 1024 x 768 design space. Touching an edge does not
// count: a quad from x = -50 to 0 is out. A turned quad can pass by its box alone.
bool onScreen(const DrawRecorder::Quad& q) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (const engine::Vec2& c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return q.alpha > 0 && maxX > 0 && minX < 1024 && maxY > 0 && minY < 768;
}

bool opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    // Converted so that alpha is the fourth byte of each pixel, whatever format the file was
    // loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // When the conversion fails the picture counts as not opaque, so it is blended, which is
    // slower but draws the same.
    if (!rgba) return false;
    bool all = true;
    for (int y = 0; y < rgba->h && all; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        // Both loops stop at the first pixel whose alpha is below 255.
        for (int x = 0; x < rgba->w && all; ++x) all = row[x * 4 + 3] == 255;
    }
    SDL_FreeSurface(rgba);
    return all;
}

struct RawQuad {
    SDL_Texture* texture;
    // True only when the picture has no see-through pixel and the quad is drawn at full alpha.
    bool opaque;
    SDL_Vertex vertices[4];
};

void finishFrame(SDL_Renderer* renderer) {
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

}  // namespace

int main(int argc, char** argv) {
    // At least 10 frames; text that is no number reads as 0 and also becomes 10.
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    testing_support::GameHarness h;
    h.goToLevelScreen();
    h.engine().director().replaceScene(game::MakeOver_1::scene(), 1.0);
    // Two seconds of game time outlast the one-second change of scene, so the recorded frame shows
    // the stage alone.
    h.advance(2.0);
    engine::Director& director = h.engine().director();
    auto* renderer = static_cast<engine::sdl::SdlRenderer*>(director.getRenderer());
    SDL_Renderer* sdl = renderer->sdl();

    DrawRecorder recorder;
    // The recorder stands in for a single frame to learn what the engine asks for. The real
    // renderer must be back before the timing starts, or the engine's frames would draw nothing.
    director.setRenderer(&recorder);
    director.drawScene();
    director.setRenderer(renderer);

    // Keyed by the engine's texture, so a picture shown by several quads is loaded and checked for
    // opacity once.
    std::map<engine::Texture*, std::pair<SDL_Texture*, bool>> own;
    std::vector<RawQuad> shown;
    static constexpr float kU[4] = {0, 1, 0, 1}, kV[4] = {1, 1, 0, 0};
    for (const DrawRecorder::Quad& q : recorder.quads) {
        if (!onScreen(q)) continue;
        auto& [texture, isOpaque] = own[q.texture];
        if (!texture) {
            SDL_Surface* pixels = IMG_Load(q.texture->fullPath().c_str());
            // A quad whose file cannot be loaded is left out of the floor and out of the count of
            // shown quads.
            if (!pixels) continue;
            isOpaque = opaque(pixels);
            texture = SDL_CreateTextureFromSurface(sdl, pixels);
            SDL_FreeSurface(pixels);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 127.5 + 0.5 = 128.
        const Uint8 a = static_cast<Uint8>(std::clamp(q.alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        RawQuad raw{texture, isOpaque && a == 255, {}};
        // Design units are taken as pixels here, with y flipped against 768, so the two pictures
        // line up only on a 1024 x 768 output.
        for (int k = 0; k < 4; ++k)
            raw.vertices[k] = {{q.corners[k].x, 768.0f - q.corners[k].y}, {255, 255, 255, a}, {kU[k], kV[k]}};
        shown.push_back(raw);
    }
    auto drawFloor = [&] {
        static constexpr int kIndices[6] = {0, 1, 2, 2, 1, 3};
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RawQuad& q : shown) {
            // Set for every quad, because one texture may be drawn both at full alpha and faded
            // within a frame.
            SDL_SetTextureBlendMode(q.texture, q.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl, q.texture, q.vertices, 4, kIndices, 6);
        }
        finishFrame(sdl);
    };

    for (int i = 0; i < 3; ++i) {  // first frames decode; not timed
        director.drawScene();
        drawFloor();
    }
    std::vector<double> engineTimes, floorTimes;
    constexpr int kBlock = 10;
    // Whole blocks on both sides: 25 frames become 30.
    for (int done = 0; done < frames; done += kBlock) {
        for (int i = 0; i < kBlock; ++i) {
            const Clock::time_point start = Clock::now();
            director.drawScene();
            finishFrame(sdl);
            engineTimes.push_back(millisSince(start));
        }
        for (int i = 0; i < kBlock; ++i) {
            const Clock::time_point start = Clock::now();
            drawFloor();
            floorTimes.push_back(millisSince(start));
        }
    }
    const double engineMs = median(engineTimes), floorMs = median(floorTimes);
    const double ratio = floorMs > 0 ? engineMs / floorMs : 0.0;
    std::printf("renderer: %s; MakeOver_1 asks for %zu quads, %zu of them on screen\n", renderer->name(),
                recorder.quads.size(), shown.size());
    std::printf("frame, median of %zu: engine %.3f ms, its shown sprites alone %.3f ms\n", engineTimes.size(),
                engineMs, floorMs);
    std::printf("engine/floor ratio: %.2f (goal <= 1.5)%s\n", ratio, ratio <= 1.5 ? "" : "  ** over goal **");
    // Done while the harness, and with it the SDL renderer these textures belong to, is still
    // alive.
    for (auto& [texture, entry] : own) SDL_DestroyTexture(entry.first);
    return 0;
}
