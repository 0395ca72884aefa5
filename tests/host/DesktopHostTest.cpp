// The program's command line and bad input: one clear line and a non-zero exit,
// never a crash; and the window's letterbox geometry.

#include "DesktopHost.h"
#include "DesktopWindow.h"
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

TEST(DesktopWindow, SurfaceKeepsFourToThreeInsideTheWindow) {
    struct Case {
        int w, h;
        bool stretch;
        OverlayArea area;
    };
    const Case cases[] = {
        {1024, 768, false, {0, 0, 1024, 768}},    // exact
        {1280, 768, false, {128, 0, 1024, 768}},  // bars left and right
        {1024, 1024, false, {0, 128, 1024, 768}}, // bars above and below
        {1920, 1080, false, {240, 0, 1440, 1080}},
        {1280, 768, true, {0, 0, 1280, 768}},     // --stretch fills the window
        {0, 0, false, {0, 0, 0, 0}},              // minimised
    };
    for (const Case& c : cases) {
        const OverlayArea a = DesktopWindow::surfaceArea(c.w, c.h, c.stretch);
        EXPECT_EQ(std::tie(a.x, a.y, a.w, a.h), std::tie(c.area.x, c.area.y, c.area.w, c.area.h))
            << c.w << " x " << c.h << (c.stretch ? " stretched" : "");
    }
}

TEST(DesktopWindow, WindowPixelsMapOntoTheFirstSurface) {
    // A 1024 x 768 surface shown letterboxed at 1440 x 1080 in a 1920 x 1080 window.
    const OverlayArea area{240, 0, 1440, 1080};
    const engine::Vec2 centre = DesktopWindow::toSurface(area, 1024, 768, {960, 540});
    EXPECT_FLOAT_EQ(centre.x, 512);
    EXPECT_FLOAT_EQ(centre.y, 384);
    const engine::Vec2 onBar = DesktopWindow::toSurface(area, 1024, 768, {10, 540});
    EXPECT_FLOAT_EQ(onBar.x, 0) << "a drag onto the bars stays on the edge";
    EXPECT_FALSE(DesktopWindow::contains(area, {10, 540}));
    EXPECT_TRUE(DesktopWindow::contains(area, {240, 0}));
}

}  // namespace
}  // namespace desktop
