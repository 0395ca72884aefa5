/*
 * Builds a running game inside a test and drives it by hand. The constructor makes a temporary
 * folder, a host core on top of it and, by choice, a software renderer, then launches the game
 * with the recording host. From then on input goes to the core as touches or keys, and time moves
 * just when a method calls frame(). The lookups walk the running scene's node tree, and the taps
 * aim at what those lookups find. The failures of the host's method lookups and the calls made to
 * it are kept in one list, in the order they came.
 */
#include "GameHarness.h"
#include "TempFolder.h"

#include "game/app/SceneSupport.h"

#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr double kFrame = 1.0 / 60;

// The environment variable wins over the path compiled in; set but empty counts as unset.
std::string assetFolder() {
    const char* env = std::getenv("ZV_ASSET_DIR");
    return env && *env ? env : ZV_ASSET_DIR;
}

const std::string* imageOf(const engine::Node& node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return &item->imageFile();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return &sprite->imageFile();
    return nullptr;
}

// When `fn` returns false, this node's children are skipped, but the walk still goes on to its
// siblings.
void visitPreOrder(engine::Node& node, const std::function<bool(engine::Node&)>& fn) {
    if (!fn(node)) return;
    for (const auto& child : node.getChildren()) visitPreOrder(*child, fn);
}

// A node inside a hidden parent is hidden too, so the whole chain up to the root has to be
// visible.
bool visibleChain(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

// [SECTION] FakeHost

FakeHost::FakeHost() {
    // The callbacks get this address back as `user`, so the object must stay where it is: a copy's
    // handle would still record into the first object.
    handle_.user = this;
    handle_.find_static_method = &FakeHost::find;
    handle_.call_static_method = &FakeHost::call;
}

int FakeHost::find(void* user, const char* cls, const char* method, const char* sig) {
    auto* self = static_cast<FakeHost*>(user);
    const bool missing = self->missing_.count(method) || self->missing_.count(std::string(cls) + "/" + method);
    // Just the failed lookup is recorded here; a successful one leaves its record to call().
    if (missing) self->calls_.push_back({cls, method, sig, "", false});
    return missing ? 0 : 1;
}

void FakeHost::call(void* user, const char* cls, const char* method, const char* sig, const char* text) {
    auto* self = static_cast<FakeHost*>(user);
    // A null text is stored as "", so a record can't tell the two apart.
    self->calls_.push_back({cls, method, sig, text ? text : "", true});
}

std::vector<std::string> FakeHost::methodsCalled() const {
    std::vector<std::string> names;
    for (const auto& c : calls_)
        if (c.found) names.push_back(c.method);
    return names;
}

// [SECTION] GameHarness: set-up

GameHarness::GameHarness(HarnessOptions options) : options_(options) {
    root_ = makeTempFolder("zv-harness").string();
    writable_ = root_ + "/data/";
    core_ = std::make_unique<host::HostCore>(
        host::HostCoreConfig{.assetFolder = assetFolder(), .writableFolder = writable_, .logToStderr = false});
    if (options_.renderer) {
        renderer_ = engine::sdl::createSurfaceRenderer(options_.surfaceWidth, options_.surfaceHeight);
        core_->setRenderer(renderer_.get());
    }
    // Frames nobody looks at are not drawn (software drawing is slow); screen() and
    // render-to-texture still draw with the renderer.
    core_->setDrawsFrames(options_.drawFrames);
    if (options_.launch) core_->launch(host_.handle(), options_.surfaceWidth, options_.surfaceHeight);
}

GameHarness::~GameHarness() {
    // The core goes first because it holds a raw pointer to the renderer, and the folder goes
    // last, once the game that writes there is gone. The error code keeps a failed removal from
    // throwing out of the destructor.
    core_.reset();
    renderer_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// [SECTION] the clock and the player's input

void GameHarness::frame() { core_->tick(kFrame); }

void GameHarness::advance(double seconds) {
    // Rounds to the nearest whole frame, since 1/60 is inexact in binary: 1.1 s gives 66 frames,
    // and 0.005 s gives none.
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) frame();
}

void GameHarness::down(engine::Vec2 p, int id) { core_->touch(host::TouchPhase::Down, id, core_->designToSurface(p)); }

void GameHarness::move(engine::Vec2 p, int id) { core_->touch(host::TouchPhase::Move, id, core_->designToSurface(p)); }

void GameHarness::up(engine::Vec2 p, int id) { core_->touch(host::TouchPhase::Up, id, core_->designToSurface(p)); }

void GameHarness::tap(engine::Vec2 p) {
    down(p);
    frame();
    up(p);
    frame();
}

// With 10 steps the first move covers a tenth of the way and the tenth has t = 1, so the finger is
// at `to` before it lifts; the drag takes 12 frames. With 0 steps there is no move at all, just
// down and up.
void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
        frame();
    }
    up(to);
    frame();
}

