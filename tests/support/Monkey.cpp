// Sections: playing | following the hint | touches | the rest of the host's inputs |
// the clock and the checks | where to touch

#include "Monkey.h"

#include "GameHarness.h"

#include "game/app/GameModule.h"
#include "game/app/Stories.h"

#include <engine/Context.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace testing_support {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kDesignWidth = 1024.0f, kDesignHeight = 768.0f;
// The surface the game was started with; touches keep mapping onto it.
constexpr float kSurfaceWidth = 1024.0f, kSurfaceHeight = 768.0f;

enum Phase { kBegin, kMove, kEnd, kCancel };

bool isFinite(const engine::Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

bool visibleChain(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

const std::string* imageOf(const engine::Node& node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return &item->imageFile();
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) return &sprite->imageFile();
    return nullptr;
}

// The stages' menu buttons all say so in their image names.
bool isMenuButton(const std::string& image) { return image.find("menu") != std::string::npos; }

// The first visible menu button in the tree, or nullptr.
const engine::Node* findMenuButton(const engine::Node& node) {
    if (!node.isVisible()) return nullptr;
    if (const std::string* image = imageOf(node); image && isMenuButton(*image)) return &node;
    for (const auto& child : node.getChildren())
        if (const engine::Node* found = findMenuButton(*child)) return found;
    return nullptr;
}

// No scene, or one of the screens around the stories; every other scene is a stage of a story.
bool isShellScreen(const std::string& scene) {
    return scene.empty() || std::find(kShellScreens.begin(), kShellScreens.end(), scene) != kShellScreens.end();
}

// How long a child stays in a stage before it leaves by itself, in events (an
// exponential with that mean on top of the least).
constexpr long kFacialStay = 300;
constexpr double kFacialStayMore = 500;
constexpr long kStageStay = 300;
constexpr double kStageStayMore = 500;
// A visit of a facial stage follows the hint while the story's next stage was never
// reached, and after that with the config's chance. A guided visit lasts until the
// stage is over, or at most this many events (then the guide gives up and says so).
constexpr long kGuidedStayLimit = 5000;
// Mischief, on a guided visit that has it: a stretch is 3 to 10 bursts, each after
// waiting at most kMomentWait frames for a bad moment. Once the guide has taken over
// again, the stage must be over within kFinishAfterMischief seconds of game time (a
// whole stage takes one to two minutes).
constexpr int kMomentWait = 300;
constexpr double kFinishAfterMischief = 240.0;
// Once its stay is over, the chance per event that the child leaves the stage, and
// on story selection the chance per event that it takes the story it played least.
constexpr double kLeaveChance = 0.2;
constexpr double kChooseStoryChance = 0.3;

// Sprites and menu items a child can see, with their design-space boxes. What
// moves catches the eye (the hint arrow, a tool on its way): it counts four times.
void collectTargets(const engine::Node& node, bool skipMenuButtons, std::vector<engine::Rect>& out) {
    if (!node.isVisible()) return;
    const std::string* image = imageOf(node);
    if (image && visibleChain(node) && !(skipMenuButtons && isMenuButton(*image))) {
        const engine::Size size = node.getContentSize();
        const engine::Rect box = node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
        const engine::Rect window{0, 0, kDesignWidth, kDesignHeight};
        // Full-window backgrounds are covered by the touches anywhere.
        const bool background = box.width >= kDesignWidth * 0.95f && box.height >= kDesignHeight * 0.95f;
        if (isFinite(box) && box.intersectsRect(window) && !background) {
            out.insert(out.end(), node.getNumberOfRunningActions() > 0 ? 4 : 1, box);
        }
    }
    for (const auto& child : node.getChildren()) collectTargets(*child, skipMenuButtons, out);
}

// The view point (surface pixels, origin top left) of a design point, as the
// desktop host computes it.
engine::Vec2 toSurface(engine::Vec2 p) {
    return {p.x * kSurfaceWidth / kDesignWidth, (kDesignHeight - p.y) * kSurfaceHeight / kDesignHeight};
}

host::ReplayEventKind replayKindOf(int phase) {
    switch (phase) {
        case kBegin: return host::ReplayEventKind::Down;
        case kMove: return host::ReplayEventKind::Move;
        default: return host::ReplayEventKind::Up;
    }
}

}  // namespace

