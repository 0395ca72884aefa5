// A facial stage where only the hint arrow moves, on a GL window: what a frame
// costs redrawn in part into the kept picture (the arrow's areas; a picture kept in
// a texture is then copied onto the window), against the frame drawn whole as the
// reference (into the texture, or onto the window), and drawn whole straight onto
// the window as every frame was before pictures were kept; and, for drivers whose
// buffers flip, redrawn in part into a picture kept in a texture. The stage is MakeOver_1 waiting for its first touch, after its fade. A
// frame is the game's step and its drawing, finished by the GL driver; the present
// (the same for all three) is not counted.
//
//   ArrowFrameBench [frames]
//
// Goal: the frame redrawn in part costs at most a quarter of the whole one.

#include "support/GameHarness.h"

#include "game/facial/MakeOver_1.h"

#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct Mode {
    const char* name;
    bool keep;
    bool whole;
    bool inBackBuffer = true;
    std::vector<double> times{};
};

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 600;
    testing_support::GameHarness h({.drawFrames = true});
    h.goToLevelScreen();
    h.engine().director().replaceScene(game::MakeOver_1::scene(), 1.0);
    h.advance(2.0);

    auto window = engine::sdl::SdlWindow::create({.hidden = true});
    if (!window || std::string(window->renderer().name()) == "software") {
        std::fprintf(stderr, "ArrowFrameBench: no GL window here\n");
        return 1;
    }
    engine::sdl::SdlRenderer& renderer = window->renderer();
    renderer.present(false);
    auto glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    engine::Director& director = h.engine().director();
    director.setRenderer(&renderer);
    auto finish = [&] {
        SDL_RenderFlush(renderer.sdl());
        if (glFinish) glFinish();
    };
    for (int i = 0; i < 30; ++i) {  // the first frames decode; not timed
        h.frame();
        finish();
    }

    Mode modes[] = {{"redrawn in part into the kept picture", true, false},
                    {"drawn whole as the reference", true, true},
                    {"drawn whole onto the window", false, false},
                    {"redrawn in part into a texture picture", true, false, false}};
    constexpr int kBlock = 60;
    int partial = 0, shown = 0;
    renderer.keepPicture(true);
    const char* where = renderer.picturesInBackBuffer() ? "in the back buffer" : "in a texture";
    for (int done = 0; done < frames; done += kBlock) {
        for (Mode& mode : modes) {
            renderer.keepPicture(mode.keep, mode.whole, mode.inBackBuffer);
            h.frame();  // the first frame after a switch is drawn whole: not timed
            finish();
            for (int i = 1; i < kBlock; ++i) {
                const Clock::time_point start = Clock::now();
                h.frame();
                finish();
                mode.times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (&mode == &modes[0]) {
                    shown += director.frameShown() ? 1 : 0;
                    ++partial;
                }
            }
        }
    }
    std::printf("renderer: %s, the kept picture %s; MakeOver_1 waiting for its first touch: %d of %d frames changed\n",
                renderer.name(), where, shown, partial);
    for (const Mode& mode : modes)
        std::printf("frame %-40s median of %zu: %.3f ms\n", mode.name, mode.times.size(), median(mode.times));
    const double ratio = median(modes[2].times) > 0 ? median(modes[0].times) / median(modes[2].times) : 0.0;
    std::printf("in part / whole onto the window: %.2f (goal <= 0.25)%s\n", ratio, ratio <= 0.25 ? "" : "  ** over goal **");
    std::printf("(where a present leaves no back buffer to draw on, the picture is a texture copied onto the window:"
                " %.2f)\n", median(modes[2].times) > 0 ? median(modes[3].times) / median(modes[2].times) : 0.0);
    director.setRenderer(nullptr);
    return 0;
}
