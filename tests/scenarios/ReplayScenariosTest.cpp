// Runs every tests/scenarios/*.replay headless, in-process, through the desktop
// host's replay runner, and checks the replay's `#expect JSON-POINTER JSON-VALUE`
// comment lines against the final state dump. Numbers match within 1e-4.
// A pointer may start at a node of the running scene found by what it shows,
// `node(image=NAME)/x`, or by its tag, `node(tag=N)/visible`: the first such node
// of the tree in drawing order (`node(image=NAME@2)` the second), so a sprite added
// to a scene does not move the expectation to another node.
// Screenshots and the final dump of each replay stay in
// <build>/tests/scenarios/output/<replay name>/ for anyone to look at.

#include "ReplayParser.h"
#include "ReplayRunner.h"
#include "support/ScenarioReplays.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value stays raw text here and is parsed in the test body, so bad JSON is reported with its
// 1-based line in the replay.
struct Expectation {
    int line;
    std::string pointer;
    std::string valueText;
};

std::vector<Expectation> expectations(const std::string& text) {
    std::vector<Expectation> found;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t start = line.find_first_not_of(" \t");
        // The eight characters include the space after the word, so `#expected /x 1` is skipped,
        // while an indented `#expect /x 1` counts.
        if (start == std::string::npos || line.compare(start, 8, "#expect ") != 0) continue;
        std::istringstream words(line.substr(start + 8));
        Expectation e{number, {}, {}};
        // The pointer ends at the first whitespace, so a node selector cannot hold a space.
        // `#expect /score 12` gives the pointer `/score` and the text ` 12`, whose leading space
        // the JSON parser ignores.
        words >> e.pointer;
        std::getline(words, e.valueText);
        found.push_back(e);
    }
    return found;
}

bool matches(const json& actual, const json& expected) {
    // Numbers come before the type check because 3 and 3.0 are different JSON types and would be
    // refused there.
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), b = expected.get<double>();
        // The tolerance is absolute up to magnitude 1 and relative above it: around 1024 it is
        // about 0.1, so 1024.1 matches 1024 and 1024.2 does not.
        return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b)});
    }
    // Equal sizes keep the array index below in range. For objects, equal sizes plus finding every
    // expected key mean that an extra key in the dump fails too.
    if (actual.type() != expected.type() || actual.size() != expected.size()) return false;
    if (actual.is_array()) {
        for (size_t i = 0; i < actual.size(); ++i) {
            if (!matches(actual[i], expected[i])) return false;
        }
        return true;
    }
    if (actual.is_object()) {
        // Looking members up by key ignores their order, which ordered_json's own == would
        // compare, and gives nested numbers the tolerance.
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) || !matches(actual[key], value)) return false;
        }
        return true;
    }
    return actual == expected;
}

// One node of the dump's tree, in pre-order (a node before its children).
void collectNodes(const json& node, std::vector<const json*>& out) {
    // The pointers lead into the dump itself, so it must outlive the list.
    out.push_back(&node);
    if (node.contains("children"))
        for (const json& child : node["children"]) collectNodes(child, out);
}

