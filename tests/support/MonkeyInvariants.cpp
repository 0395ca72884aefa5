/*
 * Runs a set of checks over the live game and turns the first broken rule into a text, an empty
 * text meaning that all hold. The scene comes first, then the settings file, then the recorded
 * host calls, and a failure ends the round there. Some rules span frames, so the object keeps
 * start times, the layer they belong to and the last accepted settings text between calls. It
 * therefore has to be called regularly on one instance: a time limit is noticed only at a call
 * made after it has passed.
 */
#include "MonkeyInvariants.h"

#include "GameHarness.h"

#include "game/app/Stories.h"

#include <engine/Context.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/TemporaryFiles.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace testing_support {

namespace {

constexpr std::array<std::string_view, 4> kHostClasses{ZV_HOST_MAIN_ACTIVITY, ZV_HOST_ENGINE_ACTIVITY,
                                                       ZV_HOST_SHARE_BRIDGE, ZV_HOST_ANALYTICS};

// Sized by template so that the four host classes and the three shell screens share one lookup;
// names must match whole, case included.
template <size_t N>
bool known(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

// Far deeper than any screen: a loop in the tree would otherwise hang the walk.
constexpr int kMaxDepth = 64;

struct TreeWalk {
    size_t nodes = 0;
    size_t actions = 0;
    std::string problem;
};

void walk(const engine::Node& node, int depth, TreeWalk& out) {
    // The first problem stops the walk: calls still open on the way back up return here at once,
    // so the text is not overwritten.
    if (!out.problem.empty()) return;
    // The root is depth 0, so a node at depth 64 still passes and one at 65 is reported.
    if (depth > kMaxDepth) {
        out.problem = "the node tree is deeper than 64 (a loop?)";
        return;
    }
    ++out.nodes;
    out.actions += node.getNumberOfRunningActions();
    if (!node.isRunning()) {
        out.problem = std::string("a ") + node.className() + " in the running scene is not running";
        return;
    }
    for (const auto& child : node.getChildren()) {
        if (!child) {
            out.problem = std::string("a ") + node.className() + " holds a null child";
            return;
        }
        // Tested before going down, so a node also listed under a second holder is reported there
        // rather than counted twice.
        if (child->getParent() != &node) {
            out.problem = std::string("a ") + child->className() + "'s parent is not the " + node.className() +
                          " that holds it";
            return;
        }
        walk(*child, depth + 1, out);
    }
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", s);
    return text;
}

}  // namespace

MonkeyInvariants::MonkeyInvariants(GameHarness& harness) : harness_(harness) {}

std::string MonkeyInvariants::check() {
    for (auto part : {&MonkeyInvariants::checkScene, &MonkeyInvariants::checkSettings,
                      &MonkeyInvariants::checkHostCalls}) {
        if (std::string problem = (this->*part)(); !problem.empty()) return problem;
    }
    return {};
}

std::string MonkeyInvariants::checkScene() {
    engine::Director& director = harness_.engine().director();
    engine::Scene* scene = director.getRunningScene();
    if (!scene) return "no scene runs";
    // Exactly one child also makes the front() below valid.
    if (scene->getChildren().size() != 1) {
        return "the running scene holds " + std::to_string(scene->getChildren().size()) + " children, not one layer";
    }
    auto* layer = dynamic_cast<engine::Layer*>(scene->getChildren().front().get());
    if (!layer) return "the running scene's child is not a layer";
    if (!known(kShellScreens, layer->className()) && !game::storyOfStage(layer->className())) return std::string("unknown screen '") + layer->className() + "'";

    const double now = director.getTotalTime();
    // -1 means no fade is being timed. A fade first seen at 10.0 passes at 11.5 and is reported at
    // 11.6, as the limit itself is allowed.
    if (!director.isTransitioning()) fadeSince_ = -1.0;
    else if (fadeSince_ < 0) fadeSince_ = now;
    else if (now - fadeSince_ > kFadeLimit) return "a fade has lasted " + seconds(now - fadeSince_);

    if (std::string problem = checkSwitches(*layer); !problem.empty()) return problem;
    return checkTree(*scene);
}

std::string MonkeyInvariants::checkSwitches(engine::Layer& layer) {
    const double now = harness_.engine().director().getTotalTime();
    // A new layer restarts both clocks, so it does not inherit the time its predecessor spent with
    // touch off.
    if (&layer != layer_) {
        layer_ = &layer;
        layerSince_ = now;
        touchOffSince_ = -1.0;
    }
    // A layer that is being replaced may keep its touch and back key off.
    if (harness_.engine().director().hasPendingScene()) return {};
    if (layer.isTouchEnabled()) touchOffSince_ = -1.0;
    else if (touchOffSince_ < 0) touchOffSince_ = now;
    else if (now - touchOffSince_ > kTouchOffLimit) {
        return std::string(layer.className()) + "'s touch has been off for " + seconds(now - touchOffSince_);
    }
    // Counted from the first check that saw this layer, not from its construction.
    if (!layer.isKeypadEnabled() && now - layerSince_ > kBackKeyLimit) {
        return std::string(layer.className()) + "'s back key is still off " + seconds(now - layerSince_) +
               " after it started";
    }
    return {};
}

std::string MonkeyInvariants::checkTree(const engine::Node& scene) {
    TreeWalk tree;
    walk(scene, 0, tree);
    if (!tree.problem.empty()) return tree.problem;
    // During a fade the outgoing scene still holds its (paused) actions, and a
    // scene waiting to come in already holds its own.
    const engine::Director& director = harness_.engine().director();
    if (director.isTransitioning() || director.hasPendingScene()) return {};
    // The engine's total covers actions on nodes outside the tree too. With 5 in total and 4 found
    // by the walk, one belongs to a node the scene does not hold.
    const size_t total = harness_.engine().actions().totalActions();
    if (total != tree.actions) {
        return std::to_string(total) + " actions run, but the nodes of the running scene hold " +
               std::to_string(tree.actions) + " (an action outlived its node?)";
    }
    return {};
}

std::string MonkeyInvariants::checkSettings() {
    engine::Settings& store = harness_.engine().settings();
    const std::string& path = store.path();
    // Comes before the existence test, so a leftover is reported even when there is no settings
    // file yet.
    if (engine::hasTemporaries(path)) return "the settings flush left a temporary file of " + path + " behind";
    if (!std::filesystem::exists(path)) return {};
    std::string text = readFile(path);
    // Text that already passed is not parsed again, which keeps a check on every frame cheap.
    if (text == lastSettingsText_) return {};
    std::map<std::string, engine::Settings::Value> parsed;
    if (!engine::Settings::parse(text, parsed)) return "the settings file does not parse:\n" + text;
    if (parsed != store.entries()) return "the settings file does not hold what the store holds:\n" + text;
    // Remembered only after both tests pass, so a bad file is examined again at the next call.
    lastSettingsText_ = std::move(text);
    return {};
}

std::string MonkeyInvariants::checkHostCalls() {
    FakeHost& host = harness_.host();
    for (const RecordedHostCall& call : host.calls()) {
        if (!known(kHostClasses, call.hostClass)) return "the module called the unknown host class '" + call.hostClass + "'";
    }
    // Checked once: the record would otherwise grow for the whole run.
    host.clear();
    return {};
}

}  // namespace testing_support
