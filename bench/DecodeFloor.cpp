// The decode floor of a scene switch: how long decoding just the given images
// takes on one thread, the way the renderer decodes them (best of five runs).
//
//   DecodeFloor ASSET_DIR FILE...    prints the milliseconds

#include "engine/sdl/ImageDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: DecodeFloor ASSET_DIR FILE...\n");
        return 2;
    }
    IMG_Init(IMG_INIT_PNG);
    std::vector<engine::sdl::ImageSource> sources;
    for (int i = 2; i < argc; ++i) sources.push_back({argv[i], std::string(argv[1]) + "/" + argv[i], 0, 0, false});
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& source : sources) engine::sdl::ImageDecoder::decode(source);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("%.3f\n", best);
    return 0;
}
