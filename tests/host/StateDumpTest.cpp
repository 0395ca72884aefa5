// The state dump as bug reports and replay checks read it: its fields and their
// types, the node tree with design-space boxes, and a dump taken mid-fade.

#include "HostTestSupport.h"
#include "StateDump.h"
#include "support/FileSizeLimit.h"

#include <engine/TemporaryFiles.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace desktop {
namespace {

using testing_host::ReplayRun;
using json = nlohmann::ordered_json;

// Apart from the float test, each test builds a ReplayRun, plays a short script of timed lines and
// checks what the run leaves behind: the exit code, the errors, the finalState held in memory, or
// files in the run's folder. findImage serves the tests that look at one node. It walks the tree
// depth first, a parent before its children, and returns the first match or null. The pointer
// leads into the caller's dump, so that dump must outlive it.
const json* findImage(const json& node, const std::string& image) {
    // On a const json, operator[] needs the key to be there, so each node has to carry "image"
    // (null when it has none) and "children" for this walk to work.
    if (node["image"] == image) return &node;
    for (const json& child : node["children"]) {
        if (const json* hit = findImage(child, image)) return hit;
    }
    return nullptr;
}

TEST(StateDump, HasEveryFieldWithItsType) {
    ReplayRun run;
    const json dump = run.run(std::string(testing_host::kToHome) + "3.0 quit\n").finalState;
    // value_t tells floats, signed and unsigned integers apart, so a time written as the integer 3
    // would fail here although it equals 3.0 as a value.
    const std::pair<const char*, json::value_t> fields[] = {
        {"time", json::value_t::number_float},      {"scene", json::value_t::string},
        {"transition", json::value_t::boolean},     {"touchEnabled", json::value_t::boolean},
        {"backKeyEnabled", json::value_t::boolean}, {"globals", json::value_t::object},
        {"settings", json::value_t::object},        {"audio", json::value_t::object},
        {"hostCalls", json::value_t::array},        {"hostCallsRefused", json::value_t::number_unsigned},
        {"log", json::value_t::array},              {"root", json::value_t::object},
    };
    for (const auto& [name, type] : fields) {
        // Stops the test before dump[name] is read, as a missing key may not be indexed on a const
        // json.
        ASSERT_TRUE(dump.contains(name)) << name;
        EXPECT_EQ(dump[name].type(), type) << name;
    }
    EXPECT_DOUBLE_EQ(dump["time"].get<double>(), 3.0);
    EXPECT_EQ(dump["scene"], "HelloWorld");
    EXPECT_EQ(dump["hostCallsRefused"], 0);
    // Compares the whole object, so an extra global fails too. With ordered_json the order of the
    // keys counts as well.
    EXPECT_EQ(dump["globals"], json({{"check", 1}, {"ScalePixels", 100.0}}));
    EXPECT_EQ(dump["settings"]["Ad_Gravity_Bottom"], true);
    EXPECT_EQ(dump["audio"]["music"], "MAIN.mp3");
    EXPECT_EQ(dump["audio"]["musicVolume"], 10.0);
    const json& call = dump["hostCalls"][0];
    EXPECT_EQ(call, json({{"class", "analytics"},
                          {"method", "setTrackerWithTrackingId"},
                          {"signature", "(Ljava/lang/String;)V"},
                          {"args", {"UA-00000000-1"}}}));
}

TEST(StateDump, NodesCarryTheirTransformAndDesignBox) {
    ReplayRun run;
    const json dump = run.run(std::string(testing_host::kToHome) + "3.0 quit\n").finalState;
    const json& root = dump["root"];
    EXPECT_EQ(root["type"], "Scene");
    EXPECT_EQ(root["image"], nullptr);
    EXPECT_EQ(root["children"][0]["type"], "Layer");
    const json* play = findImage(root, "play_ipad.png");
    // A null pointer has to end the test here, since the lines below dereference it.
    ASSERT_TRUE(play);
    EXPECT_EQ((*play)["type"], "Sprite");
    EXPECT_EQ((*play)["x"], 300.0);
    EXPECT_EQ((*play)["y"], 298.0);
    // No float equals 7/6 exactly: 1.1666666, as the float test below expects it, is about 7e-8
    // too small, well inside the 1e-6 allowed.
    EXPECT_NEAR((*play)["scaleY"].get<double>(), 7.0 / 6.0, 1e-6);
    EXPECT_EQ((*play)["visible"], true);
    for (const char* key : {"anchorX", "anchorY", "scaleX", "rotation", "z", "tag", "children"}) {
        EXPECT_TRUE(play->contains(key)) << key;
    }
    // The box is centred on the position: the play sprite is drawn around (300, 298).
    const json& box = (*play)["box"];
    // Entries 0 and 2 are the x edges, 1 and 3 the y edges, so half of each sum is the middle
    // whatever the sprite's size.
    EXPECT_NEAR((box[0].get<double>() + box[2].get<double>()) / 2, 300.0, 0.01);
    EXPECT_NEAR((box[1].get<double>() + box[3].get<double>()) / 2, 298.0, 0.01);
    const json* setting = findImage(root, "BTN_Setting.png");
    ASSERT_TRUE(setting);
    EXPECT_EQ((*setting)["type"], "MenuItem");
    EXPECT_EQ((*setting)["enabled"], true);
}

TEST(StateDump, BoxesFollowTheSqueezedScene) {
    ReplayRun run;
    const json dump =
        run.run(std::string(testing_host::kToHome) + "2.0 host ScaleMyView 90\n3.0 quit\n").finalState;
    const json* background = findImage(dump["root"], "main_bg_ipad.png");
    ASSERT_TRUE(background);
    // Squeezed to 90 % about the top edge: the band at the bottom is free.
    EXPECT_NEAR((*background)["box"][1].get<double>(), 768 * 0.1, 0.5);
    // Design y grows upwards, so entry 3 is the top edge and stays at 768 while entry 1 rises from
    // 0 to 76.8. A squeeze to 89 % would put it at 84.48, outside the tolerance of 0.5.
    EXPECT_NEAR((*background)["box"][3].get<double>(), 768.0, 0.5);
    // The global is expected one below the 90 passed in the script, while the box above follows
    // the full 90 %.
    EXPECT_EQ(dump["globals"]["ScalePixels"], 89.0);
}

TEST(StateDump, AReplayEndingInAFadeStillDumps) {
    ReplayRun run;
    ReplayRunConfig config = run.config();
    config.finalDump = run.folder() + "/fade.json";
    // The quit has to fall while the fade is running; the checks below expect the new scene's name
    // together with a transition still under way.
    const ReplayResult result = run.run(std::string(testing_host::kToLevelScreen) + "2.5 quit\n", config);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.finalState["transition"], true);
    EXPECT_EQ(result.finalState["scene"], "LevelScreen");
    std::ifstream file(config.finalDump);
    EXPECT_EQ(json::parse(file)["transition"], true);
}

