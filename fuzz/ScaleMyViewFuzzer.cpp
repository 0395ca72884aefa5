// The host's ad-space call with any text, through the C entry, in a running game
// (the MakeOver facial stage): the squeeze runs to its end, a touch goes through
// the squeezed scene, and every invariant of the monkey still holds.

#include "support/GameHarness.h"
#include "support/MonkeyInvariants.h"

#include "game/app/GameModule.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

using testing_support::GameHarness;
using testing_support::MonkeyInvariants;

namespace {

struct Game {
    GameHarness harness;
    MonkeyInvariants invariants{harness};
};

Game& running() {
    static const std::unique_ptr<Game> made = [] {
        auto g = std::make_unique<Game>();
        g->harness.goToLevelScreen();
        g->harness.tapImage("MAKEOVER4_IPAD.png");  // the MakeOver story
        g->harness.advance(1.1);
        return g;
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    running();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The host hands over a C string: it ends at the first NUL.
    const std::string text = std::string(reinterpret_cast<const char*>(data), size).c_str();
    Game& g = running();
    zv_ScaleMyView(text.c_str());
    g.harness.advance(0.55);  // the 0.5 s squeeze
    g.harness.tap({512, 384});
    if (const std::string problem = g.invariants.check(); !problem.empty()) {
        std::fprintf(stderr, "after ScaleMyView(\"%s\"): %s\n", text.c_str(), problem.c_str());
        std::abort();
    }
    return 0;
}