Monkey::Monkey(GameHarness& harness, MonkeyConfig config)
    : harness_(harness), config_(std::move(config)), rng_(config_.seed), invariants_(harness) {
    if (!config_.replayPath.empty()) replay_.open(config_.replayPath, config_.seed);
    // The screen the game shows when the monkey comes (the splash, at launch) counts as
    // seen, even when the first tap leaves it before a frame.
    seen(harness_.sceneName());
}

// How often each kind of event comes, out of the sum.
struct Monkey::Weight {
    int weight;
    void (Monkey::*play)();
};

// [SECTION] playing

std::optional<MonkeyFailure> Monkey::play(long count) {
    for (long i = 0; i < count && !failure_; ++i) {
        playOne();
        ++events_;
        if (!failure_) checkNow();
    }
    return failure_;
}

void Monkey::playOne() {
    noticeScene();
    if (patience_ > 0) --patience_;
    if (guide_ && patience_ == 0) {
        ++guidesGivenUp_;
        guide_.reset();
        fail("the guide gave up: " + scene_ + " never ended");
        return;
    }
    checkHandover();
    if (failure_) return;
    if (inStage() && patience_ == 0 && chance(kLeaveChance)) {
        leaveStage();
        return;
    }
    if (scene_ == "LevelScreen" && chance(kChooseStoryChance)) {
        chooseStory();
        return;
    }
    if (guide_ && (burstsLeft_ > 0 || startsMischief())) {
        mischief();
        return;
    }
    if (guide_) {
        // Mostly the right move, with a child's stray taps, pauses and the host's calls
        // in between; never the back key (back() waits while the child is absorbed).
        static constexpr std::array<Weight, 9> kGuided{{
            {55, &Monkey::followGuide},
            {10, &Monkey::tap},
            {2, &Monkey::strayTouch},
            {20, &Monkey::wait},
            {2, &Monkey::backgroundAndForeground},
            {1, &Monkey::foregroundAlone},
            {1, &Monkey::surface},
            {3, &Monkey::hostCallback},
            {2, &Monkey::scaleMyView},
        }};
        playOneOf(kGuided.data(), kGuided.size());
        return;
    }
    static constexpr std::array<Weight, 12> kRandom{{
        {24, &Monkey::tap},
        {14, &Monkey::drag},
        {14, &Monkey::fingerStep},
        {5, &Monkey::multiTouch},
        {2, &Monkey::strayTouch},
        {29, &Monkey::wait},
        {3, &Monkey::back},
        {2, &Monkey::backgroundAndForeground},
        {1, &Monkey::foregroundAlone},
        {1, &Monkey::surface},
        {3, &Monkey::hostCallback},
        {2, &Monkey::scaleMyView},
    }};
    playOneOf(kRandom.data(), kRandom.size());
}

void Monkey::playOneOf(const Weight* weights, std::size_t count) {
    int total = 0;
    for (std::size_t i = 0; i < count; ++i) total += weights[i].weight;
    int roll = pick(total);
    for (std::size_t i = 0; i < count; ++i) {
        if (roll < weights[i].weight) {
            (this->*weights[i].play)();
            return;
        }
        roll -= weights[i].weight;
    }
}

// [SECTION] following the hint

// The child follows the hint in this visit of the stage, until the stage is over.
void Monkey::startGuide() {
    guide_.emplace(harness_, *guideStageFor(scene_));
    ++guidedVisits_;
    patience_ = kGuidedStayLimit;
    if (chance(config_.mischiefChance)) moments_.emplace(harness_, *guideStageFor(scene_));
    replay_.comment("from here a child follows the hint in " + scene_ + (moments_ ? ", impatient now and then" : ""));
}

void Monkey::followGuide() {
    const GuideMove move = guide_->next();
    switch (move.kind) {
        case GuideMove::Wait:
            frames(1 + pick(6));
            break;
        case GuideMove::Tap:
            replay_.comment("guided: " + move.what);
            tapAt(move.to);
            break;
        case GuideMove::Treat:
            replay_.comment("guided: " + move.what);
            carry(move.from, move.to);
            tapAt(move.to);
            break;
    }
}