TEST(StateDump, DumpEventsWriteTheStateAtTheirTime) {
    ReplayRun run;
    // Dump names are relative to the run's folder. The first dump comes before the steps that lead
    // home, so it must still show the splash; without a quit line the run ends by itself with exit
    // code 0.
    const ReplayResult result = run.run("0.2 dump a.json\n" + std::string(testing_host::kToHome) + "2.0 dump b.json\n");
    EXPECT_EQ(result.exitCode, 0);
    std::ifstream a(run.folder() + "/a.json"), b(run.folder() + "/b.json");
    EXPECT_EQ(json::parse(a)["scene"], "SplashActivity");
    EXPECT_EQ(json::parse(b)["scene"], "HelloWorld");
}

TEST(StateDump, UnwritablePathsAreErrorsNotSilence) {
    ReplayRun run;
    ReplayRunConfig config = run.config();
    config.finalDump = run.folder() + "/missing/final.json";
    const ReplayResult result = run.run("0.1 dump nofolder/a.json\n0.2 screenshot nofolder/a.png\n", config);
    EXPECT_EQ(result.exitCode, 1);
    // Errors come in the order they arise: the two script lines first, then the final dump, which
    // is written last. The ASSERT also guards the indexing below.
    ASSERT_EQ(result.errors.size(), 3u);
    EXPECT_NE(result.errors[0].find("line 1: cannot write dump"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[1].find("line 2: cannot write screenshot"), std::string::npos) << result.errors[1];
    EXPECT_NE(result.errors[2].find("final.json"), std::string::npos) << result.errors[2];
    EXPECT_EQ(result.finalState["scene"], "SplashActivity") << "the run still ends normally";
}

// A replay's "dump link.json" once wrote over the file the link pointed at, outside
// the folder the replay may write in.
TEST(StateDump, AReplayCannotWriteThroughALinkOutOfItsFolder) {
    namespace fs = std::filesystem;
    // Two separate folders: the replay may write in the first, and the links made below lead into
    // the second.
    ReplayRun run, elsewhere;
    const std::string victim = elsewhere.folder() + "/victim.txt";
    std::ofstream(victim) << "not the replay's to write";
    fs::create_symlink(victim, run.folder() + "/link.json");
    fs::create_symlink(victim, run.folder() + "/link.png");
    fs::create_directory_symlink(elsewhere.folder(), run.folder() + "/out");
    // The first two names are links themselves, while the third is a plain name reached through a
    // linked folder, hence its different message. The fourth line shows that refused writes do not
    // stop later ones.
    const ReplayResult result =
        run.run("0.1 dump link.json\n0.1 screenshot link.png\n0.1 dump out/d.json\n0.1 dump fine.json\n");
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.errors.size(), 3u) << testing::PrintToString(result.errors);
    EXPECT_NE(result.errors[0].find("line 1: 'link.json' is a link"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[1].find("line 2: 'link.png' is a link"), std::string::npos) << result.errors[1];
    EXPECT_NE(result.errors[2].find("line 3: 'out/d.json' leaves the current folder"), std::string::npos)
        << result.errors[2];
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not the replay's to write");
    EXPECT_FALSE(fs::exists(elsewhere.folder() + "/d.json"));
    EXPECT_TRUE(fs::is_regular_file(run.folder() + "/fine.json"));
}

// A dump that does not fit leaves the good one it would have replaced.
TEST(StateDump, ADumpThatDoesNotFitLeavesTheOldOne) {
    ReplayRun run;
    std::ofstream(run.folder() + "/d.json") << "{\"a good dump\": true}\n";
    ReplayResult result;
    {
        // The limit holds only inside these braces, so it is gone before the checks; result is
        // declared outside to outlive them.
        testsupport::FileSizeLimit full(1024);  // the settings fit, a dump does not
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        result = run.run("0.1 dump d.json\n");
    }
    EXPECT_EQ(result.exitCode, 1);
    std::ifstream kept(run.folder() + "/d.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{\"a good dump\": true}\n");
    // The failed write must not leave a half-written temporary beside the old dump either.
    EXPECT_FALSE(engine::hasTemporaries(run.folder() + "/d.json"));
}

TEST(StateDump, FloatsAreWrittenAsTheyWereSet) {
    // Plain widening of 0.9f gives about 0.89999998; number() must return the double nearest the
    // short decimal that reads back as the same float.
    EXPECT_EQ(StateDump::number(0.9f), 0.9);
    EXPECT_EQ(StateDump::number(7.0f / 6.0f), 1.1666666);
    EXPECT_EQ(StateDump::number(100000000.0f), 1e8);
}

}  // namespace
}  // namespace desktop
