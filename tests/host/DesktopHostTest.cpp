// The program's command line and bad input: one clear line and a non-zero exit,
// never a crash.

#include "DesktopHost.h"
#include "support/TempFolder.h"
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DesktopHostRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testing_support::makeTempFolder("makeover-cli");
        std::ofstream(path("ok.replay")) << "0.5 down 538 203\n0.6 up 538 203\n1.0 quit\n";
        fs::create_directories(path("empty"));
        // An asset folder that lost one of its files.
        fs::create_directories(path("partial"));
        std::ofstream(path("partial/manifest.txt")) << "splash_tulvex_landscape.png 1024 768\nplay_portrait.png 200 200\n";
        fs::copy_file(fs::path(ZV_ASSET_DIR) / "splash_tulvex_landscape.png", path("partial/splash_tulvex_landscape.png"));
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Runs the program in-process; returns the exit code and keeps what it wrote on stderr.
    int run(std::vector<std::string> args) {
        testing::internal::CaptureStderr();
        const int code = DesktopHost::run(args);
        err_ = testing::internal::GetCapturedStderr();
        return code;
    }

    fs::path folder_;
    std::string err_;
};

TEST_F(DesktopHostRun, BadInputGivesOneLineAndANonZeroExit) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    const Case cases[] = {
        {{"--fly"}, 2, "unknown option '--fly'"},
        {{"--dump"}, 2, "--dump needs a file"},
        {{"--dump", "--demo-ads"}, 2, "--dump needs a file"},
        {{"--quit-after", "soon"}, 2, "--quit-after needs a number"},
        {{"--quit-after", "-1"}, 2, "--quit-after needs a number"},
        {{"--headless"}, 2, "--headless needs --replay"},
        {{"--window"}, 2, "--window plays a replay in a window"},
        {{"--window", "--headless", "--replay", path("ok.replay")}, 2, "--window plays a replay in a window"},
        {{"--headless", "--replay", path("ok.replay"), "--frame-stats", path("f.jsonl")}, 2, "--frame-stats measures"},
        {{"--frame-stats"}, 2, "--frame-stats needs a file"},
        {{"--headless", "--replay", path("ok.replay"), "--record", path("r.replay")}, 2, "--record records a live"},
        {{"--headless", "--replay", path("missing.replay")}, 1, "cannot read replay file"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", path("no/such/folder/d.json")}, 1, "not found"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", folder_.string()}, 1, "it is a folder"},
        {{"--headless", "--replay", path("ok.replay"), "--assets", path("nowhere")}, 1, "asset folder"},
        // A folder opened as a replay once played an empty session and exited 0.
        {{"--headless", "--replay", folder_.string()}, 2, "is not a replay file: it is a folder"},
        {{"--headless", "--replay", path("ok.replay"), "--data-dir", path("ok.replay")}, 1, "is not a folder"},
        // Once 247 "not found" lines and an invisible game.
        {{"--headless", "--replay", path("ok.replay"), "--assets", path("empty")}, 1,
         "asset folder '" + path("empty") + "' lacks the game's file 'manifest.txt'"},
        {{"--headless", "--replay", path("ok.replay"), "--assets", path("partial")}, 1,
         "asset folder '" + path("partial") + "' lacks the game's file 'play_portrait.png'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--quiet");
        EXPECT_EQ(run(args), c.code);
        EXPECT_NE(err_.find(c.says), std::string::npos) << err_;
        EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    }
}

TEST_F(DesktopHostRun, HeadlessReplayWritesItsDumpAndScreenshot) {
    const int code = run({"--headless", "--quiet", "--replay", path("ok.replay"), "--dump", path("d.json"),
                          "--screenshot", path("s.png"), "--data-dir", path("data")});
    EXPECT_EQ(code, 0) << err_;
    EXPECT_GT(fs::file_size(path("d.json")), 100u);
    EXPECT_GT(fs::file_size(path("s.png")), 1000u);
    EXPECT_TRUE(fs::exists(path("data/settings.txt"))) << "the game wrote its settings in the data folder";
}

