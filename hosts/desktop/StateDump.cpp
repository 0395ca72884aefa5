// Sections: numbers | scene | services | nodes | file

#include "StateDump.h"

#include "game/app/Globals.h"
#include "game/app/SceneSupport.h"

#include <engine/Context.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Menu.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <new>

namespace desktop {

using json = nlohmann::ordered_json;

// [SECTION] numbers
double StateDump::number(float value) {
    // The longest float text, such as -1.17549435e-38, takes 15 characters, so 32 leave ample
    // room. to_chars writes no terminator, hence the one byte held back for the zero that strtod
    // needs.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    // Parsed as a double on purpose: widening 0.9f directly would print as 0.8999999761581421,
    // while its text "0.9" reads back as the double 0.9.
    return std::strtod(text, nullptr);
}

namespace {

// [SECTION] scene
void addScene(json& out, engine::Director& director) {
    const engine::Scene* scene = director.getRunningScene();
    // The layer gives the scene its name in the dump and holds the input switches. Without one the
    // name is null and both switches are false, as the && stops before the null pointer is used.
    const engine::Layer* layer = game::layerOf(scene);
    out["scene"] = layer ? json(layer->className()) : json(nullptr);
    out["transition"] = director.isTransitioning();
    out["touchEnabled"] = layer && layer->isTouchEnabled();
    out["backKeyEnabled"] = layer && layer->isKeypadEnabled();
}

// [SECTION] services
// The store's keys are unique and sorted already: appended as they come, without the
// ordered object's search for each key, which made a large store take quadratic time.
json settingsJson(const engine::Settings& settings) {
    // Must start as an object: get_ref throws when the value holds another type, and a default
    // json is null.
    json out = json::object();
    json::object_t& members = out.get_ref<json::object_t&>();
    members.reserve(settings.entries().size());
    for (const auto& [key, value] : settings.entries()) {
        // A setting is a bool or a float here. std::get throws on any other alternative, so a new
        // setting type needs its own branch.
        if (const bool* b = std::get_if<bool>(&value)) members.emplace_back(key, *b);
        else members.emplace_back(key, StateDump::number(std::get<float>(value)));
    }
    return out;
}

json audioJson(const engine::Audio& audio) {
    // Each inner pair starts with a string, which makes the library build an object from the list
    // rather than an array. An empty music name is written as null.
    return {{"music", audio.musicFile().empty() ? json(nullptr) : json(audio.musicFile())},
            {"musicLooping", audio.musicLooping()},
            {"musicVolume", StateDump::number(audio.getBackgroundMusicVolume())},
            {"effectsVolume", StateDump::number(audio.getEffectsVolume())},
            {"effects", audio.effectsPlayed()}};
}

json hostCallsJson(const std::vector<HostCall>& calls) {
    json out = json::array();
    for (const HostCall& call : calls) {
        // Four key-value pairs make one object per call, appended in the order of the calls.
        out.push_back({{"class", call.hostClass}, {"method", call.method}, {"signature", call.signature},
                       {"args", call.args}});
    }
    return out;
}

json logJson(const engine::Log& log) {
    json out = json::array();
    // The text alone goes into the dump; a line's tag is left out.
    for (const engine::LogLine& line : log.lines()) out.push_back(line.text);
    return out;
}

// [SECTION] nodes
json imageOf(const engine::Node& node) {
    // The menu item is tried before the sprite, so a node that is both reports its menu item's
    // image. An empty file name and a node of any other type both give null.
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) {
        return item->imageFile().empty() ? json(nullptr) : json(item->imageFile());
    }
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        return sprite->imageFile().empty() ? json(nullptr) : json(sprite->imageFile());
    }
    return nullptr;
}

// The content rect through the node's whole transform, in design space.
json designBox(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    // The rect starts at the node's own origin and the transform places it. The result holds two
    // corners, not a size: a 100 by 50 node whose transform only shifts it by (10, 20) gives [10,
    // 20, 110, 70].
    const engine::Rect box = node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    return json::array({StateDump::number(box.minX()), StateDump::number(box.minY()), StateDump::number(box.maxX()),
                        StateDump::number(box.maxY())});
}

}  // namespace

// Walks the tree depth first, one call per node, so the recursion goes as deep as the tree. Keys
// appear in the order written here, because ordered_json keeps insertion order; reordering them
// changes the text of a dump.
json StateDump::node(const engine::Node& node) {
    json out = {{"type", node.nodeType()},
                {"image", imageOf(node)},
                {"x", number(node.getPosition().x)},
                {"y", number(node.getPosition().y)},
                {"anchorX", number(node.getAnchorPoint().x)},
                {"anchorY", number(node.getAnchorPoint().y)},
                {"scaleX", number(node.getScaleX())},
                {"scaleY", number(node.getScaleY())},
                {"rotation", number(node.getRotation())},
                {"visible", node.isVisible()},
                {"z", node.getZOrder()},
                {"tag", node.getTag()},
                {"box", designBox(node)}};
    // Written for menu items alone: a missing "enabled" means the node is not one, not that it is
    // disabled.
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(&node)) out["enabled"] = item->isEnabled();
    json children = json::array();
    // The parameter hides the method's name inside this body, so the recursive call has to be
    // qualified.
    for (const auto& child : node.getChildren()) children.push_back(StateDump::node(*child));
    // Present for a leaf too, as an empty array, so a reader can loop over it without a check.
    out["children"] = std::move(children);
    return out;
}

// Builds the dump section by section from the engine's services; the order of the assignments is
// the order of the keys in the text. The caller passes in what the engine does not hold: the host
// calls, the refused count and the clock.
json StateDump::capture(engine::Context& engine, const std::vector<HostCall>& hostCalls,
                       unsigned long refusedHostCalls, double time) {
    json out = json::object();
    out["time"] = time;
    addScene(out, engine.director());
    out["globals"] = {{"check", game::check}, {"ScalePixels", number(game::ScalePixels)}};
    out["settings"] = settingsJson(engine.settings());
    out["audio"] = audioJson(engine.audio());
    out["hostCalls"] = hostCallsJson(hostCalls);
    out["hostCallsRefused"] = refusedHostCalls;
    out["log"] = logJson(engine.log());
    const engine::Scene* scene = engine.director().getRunningScene();
    // Without a running scene the root is null, and the rest of the dump is still filled in.
    out["root"] = scene ? node(*scene) : json(nullptr);
    return out;
}

// [SECTION] file
// Written whole to a temporary file and renamed into place, as pictures are: a kill
// or a full disk never leaves a torn dump where a good one was.
bool StateDump::write(const json& dump, const std::string& path, std::string& error) {
    std::string why;
    try {
        // The replace handler turns invalid UTF-8, in a log line for instance, into the
        // replacement character; the default handler would throw and lose the whole dump.
        if (engine::writeWholeFile(path, dump.dump(2, ' ', false, json::error_handler_t::replace) + '\n', why)) return true;
    } catch (const std::bad_alloc&) {
        // The whole text is built in memory before it is written, so a large tree can run out
        // here. That becomes an ordinary failed write with a reason.
        why = "out of memory";
    }
    error = "cannot write dump '" + path + "': " + why;
    return false;
}

}  // namespace desktop