// A tool taken from where it lies to `to`: the last move ends there exactly, so what the
// tool's tip follows lands where the guide aimed.
void Monkey::carry(engine::Vec2 from, engine::Vec2 to) {
    Finger finger{newFingerId(), MonkeyReplayLog::representable(from)};
    const engine::Vec2 end = MonkeyReplayLog::representable(to);
    send(kBegin, {finger});
    frames(1);
    const int steps = 4 + pick(8);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        finger.at = i == steps ? end
                               : MonkeyReplayLog::representable(finger.at + (end - finger.at) * t +
                                                                engine::Vec2{between(-4, 4), between(-4, 4)});
        send(kMove, {finger});
        frames(1);
    }
    send(kEnd, {finger});
    frames(1);
}

// [SECTION] mischief at the worst moments

// A stretch begins now and then, and above all right after the arrow moved on (a new
// product offered): then its first burst comes at once.
bool Monkey::startsMischief() {
    if (!moments_) return false;
    const bool offered = std::exchange(movedOn_, false);
    if (!(offered && chance(0.5)) && !chance(config_.stretchChance)) return false;
    burstsLeft_ = 3 + pick(8);
    firstMoment_ = offered ? MonkeyMoments::kArrowMoved : "";
    handoverAt_ = -1.0;
    ++mischiefStretches_;
    replay_.comment("mischief: " + std::to_string(burstsLeft_) + " bursts of stray touches at the worst moments");
    return true;
}

// One burst: mostly after waiting for a bad moment (sometimes a little into the wipe,
// stroke or slide-in that just began), a child's impatient touch. After the last burst
// the guide takes over again, and the clock for finishing the stage starts (a later
// stretch stops it).
void Monkey::mischief() {
    std::string moment = std::exchange(firstMoment_, {});
    if (moment.empty()) moment = chance(0.85) ? awaitMoment() : "none waited for";
    // The count drops only after the burst: until then frame() leaves the moments to it.
    if (failure_ || !guide_ || harness_.layer() != layer_) {
        --burstsLeft_;
        return;
    }
    // A new product offered is where an impatient child races ahead most, at once.
    const bool offered = moment == MonkeyMoments::kArrowMoved;
    if (!offered && !moment.empty() && chance(0.35)) frames(1 + pick(90));
    replay_.comment("mischief at a bad moment: " + (moment.empty() ? std::string("none came") : moment));
    static constexpr std::array<Weight, 7> kBursts{{
        {1, &Monkey::doubleTap},
        {1, &Monkey::rightMoveTwice},
        {1, &Monkey::rush},
        {1, &Monkey::drag},
        {1, &Monkey::tap},
        {1, &Monkey::fingerStep},
        {1, &Monkey::multiTouch},
    }};
    if (offered && chance(0.7)) rush();
    else playOneOf(kBursts.data(), kBursts.size());
    if (--burstsLeft_ > 0 || failure_) return;
    handoverAt_ = harness_.engine().director().getTotalTime();
    // Half the time the child settles down for the rest of the visit: the guide alone
    // (with its pauses) must then end the stage.
    const bool settles = chance(0.5);
    if (settles) moments_.reset();
    replay_.comment(settles ? "the guide takes over for good" : "the guide takes over again");
}

// Frames until the stage shows a bad moment, or a while has passed; what the moment was.
// Some moments the child lets pass and waits for a later one: a fault may need a quiet
// spell first (a tool that finishes its run, then a touch). A new product is never let pass.
std::string Monkey::awaitMoment() {
    moments_->changed();
    for (int i = 0; i < kMomentWait && !failure_; ++i) {
        frame();
        if (harness_.layer() != layer_) return {};
        const std::string what = moments_->changed();
        if (what == MonkeyMoments::kArrowMoved || (!what.empty() && chance(0.6))) return what;
    }
    return {};
}

void Monkey::doubleTap() { doubleTapAt(target()); }