void GameHarness::back() { core_->back(); }

// [SECTION] what the player sees

engine::Node* GameHarness::layer() const { return game::layerOf(core_->engine().director().getRunningScene()); }

std::string GameHarness::sceneName() const { return game::sceneName(core_->engine().director().getRunningScene()); }

std::vector<engine::Node*> GameHarness::findAllByImage(const std::string& image) const {
    std::vector<engine::Node*> found;
    engine::Scene* scene = core_->engine().director().getRunningScene();
    if (!scene) return found;
    visitPreOrder(*scene, [&](engine::Node& n) {
        // The whole name must match, and hidden nodes are found as well.
        if (const std::string* file = imageOf(n); file && *file == image) found.push_back(&n);
        return true;
    });
    return found;
}

engine::Node* GameHarness::findByImage(const std::string& image) const {
    auto all = findAllByImage(image);
    return all.empty() ? nullptr : all.front();
}

engine::Rect GameHarness::worldBox(const engine::Node& node) const {
    const engine::Size size = node.getContentSize();
    return node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

engine::Vec2 GameHarness::worldPosition(const engine::Node& node) const {
    // A node's position is in its parent's space; without a parent there is nothing to convert.
    const engine::Node* parent = node.getParent();
    return parent ? parent->convertToWorldSpace(node.getPosition()) : node.getPosition();
}

engine::Vec2 GameHarness::centreOf(const engine::Node& node) const {
    const engine::Rect box = worldBox(node);
    return {box.midX(), box.midY()};
}

bool GameHarness::onScreen(const engine::Node& node) const {
    return visibleChain(node) && worldBox(node).intersectsRect({0, 0, 1024, 768});
}

bool GameHarness::logged(const std::string& line) const { return core_->engine().log().contains(line); }

size_t GameHarness::logCount(const std::string& line) const { return core_->engine().log().count(line); }

bool GameHarness::tapImage(const std::string& image) {
    engine::Node* node = findByImage(image);
    if (!node) return false;
    // True means the touch was sent, not that anything reacted: the node may be hidden or covered.
    tap(centreOf(*node));
    return true;
}

// [SECTION] screens the player reaches

void GameHarness::goToHome() {
    // Needs the splash to be running; throwing ends the test at the step that went wrong.
    if (!tapImage("play_portrait.png")) throw std::runtime_error("goToHome: the splash's play sprite is not there");
}

void GameHarness::goToLevelScreen() {
    goToHome();
    if (!tapImage("play_ipad.png")) throw std::runtime_error("goToLevelScreen: the home play sprite is not there");
    advance(1.1);  // the 1.0 s fade
}

// [SECTION] pictures

engine::Image GameHarness::screen() const {
    if (!renderer_) return {};
    // Draws without a tick, so taking a picture doesn't advance the clock.
    core_->engine().director().drawScene();
    return renderer_->readOutput();
}

engine::Image GameHarness::loadPng(const std::string& path) {
    engine::Image image;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the check below, so a failed conversion doesn't leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad rows, so `pitch` can exceed width * 4. Each row is copied alone into a
        // buffer without gaps: at width 3, row 2 starts at byte 24 there.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<long>(y) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace testing_support
