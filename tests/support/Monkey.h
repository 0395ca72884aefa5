#pragma once
// A seeded random player: a child who taps, drags, presses back with several
// fingers, and a host that sends the app to the background and calls back with
// any text. It drives the game only through the C entries of GameModule.h, on the
// virtual clock (zv_frame of 1/60 s), and checks the invariants after every frame.
// The same seed plays the same game: nothing reads the wall clock.
//
// It visits every scene of every story the build carries: on story selection it
// mostly takes the story it has played least (the stories come from the game's
// own table), it stays in a stage for a while, then leaves by the menu button or
// the back key. On some visits to a facial stage it is a child who follows the
// hint (MonkeyGuide), still with stray taps, waits and host calls in between, and
// without back key or menu button until the stage is over. A facial stage played
// to its end leads to the story's next stage, which the monkey learns from the
// game (dressupStages()) and plays at random.
//
// On some guided visits the child loses patience now and then: a stretch of stray
// taps, fast double taps and drags, each at the worst moment it can find (touch
// just off or back, the arrow just moved on, a wipe, stroke or slide-in just begun
// or ended, sometimes a little into it). Then the guide takes over again, and the
// stage must be over within a bounded game time: from any state a child can reach,
// the stage can still be finished.

#include "MonkeyGuide.h"
#include "MonkeyInvariants.h"
#include "MonkeyMoments.h"
#include "MonkeyReplayLog.h"

#include <engine/Geometry.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine { class Node; }

namespace testing_support {

class GameHarness;

struct MonkeyConfig {
    std::uint64_t seed = 1;
    // Replay file written as the monkey plays (empty: none). Kept line by line,
    // so a crash leaves everything up to it.
    std::string replayPath{};
    // Invariants checked after every frame; off, only after every event (faster soaks).
    bool checkEveryFrame = true;
    // The chance that a facial stage already played to its end is followed by the hint
    // again on a visit, and that a guided visit has stretches of mischief in it.
    double guideAgainChance = 0.25;
    double mischiefChance = 0.5;
    // On such a visit, the chance per event that a stretch of mischief begins.
    double stretchChance = 0.02;
    // A child who cares only for the facial stages leaves every other stage at once.
    bool facialOnly = false;
};

// What broke, and when.
struct MonkeyFailure {
    std::uint64_t seed = 0;
    long event = 0;
    double gameTime = 0.0;
    std::string scene{};
    std::string message{};
};

class Monkey {
public:
    // Plays on the harness's running game; the harness must outlive the monkey.
    Monkey(GameHarness& harness, MonkeyConfig config);

    // Plays `count` more events; stops at the first broken invariant and returns it.
    std::optional<MonkeyFailure> play(long count);

    // Events played and frames run so far.
    long events() const { return events_; }
    long frames() const { return frames_; }
    // Frames spent in each scene (the running layer's class), for coverage.
    const std::map<std::string, long>& sceneFrames() const { return sceneFrames_; }
    // Scenes in the order the monkey first saw them, and the event it first saw each in.
    const std::vector<std::string>& scenesSeen() const { return scenesSeen_; }
    const std::map<std::string, long>& firstEvents() const { return firstEvents_; }
    // The stage each story's first stage led to when it was played to its end.
    const std::map<std::string, std::string>& dressupStages() const { return nextStage_; }
    // Visits of a facial stage played with the guide, and those it gave up on (the stage
    // never ended within the guided stay).
    long guidedVisits() const { return guidedVisits_; }
    long guidesGivenUp() const { return guidesGivenUp_; }
    // Stretches of mischief played, and by facial stage the guided visits that ended after
    // one (the guide took over again and reached the next stage).
    long mischiefStretches() const { return mischiefStretches_; }
    const std::map<std::string, long>& finishedAfterMischief() const { return finishedAfterMischief_; }
    // Where the replay goes (empty: none).
    const std::string& replayPath() const { return replay_.path(); }

private:
    struct Finger {
        int id;
        engine::Vec2 at;
    };

    struct Weight;
    void playOne();
    void playOneOf(const Weight* weights, std::size_t count);
    // [SECTION] following the hint
    void startGuide();
    void followGuide();
    void carry(engine::Vec2 from, engine::Vec2 to);
    // [SECTION] mischief at the worst moments
    bool startsMischief();
    void mischief();
    std::string awaitMoment();
    void doubleTap();
    void doubleTapAt(engine::Vec2 at);
    void rightMoveTwice();
    void rush();
    void checkHandover();
    void fail(std::string message);
    // [SECTION] touches
    void tap();
    void tapAt(engine::Vec2 at);
    void drag();
    void fingerStep();
    void multiTouch();
    void strayTouch();
    void send(int phase, const std::vector<Finger>& fingers);
    // [SECTION] the rest of the host's inputs
    void back();
    void backgroundAndForeground();
    void foregroundAlone();
    void surface();
    void hostCallback();
    void scaleMyView();
    void wait();
    // [SECTION] moving between scenes
    void leaveStage();
    void chooseStory();
    bool inStage() const;
    // [SECTION] the clock and the checks
    void frames(int count);
    void frame();
    void seen(const std::string& scene);
    void checkNow();
    // [SECTION] where to touch
    engine::Vec2 target();
    engine::Vec2 nearNode();
    engine::Vec2 anywhere();
    engine::Vec2 wild();
    engine::Vec2 clearOfMenu(engine::Vec2 p);
    std::string scaleText();
    void noticeScene();
    using Centres = std::vector<std::pair<const engine::Node*, engine::Vec2>>;
    Centres imageCentres() const;
    engine::Vec2 aimCarried(const Centres& before, engine::Vec2 moved, engine::Vec2 finger, engine::Vec2 to);
    int newFingerId() const;

    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    GameHarness& harness_;
    MonkeyConfig config_;
    std::mt19937_64 rng_;
    MonkeyInvariants invariants_;
    MonkeyReplayLog replay_;
    std::vector<Finger> down_;  // fingers on the surface now
    const engine::Node* layer_ = nullptr;  // the screen the patience below is for
    long patience_ = 0;                    // events left before it may leave that screen
    std::optional<MonkeyFailure> failure_;
    long events_ = 0;
    long frames_ = 0;
    std::map<std::string, long> sceneFrames_;
    std::vector<std::string> scenesSeen_;
    std::map<std::string, long> firstEvents_;
    std::map<std::string, long> storyVisits_;  // visits of each story's first stage
    std::map<std::string, std::string> nextStage_;
    std::string scene_;  // the scene noticeScene saw last
    std::optional<MonkeyGuide> guide_;  // set while the child follows the hint
    long guidedVisits_ = 0;
    long guidesGivenUp_ = 0;
    // Mischief: whether this guided visit has any, the bursts left in the stretch now
    // played, and the game time at which the guide last took over after one (or -1).
    std::optional<MonkeyMoments> moments_;
    int burstsLeft_ = 0;
    bool movedOn_ = false;     // the arrow moved on since the last event (between stretches)
    std::string firstMoment_;  // the moment the stretch began at, for its first burst
    double handoverAt_ = -1.0;
    long mischiefStretches_ = 0;
    std::map<std::string, long> finishedAfterMischief_;
};

}  // namespace testing_support