void Monkey::doubleTapAt(engine::Vec2 at) {
    const Finger finger{newFingerId(), MonkeyReplayLog::representable(at)};
    for (int i = 0; i < 2; ++i) {
        send(kBegin, {finger});
        frames(pick(2));
        send(kEnd, {finger});
        frames(i == 0 ? pick(3) : 1);
    }
}

// The right move made twice, fast: the product offered tapped twice, or the tool in hand
// brought onto its place and the place touched twice. While there is none (touch is
// off), a double tap on whatever catches the eye.
void Monkey::rightMoveTwice() {
    const GuideMove move = guide_->next();
    if (move.kind == GuideMove::Wait) {
        doubleTap();
        return;
    }
    if (move.kind == GuideMove::Treat) carry(move.from, move.to);
    doubleTapAt(move.to);
}

// A child racing ahead: the next right moves one after the other, with no pause between
// them, as long as the stage lets it make one (the product, the tool onto its place).
// Then it sometimes stands still and watches until nothing moves any more (a wipe or a
// stroke has run its course, the next step not yet begun) and taps again.
void Monkey::rush() {
    for (int moves = 2 + pick(2); moves > 0 && !failure_ && harness_.layer() == layer_; --moves) {
        const GuideMove move = guide_->next();
        replay_.comment("racing ahead: " + move.what);
        if (move.kind == GuideMove::Wait) break;
        if (move.kind == GuideMove::Treat) carry(move.from, move.to);
        tapAt(move.to);
    }
    if (!chance(0.7)) return;
    moments_->changed();
    for (int i = 0; i < kMomentWait && !failure_ && harness_.layer() == layer_; ++i) {
        frame();
        if (moments_->changed() != MonkeyMoments::kAllAtRest) continue;
        replay_.comment("still at last: a tap");
        doubleTap();
        return;
    }
}

// After mischief the guide must bring the stage to its end in a bounded game time.
void Monkey::checkHandover() {
    if (!guide_ || handoverAt_ < 0) return;
    const double since = harness_.engine().director().getTotalTime() - handoverAt_;
    if (since <= kFinishAfterMischief) return;
    fail(scene_ + " has no way forward: the guide took over after the mischief " + std::to_string(since) +
         " s ago and the stage is not over");
}

void Monkey::fail(std::string message) {
    if (failure_) return;
    failure_ = MonkeyFailure{.seed = config_.seed,
                             .event = events_,
                             .gameTime = static_cast<double>(frames_) * kFrameSeconds,
                             .scene = harness_.sceneName(),
                             .message = std::move(message)};
    replay_.comment("broken here: " + failure_->message);
}

// [SECTION] touches

void Monkey::tap() { tapAt(target()); }

void Monkey::tapAt(engine::Vec2 at) {
    const Finger finger{newFingerId(), MonkeyReplayLog::representable(at)};
    send(kBegin, {finger});
    frames(pick(4));
    Finger lifted = finger;
    if (chance(0.2)) lifted.at = lifted.at + engine::Vec2{between(-8, 8), between(-8, 8)};
    send(kEnd, {lifted});
    frames(1 + pick(2));
}

void Monkey::drag() {
    Finger finger{newFingerId(), target()};
    const engine::Vec2 from = finger.at;
    engine::Vec2 to = target();
    send(kBegin, {finger});
    frames(pick(2));
    const int steps = 3 + pick(13);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The first move brings what the finger carries to it; from the second on it moves with it.
        const bool secondMove = i == 2;
        const auto before = secondMove ? imageCentres() : Centres{};
        const engine::Vec2 last = finger.at;
        finger.at = from + (to - from) * t + engine::Vec2{between(-3, 3), between(-3, 3)};
        send(kMove, {finger});
        frames(secondMove ? 1 : chance(0.8) ? 1 : pick(3));
        if (secondMove && chance(0.6)) to = aimCarried(before, finger.at - last, finger.at, to);
    }
    finger.at = to;
    // Sometimes the finger rests on the target: the next touch begins there.
    send(chance(0.9) ? kEnd : kCancel, {finger});
    frames(1 + pick(2));
}

