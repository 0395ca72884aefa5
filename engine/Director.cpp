/*
 * Each step installs a waiting scene, advances game time unless paused, and records the frame into
 * next_ before anything reaches the renderer. That record is compared with last_, which describes
 * what the output shows as long as lastValid_ holds; a frame that gets drawn swaps the two lists.
 * Scene switches only fill pending_, so the running scene survives until the next step. Handlers
 * may remove nodes or end the director, so claimed menus and layers are looked up again in the
 * running scene before they are called.
 */
#include "Director.h"

#include "Context.h"
#include "DamageArea.h"
#include "DrawList.h"
#include "Layer.h"
#include "Menu.h"
#include "Renderer.h"
#include "Scene.h"
#include "SceneTextures.h"
#include "View.h"

#include <algorithm>

namespace engine {

namespace {

// Summed frame times can land just under the duration through rounding; this tolerance keeps the
// fade from lasting one more frame.
constexpr double kFadeEpsilon = 1e-6;
constexpr Color kClear{0, 0, 0, 255};
// Past this share of the output, a frame is drawn whole: one pass costs less than many.
constexpr float kWholeFrameShare = 0.6f;
enum Phase { kBegan, kMoved, kEnded, kCancelled };

// Pre-order, children in drawing order.
template <class Fn>
void walk(Node& node, Fn&& fn) {
    fn(node);
    const auto& children = node.getChildren();
    for (size_t i = 0; i < children.size(); ++i) walk(*children[i], fn);
}

// Menus that can take a touch: running, enabled, and visible with all their ancestors.
void collectMenus(Node& node, std::vector<Menu*>& out) {
    if (!node.isVisible()) return;
    if (auto* menu = dynamic_cast<Menu*>(&node); menu && menu->isEnabled() && menu->isRunning()) out.push_back(menu);
    const auto& children = node.getChildren();
    for (size_t i = 0; i < children.size(); ++i) collectMenus(*children[i], out);
}

// The result is a snapshot. Once a handler has run, its pointers may be stale, so callers test
// them with contains before following them.
std::vector<Layer*> collectLayers(Node& root) {
    std::vector<Layer*> out;
    walk(root, [&](Node& n) {
        if (auto* layer = dynamic_cast<Layer*>(&n)) out.push_back(layer);
    });
    return out;
}

// Compares pointers only, so a node destroyed by an earlier handler is never touched.
bool contains(Node& root, const Node* target) {
    if (&root == target) return true;
    const auto& children = root.getChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (contains(*children[i], target)) return true;
    return false;
}

}  // namespace

// Owns the outgoing scene, which has already had onExit, until elapsed reaches duration. The mere
// existence of this object blocks touches and the back key.
struct Director::Fade {
    std::unique_ptr<Scene> old;
    double duration = 0.0;
    double elapsed = 0.0;
};

// Without a current context, context_ stays null: step then still advances the total time and the
// fade, but updates no timers or actions.
Director::Director()
    : context_(Context::exists() ? &Context::current() : nullptr),
      next_(std::make_unique<DrawList>()),
      last_(std::make_unique<DrawList>()) {}

Director::~Director() { end(); }

// The pending scene never entered and the fading one has already exited, so only the running scene
// gets onExit. Claims go before the scene that owns their menus. A second call finds everything
// empty, which the destructor relies on after an explicit end.
void Director::end() {
    pending_.reset();
    finishFade();
    claims_.clear();
    if (running_) {
        running_->onExit();
        running_.reset();
    }
}

// [SECTION] view

void Director::setOpenGLView(View* view) {
    view_ = view;
    if (renderer_) renderer_->setDesignSize(getWinSize());
}

// The design resolution wins, then a frame size with both sides above zero, then 1024 x 768.
Size Director::getWinSize() const {
    if (view_ && view_->hasDesignResolution()) return view_->getDesignResolutionSize();
    if (view_ && view_->getFrameSize().width > 0 && view_->getFrameSize().height > 0) return view_->getFrameSize();
    return {1024, 768};
}

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    if (view_) return view_->viewToDesign(viewPoint);
    // With no view the height is 768, so a point at y 100 from the top becomes y 668 from the
    // bottom.
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

void Director::setGLDefaultValues() {
    lastValid_ = false;  // a new surface shows nothing of the last frame
    if (renderer_) renderer_->setDesignSize(getWinSize());
}

// The renderer is not owned here. The last recorded frame was never shown by the new one, so
// lastValid_ is dropped and the next drawn frame is whole.
void Director::setRenderer(Renderer* renderer) {
    renderer_ = renderer;
    lastValid_ = false;
    if (renderer_) renderer_->setDesignSize(getWinSize());
    // Pictures larger than the renderer's textures are refused before anything decodes them.
    if (Context::exists()) Context::current().textures().setRendererLimit(renderer_ ? renderer_->largestTextureSide() : 0);
}

// [SECTION] scenes

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (running_ || fade_) {
        replaceScene(std::move(scene));
        return;
    }
    prepare(*scene);
    // running_ is set before onEnter so that the scene can already find itself through
    // getRunningScene.
    running_ = std::move(scene);
    running_->onEnter();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) { replaceScene(std::move(scene), 0.0); }