TEST_F(DesktopHostRun, AReplayThatBeginsWithAByteOrderMarkIsRead) {
    std::ofstream(path("bom.replay")) << "\xEF\xBB\xBF" << "0.5 down 538 203\n0.6 up 538 203\n1.0 quit\n";
    EXPECT_EQ(run({"--headless", "--quiet", "--replay", path("bom.replay"), "--dump", path("d.json")}), 0) << err_;
    std::ifstream dump(path("d.json"));
    EXPECT_EQ(nlohmann::json::parse(dump)["scene"], "HelloWorld");
}

// Every file a headless run could not write makes it exit with 1, with one line for
// that file however often it failed (the settings once failed silently at every flush).
TEST_F(DesktopHostRun, AFileThatCannotBeWrittenGivesOneLineAndExitOne) {
    struct Case {
        const char* name;
        const char* inTheWay;  // a folder where the data folder's file should be
        const char* replay;
        std::string says;
    };
    const std::string share = std::string("0.5 down 538 203\n0.6 up 538 203\n1.5 down 80 140\n1.6 up 80 140\n") +
                              "3.0 down 270 140\n3.1 up 270 140\n3.5 quit\n";
    const std::string twoScreens = "0.5 down 538 203\n0.6 up 538 203\n2.0 down 300 298\n2.1 up 300 298\n4.0 quit\n";
    const Case cases[] = {
        {"settings", "settings.txt", "1.0 quit\n", "cannot save the settings to '" + path("data/settings.txt") + "'"},
        {"analytics", "analytics.jsonl", twoScreens.c_str(), "cannot write analytics to '" + path("data/analytics.jsonl") + "'"},
        {"share copy", nullptr, share.c_str(), "share failed: cannot make the pictures folder " + path("pictures-file") + ": Not a directory"},
        {"dump in the replay", nullptr, "0.5 dump no/such/folder.json\n1.0 quit\n", "line 1: cannot write dump"},
    };
    std::ofstream(path("pictures-file")) << "a file where the pictures folder should be";
    ::setenv("XDG_PICTURES_DIR", path("pictures-file").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path("data"));
        if (c.inTheWay) fs::create_directories(path("data/") + c.inTheWay);
        std::ofstream(path("case.replay"), std::ios::trunc) << c.replay;
        EXPECT_EQ(run({"--headless", "--quiet", "--replay", path("case.replay"), "--data-dir", path("data")}), 1);
        EXPECT_NE(err_.find(c.says), std::string::npos) << err_;
        EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    }
    ::unsetenv("XDG_PICTURES_DIR");
}

// The pictures folder's own failure is said, not the copy's "no such file".
TEST_F(DesktopHostRun, APicturesFolderUnderAReadOnlyParentSaysPermissionDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(path("locked"));
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    ::setenv("XDG_PICTURES_DIR", path("locked/Pictures").c_str(), 1);
    std::ofstream(path("share.replay")) << "0.5 down 538 203\n0.6 up 538 203\n1.5 down 80 140\n1.6 up 80 140\n"
                                        << "3.0 down 270 140\n3.1 up 270 140\n3.5 quit\n";
    EXPECT_EQ(run({"--headless", "--quiet", "--replay", path("share.replay"), "--data-dir", path("data")}), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    fs::permissions(path("locked"), fs::perms::owner_all);
    EXPECT_NE(err_.find("cannot make the pictures folder " + path("locked/Pictures") + ": Permission denied"),
              std::string::npos)
        << err_;
}

TEST_F(DesktopHostRun, HelpIsNoError) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--replay FILE"), std::string::npos);
}

TEST(HostOptions, AReplayInAWindowIsNotHeadless) {
    std::string error;
    const auto options = HostOptions::parse({"--replay", "a.replay", "--window", "--frame-stats", "f.jsonl"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_TRUE(options->window);
    EXPECT_EQ(options->frameStats, "f.jsonl");
}

TEST(HostOptions, ReplayImpliesHeadless) {
    std::string error;
    const auto options = HostOptions::parse({"--replay", "a.replay", "--demo-ads", "--quit-after", "2.5"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_TRUE(options->demoAds);
    EXPECT_DOUBLE_EQ(options->quitAfter, 2.5);
}

}  // namespace
}  // namespace desktop