// One step of one finger: a new finger down, a finger that is down moves or lifts.
void Monkey::fingerStep() {
    if (down_.empty() || (down_.size() < 3 && chance(0.3))) {
        const Finger finger{newFingerId(), target()};
        down_.push_back(finger);
        send(kBegin, {finger});
    } else {
        const size_t which = static_cast<size_t>(pick(static_cast<int>(down_.size())));
        if (chance(0.6)) {
            down_[which].at = chance(0.5) ? target() : down_[which].at + engine::Vec2{between(-40, 40), between(-40, 40)};
            send(kMove, {down_[which]});
        } else {
            const Finger lifted = down_[which];
            down_.erase(down_.begin() + static_cast<long>(which));
            send(chance(0.9) ? kEnd : kCancel, {lifted});
        }
    }
    frames(pick(3));
}

// Several fingers in one event set: down together, moved together, lifted together.
void Monkey::multiTouch() {
    std::vector<Finger> fingers;
    const int count = 2 + pick(4);
    for (int i = 0; i < count; ++i) {
        fingers.push_back({newFingerId(), target()});
        down_.push_back(fingers.back());  // so the next id is free too
    }
    down_.resize(down_.size() - fingers.size());
    send(kBegin, fingers);
    frames(pick(2));
    for (int moves = pick(5); moves > 0; --moves) {
        for (Finger& f : fingers) f.at = f.at + engine::Vec2{between(-30, 30), between(-30, 30)};
        send(kMove, fingers);
        frames(1);
    }
    if (chance(0.3)) {
        // One finger lifts first, the others later.
        send(kEnd, {fingers.front()});
        frames(pick(2));
        fingers.erase(fingers.begin());
    }
    send(chance(0.9) ? kEnd : kCancel, fingers);
    frames(1 + pick(2));
}

// What a host may send after an interruption: moves and lifts of fingers that never
// went down, or a cancel of everything on the surface.
void Monkey::strayTouch() {
    if (chance(0.1)) {
        // An empty set, as a careless host may send it.
        replay_.comment("an empty touch set (count 0, no arrays) went to every touch entry here");
        zv_touches_begin(0, nullptr, nullptr, nullptr);
        zv_touches_move(0, nullptr, nullptr, nullptr);
        zv_touches_end(-1, nullptr, nullptr, nullptr);
        zv_touches_cancel(0, nullptr, nullptr, nullptr);
    } else if (!down_.empty() && chance(0.5)) {
        send(kCancel, down_);
        down_.clear();
    } else {
        const Finger ghost{100 + pick(5), target()};
        send(chance(0.5) ? kMove : kEnd, {ghost});
    }
    frames(pick(2));
}

void Monkey::send(int phase, const std::vector<Finger>& fingers) {
    std::vector<int> ids;
    std::vector<float> xs, ys;
    std::string note;
    for (const Finger& f : fingers) {
        const engine::Vec2 v = toSurface(f.at);
        ids.push_back(f.id);
        xs.push_back(v.x);
        ys.push_back(v.y);
        if (&f != &fingers.front()) {
            char more[64];
            std::snprintf(more, sizeof more, " %d (%.2f, %.2f)", f.id, static_cast<double>(f.at.x),
                          static_cast<double>(f.at.y));
            note += more;
        }
    }
    if (!note.empty()) note = "the same set also held fingers" + note;
    if (phase == kCancel) note = note.empty() ? "a cancel" : "a cancel; " + note;
    replay_.touch(frames_, replayKindOf(phase), fingers.front().at, note);
    const int n = static_cast<int>(ids.size());
    switch (phase) {
        case kBegin: zv_touches_begin(n, ids.data(), xs.data(), ys.data()); break;
        case kMove: zv_touches_move(n, ids.data(), xs.data(), ys.data()); break;
        case kEnd: zv_touches_end(n, ids.data(), xs.data(), ys.data()); break;
        default: zv_touches_cancel(n, ids.data(), xs.data(), ys.data()); break;
    }
}

// [SECTION] the rest of the host's inputs

void Monkey::back() {
    if (patience_ > 0) {
        wait();
        return;
    }
    replay_.event(frames_, {.kind = host::ReplayEventKind::Back});
    zv_key_back();
    frames(1 + pick(3));
}