// Only parks the scene, so the running scene's own handlers may call this. A negative fade counts
// as zero, which is a plain cut.
void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
    if (!scene) return;
    pending_ = std::move(scene);  // an earlier pending scene is destroyed here
    pendingFade_ = std::max(0.0, fadeSeconds);
    prepare(*pending_);
}

void Director::prepare(Node& scene) {
    if (!renderer_ || !renderer_->decodesAhead()) return;
    // What the first frame shows comes first; the rest (parked tools, hidden items)
    // follows, so that it is ready when it comes into view.
    for (const std::shared_ptr<Texture>& texture : SceneTextures::shown(scene, getWinSize())) renderer_->prepare(texture);
    for (const std::shared_ptr<Texture>& texture : SceneTextures::held(scene)) renderer_->prepare(texture);
}

Scene* Director::getRunningScene() const { return running_.get(); }

void Director::installPending() {
    if (!pending_) return;
    // The pending scene and its fade are taken out first, so a replaceScene made from onExit or
    // onEnter below is kept for the next step instead of being overwritten.
    std::unique_ptr<Scene> incoming = std::move(pending_);
    const double fade = pendingFade_;
    pendingFade_ = 0.0;
    claims_.clear();
    finishFade();  // a switch during a fade drops the frozen scene at once
    // running_ is null while the old scene handles onExit.
    std::unique_ptr<Scene> old = std::move(running_);
    if (old) old->onExit();
    running_ = std::move(incoming);
    if (old && fade > 0.0) {
        fade_ = std::make_unique<Fade>();
        fade_->old = std::move(old);
        fade_->duration = fade;
    }
    // On a plain cut the old scene is destroyed here, before the new one enters. With a fade, it
    // has already moved into fade_ and this does nothing.
    old.reset();
    running_->onEnter();
}

void Director::finishFade() {
    if (!fade_) return;
    // fade_ is emptied before the old scene is destroyed, so its destructors already see
    // isTransitioning as false.
    std::unique_ptr<Fade> f = std::move(fade_);
    f.reset();
}

// [SECTION] frame loop

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

void Director::step(double dt) {
    if (!animating_) return;
    installPending();
    // A pause also freezes the fade. The step that installs a scene already counts toward its
    // fade: with a 1 second fade and dt 0.25, elapsed is 0.25 after that step, and the fourth step
    // ends the fade and draws the new scene without black.
    if (!paused_) {
        totalTime_ += dt;
        if (context_) {
            context_->scheduler().update(dt);
            context_->actions().update(dt);
        }
        if (fade_) {
            fade_->elapsed += dt;
            if (fade_->elapsed >= fade_->duration - kFadeEpsilon) finishFade();
        }
    }
    shown_ = false;
    if (renderer_ && drawsFrames_) drawChanges();
    ++frames_;
}

void Director::drawScene() {
    if (!renderer_) return;
    record();
    drawWhole();
}

void Director::showFrameAgain() {
    if (!renderer_) return;
    if (lastValid_ && renderer_->keepsPicture()) {
        renderer_->showPicture();
        shown_ = true;
        redisplay_ = false;
        return;
    }
    // The scene is recorded afresh, since drawChanges may already have swapped the newest record
    // into last_.
    drawScene();
}

// DrawList is itself a Renderer, so scenes are visited just as if they drew directly. Nothing
// reaches the output until the list is replayed.
void Director::record() {
    renderer_->setDesignSize(getWinSize());
    DrawList& r = *next_;
    r.setDesignSize(getWinSize());
    r.beginFrame(kClear);
    if (fade_) {
        // For a 1 second fade, elapsed 0.25 gives the old scene under black 0.5 (alpha 128), 0.5
        // gives the new scene under full black, and 0.75 gives it under 0.5 again.
        const double half = fade_->duration * 0.5;
        const double e = fade_->elapsed;
        double black = 0.0;
        if (e < half) {
            drawn_ = fade_->old.get();
            if (fade_->old) visitScene(r, *fade_->old, 1.0f);
            black = half > 0 ? e / half : 1.0;
        } else {
            drawn_ = running_.get();
            if (running_) visitScene(r, *running_, 1.0f);
            black = half > 0 ? 1.0 - (e - half) / half : 0.0;
        }
        black = std::clamp(black, 0.0, 1.0);
        r.fillOutput(Color{0, 0, 0, static_cast<std::uint8_t>(black * 255.0 + 0.5)});
    } else {
        drawn_ = running_.get();
        if (running_) visitScene(r, *running_, 1.0f);
    }
    r.endFrame();
}

