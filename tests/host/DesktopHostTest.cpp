// The program's command line and bad input: one clear line and a non-zero exit,
// never a crash.

#include "DesktopHost.h"
#include "HostOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

class DesktopHostRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("makeover-cli-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        std::ofstream(path("ok.replay")) << "0.5 down 538 203\n0.6 up 538 203\n1.0 quit\n";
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
        {{"--headless", "--replay", path("ok.replay"), "--record", path("r.replay")}, 2, "--record records a live"},
        {{"--headless", "--replay", path("missing.replay")}, 1, "cannot read replay file"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", path("no/such/folder/d.json")}, 1, "not found"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", folder_.string()}, 1, "it is a folder"},
        {{"--headless", "--replay", path("ok.replay"), "--assets", path("nowhere")}, 1, "asset folder"},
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

TEST_F(DesktopHostRun, HelpIsNoError) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--replay FILE"), std::string::npos);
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