// The app goes to the background for a while (no game time passes there: the
// frame loop stops) and comes back, usually with a new surface.
void Monkey::backgroundAndForeground() {
    replay_.event(frames_, {.kind = host::ReplayEventKind::Background});
    zv_on_pause();
    frames(1 + pick(20));
    if (chance(0.1)) back();  // a key pressed while away
    replay_.event(frames_, {.kind = host::ReplayEventKind::Foreground});
    zv_on_resume();
    if (chance(0.7)) surface();
    frames(1 + pick(3));
}

void Monkey::foregroundAlone() {
    replay_.event(frames_, {.kind = host::ReplayEventKind::Foreground}, "without a background before it");
    zv_on_resume();
    frames(1);
}

void Monkey::surface() {
    static constexpr std::array<std::array<int, 2>, 4> kSizes{{{1024, 768}, {2048, 1536}, {800, 600}, {1, 1}}};
    std::array<int, 2> size = kSizes[static_cast<size_t>(pick(static_cast<int>(kSizes.size())))];
    if (chance(0.3)) size = {1 + pick(4096), 1 + pick(4096)};
    replay_.event(frames_, {.kind = host::ReplayEventKind::Surface, .width = size[0], .height = size[1]});
    zv_on_surface_created(size[0], size[1]);
    frames(pick(2));
}

void Monkey::hostCallback() {
    switch (pick(3)) {
        case 0:
            replay_.event(frames_, {.kind = host::ReplayEventKind::Host, .name = "isAdColonyAdAvailable"});
            zv_isAdColonyAdAvailable();
            break;
        case 1:
            replay_.event(frames_, {.kind = host::ReplayEventKind::Host, .name = "AdColonyVideoShown"});
            zv_AdColonyVideoShown();
            break;
        default:
            replay_.event(frames_, {.kind = host::ReplayEventKind::Host, .name = "saveShareCallback"});
            zv_saveShareCallback();
            break;
    }
    frames(pick(3));
}

void Monkey::scaleMyView() {
    const std::string text = scaleText();
    const bool null = chance(0.03);
    replay_.scaleMyView(frames_, null ? nullptr : text.c_str());
    zv_ScaleMyView(null ? nullptr : text.c_str());
    frames(pick(3));
}

// Mostly a moment, sometimes long enough for every timer of a screen to run.
void Monkey::wait() {
    const int roll = pick(100);
    if (roll < 70) frames(1 + pick(10));
    else if (roll < 95) frames(10 + pick(80));
    else frames(90 + pick(240));
}

// [SECTION] moving between scenes

bool Monkey::inStage() const { return !isShellScreen(scene_); }

// By the stage's menu button or the back key, as a child who has had enough.
void Monkey::leaveStage() {
    const engine::Scene* scene = harness_.engine().director().getRunningScene();
    const engine::Node* menu = scene && chance(0.5) ? findMenuButton(*scene) : nullptr;
    if (menu) {
        tapAt(harness_.centreOf(*menu));
        return;
    }
    replay_.event(frames_, {.kind = host::ReplayEventKind::Back}, "leaving the stage");
    zv_key_back();
    frames(1 + pick(3));
}

// The story played least so far (the first of them in the buttons' order).
void Monkey::chooseStory() {
    const game::StoryDef* least = nullptr;
    for (const game::StoryDef& story : game::stories()) {
        if (!least || storyVisits_[story.firstStage] < storyVisits_[least->firstStage]) least = &story;
    }
    const engine::Node* button = least ? harness_.findByImage(least->button.image) : nullptr;
    if (button) tapAt(harness_.centreOf(*button));
    else tap();
}

// [SECTION] the clock and the checks

void Monkey::frames(int count) {
    for (int i = 0; i < count && !failure_; ++i) frame();
}

void Monkey::frame() {
    harness_.frame();
    ++frames_;
    // Between stretches the child still notices when the arrow moves on.
    if (moments_ && burstsLeft_ == 0 && moments_->changed() == MonkeyMoments::kArrowMoved) movedOn_ = true;
    const std::string scene = harness_.sceneName();
    seen(scene);
    ++sceneFrames_[scene];
    if (config_.checkEveryFrame) checkNow();
}