void Director::drawChanges() {
    Renderer& r = *renderer_;
    record();
    // The comparison below only holds if the output still shows what last_ describes.
    if (!lastValid_ || !r.outputIntact()) {
        drawWhole();
        return;
    }
    const Size size = getWinSize();
    DamageArea damage({0, 0, size.width, size.height});
    next_->changesFrom(*last_, damage);
    if (damage.empty()) {
        std::swap(next_, last_);  // the same pictures, under the newest identities
        if (redisplay_) showFrameAgain();
        else r.idleFrame();
        return;
    }
    if (!r.keepsPicture() || damage.share() > kWholeFrameShare) {
        drawWhole();
        return;
    }
    // Each area replays the list in recorded order, so overlapping quads blend as they would in a
    // whole frame.
    r.beginPartialFrame();
    for (const Rect& area : damage.rects()) {
        r.redrawArea(area, kClear);
        next_->drawInto(r, area);
    }
    r.endFrame();
    frameDrawn();
}

void Director::drawWhole() {
    Renderer& r = *renderer_;
    r.beginFrame(kClear);
    next_->drawInto(r);
    r.endFrame();
    frameDrawn();
}

// Call this only once next_ has been drawn: the swap makes it the reference for the next
// comparison, and the older list is cleared and reused by the next record.
void Director::frameDrawn() {
    std::swap(next_, last_);
    lastValid_ = true;
    shown_ = true;
    redisplay_ = false;
}

void Director::visitScene(Renderer& r, Node& scene, float opacity) {
    scene.visit(r, AffineTransform::identity(), opacity);
}

// [SECTION] input

void Director::handleTouchesBegin(const std::vector<Touch>& touches) { dispatchTouches(kBegan, touches); }
void Director::handleTouchesMove(const std::vector<Touch>& touches) { dispatchTouches(kMoved, touches); }
void Director::handleTouchesEnd(const std::vector<Touch>& touches) { dispatchTouches(kEnded, touches); }
void Director::handleTouchesCancel(const std::vector<Touch>& touches) { dispatchTouches(kCancelled, touches); }

// The first menu to accept a new touch claims it, and later phases follow that claim. A scene
// switch clears the claims, so a finger still held down then counts as unclaimed and its moves and
// end go to the new scene's layers.
void Director::dispatchTouches(int phase, const std::vector<Touch>& touches) {
    if (fade_ || !running_ || touches.empty()) return;
    Scene* scene = running_.get();
    std::vector<Touch> store(touches);  // the touches live here for the whole call
    TouchSet rest;

    if (phase == kBegan) {
        std::vector<Menu*> menus;
        collectMenus(*scene, menus);
        for (Touch& t : store) {
            // A touch id that begins again without having ended drops its old claim.
            auto old = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == t.id; });
            if (old != claims_.end()) {
                // Copied and erased before the call, because the handler may itself change
                // claims_.
                Claim c = *old;
                claims_.erase(old);
                if (contains(*scene, c.menu)) static_cast<Menu*>(c.menu)->touchCancelled(c.touchId);
            }
            const Vec2 p = convertToGL(t.locationInView);
            bool claimed = false;
            for (Menu* m : menus) {
                if (m->touchBegan(t.id, p)) {
                    claims_.push_back({t.id, m});
                    claimed = true;
                    break;
                }
            }
            if (!claimed) rest.push_back(&t);
        }
    } else {
        for (Touch& t : store) {
            auto it = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == t.id; });
            if (it == claims_.end()) {
                rest.push_back(&t);
                continue;
            }
            Claim c = *it;
            if (phase != kMoved) claims_.erase(it);
            // If the menu has left the scene, the touch is swallowed rather than passed to the
            // layers; during moves its claim stays until the touch ends.
            if (!running_ || running_.get() != scene || !contains(*scene, c.menu)) continue;
            auto* menu = static_cast<Menu*>(c.menu);
            const Vec2 p = convertToGL(t.locationInView);
            if (phase == kMoved) menu->touchMoved(t.id, p);
            else if (phase == kEnded) menu->touchEnded(t.id, p);
            else menu->touchCancelled(t.id);
        }
    }

    if (rest.empty() || running_.get() != scene) return;
    for (Layer* layer : collectLayers(*scene)) {
        // Read right before each call: a handler may have switched a layer off, or removed it.
        if (running_.get() != scene || !contains(*scene, layer) || !layer->isTouchEnabled()) continue;
        switch (phase) {
            case kBegan: layer->ccTouchesBegan(rest); break;
            case kMoved: layer->ccTouchesMoved(rest); break;
            case kEnded: layer->ccTouchesEnded(rest); break;
            default: layer->ccTouchesCancelled(rest); break;
        }
    }
}

void Director::handleKeyBack() {
    if (fade_ || !running_) return;
    Scene* scene = running_.get();
    for (Layer* layer : collectLayers(*scene)) {
        // As with touches, an earlier layer's handler may have removed this one, so membership is
        // tested before the layer is read.
        if (running_.get() != scene || !contains(*scene, layer) || !layer->isKeypadEnabled()) continue;
        layer->keyBackClicked();
    }
}

}  // namespace engine
