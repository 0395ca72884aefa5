// Every picture and sound the game can load must come out of the asset build.
// Names written out in the game's code are checked against the asset folder;
// names the code builds from patterns (animation frames, dress-up items) are
// checked by playing every scenario and looking for the engine's "not found" lines.

#include "ReplayParser.h"
#include "ReplayRunner.h"
#include "support/ScenarioReplays.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Quoted file names in the game's sources, without the ones built from a pattern
// or glued together from pieces.
std::set<std::string> namesWrittenInGameCode() {
    static const std::regex quoted(R"re("([^"%<>]+\.(png|mp3))")re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZV_SOURCE_DIR) / "game")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = readFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1].str();
            if (std::isalnum(static_cast<unsigned char>(name[0]))) names.insert(name);  // not a tail like "_ipad.png"
        }
    }
    names.erase("Image_Save.png");  // written by the game, not read from the assets
    return names;
}

TEST(AssetNames, EveryNameWrittenInTheGameCodeIsInTheAssetFolder) {
    const std::set<std::string> names = namesWrittenInGameCode();
    ASSERT_GT(names.size(), 50u) << "the scan of game/ found almost no file names: has the code moved?";
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(fs::path(ZV_ASSET_DIR) / name))
            << "'" << name << "' is named in game/ but missing from " << ZV_ASSET_DIR << ": run the asset build";
    }
}

class ScenarioAssets : public testing::TestWithParam<std::string> {};

TEST_P(ScenarioAssets, LoadsNoMissingPictureOrSound) {
    desktop::ReplayError error;
    const auto script = desktop::ReplayParser::parse(readFile(GetParam()), error);
    ASSERT_TRUE(script) << GetParam() << ":" << error.line << ": " << error.message;

    const fs::path output = testing_support::makeTempFolder("zv-assets-" + fs::path(GetParam()).stem().string());
    fs::create_directories(output / "data");
    desktop::ReplayRunConfig config = testing_support::quietReplayConfig(output / "data", output);
    config.keepFinalState = true;
    const desktop::ReplayResult result = desktop::ReplayRunner::run(*script, config);
    fs::remove_all(output);

    for (const auto& line : result.finalState.at("log")) {
        const std::string text = line.get<std::string>();
        EXPECT_EQ(text.find("not found"), std::string::npos) << GetParam() << ": " << text;
    }
}

std::string scenarioName(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).stem().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Replays, ScenarioAssets, testing::ValuesIn(testing_support::scenarioReplayFiles()), scenarioName);

}  // namespace