void Monkey::seen(const std::string& scene) {
    if (!firstEvents_.emplace(scene, events_).second) return;
    scenesSeen_.push_back(scene);
    sceneFrames_.emplace(scene, 0);
}

void Monkey::checkNow() {
    if (failure_) return;
    std::string problem = invariants_.check();
    if (!problem.empty()) fail(std::move(problem));
}

// [SECTION] where to touch

engine::Vec2 Monkey::target() {
    const int roll = pick(100);
    const engine::Vec2 p = roll < 70 ? nearNode() : roll < 96 ? anywhere() : wild();
    return MonkeyReplayLog::representable(guide_ ? clearOfMenu(p) : p);
}

// A child following the hint touches no menu button, not even by chance.
engine::Vec2 Monkey::clearOfMenu(engine::Vec2 p) {
    const engine::Scene* scene = harness_.engine().director().getRunningScene();
    const engine::Node* menu = scene ? findMenuButton(*scene) : nullptr;
    if (!menu) return p;
    const engine::Rect box = harness_.worldBox(*menu);
    const engine::Rect around{box.x - 10, box.y - 10, box.width + 20, box.height + 20};
    return around.containsPoint(p) ? engine::Vec2{p.x, box.y - 20} : p;
}

// Near the centre of a sprite or menu item on the screen, where a child aims.
engine::Vec2 Monkey::nearNode() {
    std::vector<engine::Rect> boxes;
    if (engine::Scene* scene = harness_.engine().director().getRunningScene()) {
        collectTargets(*scene, patience_ > 0, boxes);
    }
    if (boxes.empty()) return anywhere();
    const engine::Rect& box = boxes[static_cast<size_t>(pick(static_cast<int>(boxes.size())))];
    std::normal_distribution<float> noise(0.0f, 0.2f);
    const float x = box.midX() + box.width * noise(rng_);
    const float y = box.midY() + box.height * noise(rng_);
    return {std::clamp(x, 0.0f, kDesignWidth), std::clamp(y, 0.0f, kDesignHeight)};
}

engine::Vec2 Monkey::anywhere() {
    // An absorbed child keeps away from the corner where the stages' menu buttons are.
    const float top = patience_ > 0 ? kDesignHeight - 120.0f : kDesignHeight;
    return {between(0, kDesignWidth), between(0, top)};
}

// Off the window, as a mouse dragged out of it gives.
engine::Vec2 Monkey::wild() { return {between(-3000, 4000), between(-3000, 4000)}; }

std::string Monkey::scaleText() {
    static constexpr std::array<const char*, 16> kOdd{
        "",         " ",           "+",          "-",     "90 ",         " 90",       "\t90",  "+90",
        "-90",      "2147483647",  "-2147483648", "2147483648", "-2147483649", "99999999999999999999", "0x5A", "9e1"};
    switch (pick(6)) {
        case 0: return std::to_string(80 + pick(21));  // what a banner host sends
        case 1: return std::to_string(pick(201) - 50);
        case 2: return kOdd[static_cast<size_t>(pick(static_cast<int>(kOdd.size())))];
        case 3: {  // any bytes but NUL
            std::string junk;
            for (int n = pick(24); n > 0; --n) junk += static_cast<char>(1 + pick(255));
            return junk;
        }
        case 4: {  // digits with blanks and signs around them
            std::string text = std::string(static_cast<size_t>(pick(3)), ' ') + (chance(0.5) ? "+" : "-");
            for (int n = 1 + pick(12); n > 0; --n) text += static_cast<char>('0' + pick(10));
            return chance(0.3) ? text + " " : text;
        }
        default: {  // a long run of one digit, now and then longer than any line
            const size_t length = chance(0.05) ? 5000 : static_cast<size_t>(1 + pick(40));
            return std::string(length, static_cast<char>('0' + pick(10)));
        }
    }
}