// The value a pointer names: a plain JSON pointer, or `node(KEY=VALUE[@N])/rest`.
// Throws (json::exception or std::out_of_range) when there is no such value.
json resolve(const json& state, const std::string& pointer) {
    static const std::string kNode = "node(";
    if (pointer.rfind(kNode, 0) != 0) return state.at(json::json_pointer(pointer));
    const size_t close = pointer.find(')');
    const size_t equals = pointer.find('=');
    if (close == std::string::npos || equals == std::string::npos || equals > close)
        throw std::out_of_range("a node selector reads node(image=NAME) or node(tag=N)");
    const std::string key = pointer.substr(kNode.size(), equals - kNode.size());
    std::string value = pointer.substr(equals + 1, close - equals - 1);
    int nth = 1;
    // The last '@' starts the count: `tree.png@2` becomes the value `tree.png` with nth 2. A count
    // that is not a number makes std::stoi throw, which the test reports like a missing value.
    if (const size_t at = value.rfind('@'); at != std::string::npos) {
        nth = std::stoi(value.substr(at + 1));
        value = value.substr(0, at);
    }
    std::vector<const json*> nodes;
    collectNodes(state.at("root"), nodes);
    for (const json* node : nodes) {
        // A tag is compared as JSON text, so tag 7 matches `7`; a node without one yields `null`,
        // which equals no number.
        const bool match = key == "tag" ? node->value("tag", json()).dump() == value
                                        : node->contains(key) && (*node)[key].is_string() && (*node)[key] == value;
        // The count drops only on a match: with nth 2 the first match leaves 1 and the second
        // reaches 0 and returns. What follows the ')' is an ordinary JSON pointer relative to that
        // node, and an empty one names the whole node.
        if (match && --nth == 0) return node->at(json::json_pointer(pointer.substr(close + 1)));
    }
    throw std::out_of_range("no node with " + key + " " + value);
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    // Googletest names allow only letters, digits and underscores. Replay files must still differ
    // after this step: `a-b` and `a_b` would both become `a_b`, a duplicate googletest refuses.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

desktop::ReplayRunConfig configFor(const std::string& name, const fs::path& data, const fs::path& output) {
    desktop::ReplayRunConfig config = testing_support::quietReplayConfig(data, output);
    config.finalDump = (output / (name + ".json")).string();
    config.keepFinalState = true;
    return config;
}

class ReplayScenario : public testing::TestWithParam<std::string> {};

TEST_P(ReplayScenario, PlaysThroughAndMeetsItsExpectations) {
    const std::string text = readFile(GetParam());
    desktop::ReplayError error;
    const std::optional<desktop::ReplayScript> script = desktop::ReplayParser::parse(text, error);
    ASSERT_TRUE(script) << GetParam() << ":" << error.line << ": " << error.message;

    const std::string name = fs::path(GetParam()).stem().string();
    const fs::path output = fs::path(ZV_BINARY_DIR) / "tests/scenarios/output" / name;
    const fs::path data = output / "data";
    // Clearing happens before the run, not after: saved data from an earlier run cannot change
    // this one, and the new output stays on disk.
    fs::remove_all(output);
    fs::create_directories(data);
    const desktop::ReplayResult result = desktop::ReplayRunner::run(*script, configFor(name, data, output));
    // Not an ASSERT, so the expectations are still checked after a failed run and show how far it
    // got.
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);

    const std::vector<Expectation> checks = expectations(text);
    // Without this, a replay that checks nothing about the final state could pass.
    EXPECT_FALSE(checks.empty()) << GetParam() << " has no #expect lines";
    for (const Expectation& e : checks) {
        const std::string where = GetParam() + ":" + std::to_string(e.line) + ": " + e.pointer;
        json expected;
        try {
            expected = json::parse(e.valueText);
        } catch (const json::exception&) {
            ADD_FAILURE() << where << ": the expected value is not JSON: " << e.valueText;
            continue;
        }
        json actual;
        try {
            // The catch takes any std::exception because resolve can fail through the JSON
            // library, through its own out_of_range or through std::stoi. Each failure moves on to
            // the next expectation, so one run reports them all.
            actual = resolve(result.finalState, e.pointer);
        } catch (const std::exception& missing) {
            ADD_FAILURE() << where << ": not in the final dump (" << (output / (name + ".json")).string()
                          << "): " << missing.what();
            continue;
        }
        // A pointer may name a whole subtree, so the printed actual value is cut at 2000
        // characters.
        EXPECT_TRUE(matches(actual, expected)) << where << "\n  expected " << expected.dump() << "\n  actual   "
                                               << actual.dump().substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayScenario, testing::ValuesIn(testing_support::scenarioReplayFiles()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReplayScenario);

}  // namespace
