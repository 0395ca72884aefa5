// Runs every tests/scenarios/*.replay headless, in-process, through the desktop
// host's replay runner, and checks the replay's `#expect JSON-POINTER JSON-VALUE`
// comment lines against the final state dump. Numbers match within 1e-4.
// Screenshots and the final dump of each replay stay in
// <build>/tests/scenarios/output/<replay name>/ for anyone to look at.

#include "ReplayParser.h"
#include "ReplayRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

std::vector<std::string> replayFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fs::path(ZV_SOURCE_DIR) / "tests/scenarios", ec)) {
        if (entry.path().extension() == ".replay") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
        if (start == std::string::npos || line.compare(start, 8, "#expect ") != 0) continue;
        std::istringstream words(line.substr(start + 8));
        Expectation e{number, {}, {}};
        words >> e.pointer;
        std::getline(words, e.valueText);
        found.push_back(e);
    }
    return found;
}

bool matches(const json& actual, const json& expected) {
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>(), b = expected.get<double>();
        return std::fabs(a - b) <= 1e-4 * std::max({1.0, std::fabs(a), std::fabs(b)});
    }
    if (actual.type() != expected.type() || actual.size() != expected.size()) return false;
    if (actual.is_array()) {
        for (size_t i = 0; i < actual.size(); ++i) {
            if (!matches(actual[i], expected[i])) return false;
        }
        return true;
    }
    if (actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            if (!actual.contains(key) || !matches(actual[key], value)) return false;
        }
        return true;
    }
    return actual == expected;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

desktop::ReplayRunConfig configFor(const std::string& name, const fs::path& data, const fs::path& output) {
    desktop::ReplayRunConfig config;
    config.session = {.assetFolder = ZV_ASSET_DIR,
                      .dataFolder = data.string() + "/",
                      .picturesFolder = (output / "Pictures").string(),
                      .quiet = true,
                      .gameLogToStderr = false};
    config.outputFolder = output.string();
    config.finalDump = (output / (name + ".json")).string();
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
    fs::remove_all(output);
    fs::create_directories(data);
    const desktop::ReplayResult result = desktop::ReplayRunner::run(*script, configFor(name, data, output));
    EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(result.errors);

    const std::vector<Expectation> checks = expectations(text);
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
            actual = result.finalState.at(json::json_pointer(e.pointer));
        } catch (const json::exception&) {
            ADD_FAILURE() << where << ": not in the final dump (" << (output / (name + ".json")).string() << ")";
            continue;
        }
        EXPECT_TRUE(matches(actual, expected)) << where << "\n  expected " << expected.dump() << "\n  actual   "
                                               << actual.dump().substr(0, 2000);
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayScenario, testing::ValuesIn(replayFiles()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReplayScenario);

}  // namespace