// Half the time a child gets absorbed in a new screen: for a while it presses no
// back key and no menu button. In a stage it always is, for a stay of its own, or,
// in a facial stage, sometimes for as long as it follows the hint. A facial stage
// left for a scene other than story selection was played to its end, and that
// scene is the story's next.
void Monkey::noticeScene() {
    // A new layer may be made where the last one lay in memory: the scene's name tells them apart.
    const engine::Node* layer = harness_.layer();
    const std::string now = harness_.sceneName();
    if (layer == layer_ && now == scene_) return;
    layer_ = layer;
    const auto isFirstStage = [this](const std::string& scene) {
        const game::StoryDef* story = game::storyOfStage(scene);
        return story && scene == story->firstStage;
    };
    if (isFirstStage(scene_) && now != scene_ && !isShellScreen(now)) {
        nextStage_[scene_] = now;
        if (guide_ && handoverAt_ >= 0) ++finishedAfterMischief_[scene_];
    }
    if (isFirstStage(now)) ++storyVisits_[now];
    scene_ = now;
    guide_.reset();
    moments_.reset();
    burstsLeft_ = 0;
    movedOn_ = false;
    handoverAt_ = -1.0;
    const auto stay = [this](long least, double more) {
        return least + static_cast<long>(std::exponential_distribution<double>(1.0 / more)(rng_));
    };
    const bool guidable = isFirstStage(now) && guideStageFor(now);
    if (guidable && (!nextStage_.count(now) || chance(config_.guideAgainChance))) startGuide();
    else if (isFirstStage(now)) patience_ = stay(kFacialStay, kFacialStayMore);
    else if (inStage()) patience_ = config_.facialOnly ? 0 : stay(kStageStay, kStageStayMore);
    else patience_ = chance(0.5) ? stay(500, 4000) : 0;
}

// The centre of every picture in the running scene, hidden ones too (a tool's tip
// is hidden), in tree order so that the same seed picks the same way whatever the
// addresses; the node pointers are only compared, never followed.
Monkey::Centres Monkey::imageCentres() const {
    Centres centres;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (imageOf(node)) centres.emplace_back(&node, harness_.centreOf(node));
        for (const auto& child : node.getChildren()) visit(*child);
    };
    if (engine::Scene* scene = harness_.engine().director().getRunningScene()) visit(*scene);
    return centres;
}

// A child with a tool in hand aims with its business end: when something moved
// with the finger (a tool, its tip), the drag ends where that thing lands on `to`.
engine::Vec2 Monkey::aimCarried(const Centres& before, engine::Vec2 moved, engine::Vec2 finger, engine::Vec2 to) {
    if (std::fabs(moved.x) + std::fabs(moved.y) < 1.0f) return to;
    std::map<const engine::Node*, engine::Vec2> was;  // for lookup only
    for (const auto& [node, centre] : before) was.emplace(node, centre);
    std::vector<engine::Vec2> offsets;
    std::vector<engine::Vec2> still;  // what stayed put on the window, hidden pictures too
    for (const auto& [node, now] : imageCentres()) {
        const auto it = was.find(node);
        if (it == was.end()) continue;
        const engine::Vec2 step = now - it->second;
        if (std::fabs(step.x - moved.x) < 0.5f && std::fabs(step.y - moved.y) < 0.5f) offsets.push_back(now - finger);
        else if (now.x >= 0 && now.x <= kDesignWidth && now.y >= 0 && now.y <= kDesignHeight) still.push_back(now);
    }
    if (offsets.empty()) return to;
    const engine::Vec2 offset = offsets[static_cast<size_t>(pick(static_cast<int>(offsets.size())))];
    // A tool is meant for a place: often the child brings it onto one, seen or not
    // (the face regions a cream is for are hidden until they are treated).
    if (!still.empty() && chance(0.5)) to = still[static_cast<size_t>(pick(static_cast<int>(still.size())))];
    return MonkeyReplayLog::representable(to - offset);
}

// A finger id no finger on the surface has.
int Monkey::newFingerId() const {
    int id = 0;
    while (std::any_of(down_.begin(), down_.end(), [id](const Finger& f) { return f.id == id; })) ++id;
    return id;
}

}  // namespace testing_support
