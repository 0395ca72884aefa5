// The program's command line and bad input: one clear line and a non-zero exit,
// never a crash.

#include "DesktopHost.h"
#include "support/TempFolder.h"
#include "HostOptions.h"
#include "ReplayParser.h"
#include "support/FileSizeLimit.h"

#include <engine/TemporaryFiles.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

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
        ::mkfifo(path("fifo.replay").c_str(), 0644);
        // A sparse file: its size is refused before a byte of it is read.
        std::ofstream(path("huge.replay")).close();
        fs::resize_file(path("huge.replay"), ReplayParser::kMaxFileBytes + 1);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Runs the program in-process; returns the exit code and keeps what it wrote on stderr.
    int run(std::vector<std::string> args) {
        // Capture takes the process's whole stderr and must be ended by GetCapturedStderr before
        // another can begin.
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
        // Files that would be written over each other, or over the replay being read.
        {{"--headless", "--replay", path("ok.replay"), "--dump", path("empty/../ok.replay")}, 2,
         "--replay and --dump name the same file"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", path("x"), "--screenshot", path("x")}, 2,
         "--dump and --screenshot name the same file"},
        {{"--record", path("f"), "--frame-stats", path("f")}, 2, "--record and --frame-stats name the same file"},
        {{"--headless", "--replay", path("ok.replay"), "--screenshot", path("x.jpg")}, 2,
         "--screenshot needs a file name ending in .png"},
        {{"--headless", "--replay", path("missing.replay")}, 1, "cannot read replay file"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", path("no/such/folder/d.json")}, 1, "not found"},
        {{"--headless", "--replay", path("ok.replay"), "--dump", folder_.string()}, 1, "it is a folder"},
        {{"--headless", "--replay", path("ok.replay"), "--assets", path("nowhere")}, 1, "asset folder"},
        // A folder opened as a replay once played an empty session and exited 0.
        {{"--headless", "--replay", folder_.string()}, 2, "is not a replay file: it is a folder"},
        // Once read without end: 6.9 GB in 5 s, then std::bad_alloc; a FIFO hung the start.
        {{"--headless", "--replay", "/dev/zero"}, 2, "'/dev/zero' is not a replay file: it is not a regular file"},
        {{"--headless", "--replay", path("fifo.replay")}, 2, "is not a replay file: it is not a regular file"},
        {{"--headless", "--replay", path("huge.replay")}, 2, "is not a replay file: it is larger than 16 MiB"},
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
    std::ifstream replay(path("ok.replay"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replay), {}), "0.5 down 538 203\n0.6 up 538 203\n1.0 quit\n");
}

// A replay's own dump or screenshot line once wrote over the replay itself, or over a
// file the command line names: the run is refused before anything plays.
TEST_F(DesktopHostRun, AReplayLineWritingOverACommandLineFileIsRefused) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    std::ofstream("self.json") << "0.5 down 538 203\n0.6 up 538 203\n0.7 dump self.json\n1.0 quit\n";
    std::ofstream("shot.replay") << "0.5 screenshot last.png\n1.0 quit\n";
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case cases[] = {
        {{"--headless", "--replay", "self.json"}, "self.json:3: 'self.json' is also the --replay file"},
        {{"--headless", "--replay", "shot.replay", "--screenshot", path("last.png")}, "'last.png' is also the --screenshot file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), "--quiet");
        EXPECT_EQ(run(args), 2);
        EXPECT_NE(err_.find(c.says), std::string::npos) << err_;
    }
    EXPECT_FALSE(fs::exists("last.png"));
    std::ifstream replay("self.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replay), {}),
              "0.5 down 538 203\n0.6 up 538 203\n0.7 dump self.json\n1.0 quit\n");
    fs::current_path(before);
}

// The start check once only asked whether each file was there: empty, corrupt or
// JPEG-inside pictures and an empty manifest played as magenta boxes with exit 0,
// names with ".." were looked up outside the folder, and the manifest's bytes went
// to the terminal as they were.
TEST_F(DesktopHostRun, AnAssetFolderWithBadFilesStopsTheStart) {
    const fs::path good = fs::path(ZV_ASSET_DIR) / "play_portrait.png";  // 200 x 200
    std::ifstream in(good, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bigHeader = png;  // claims 8000 x 8000 pixels
    for (const size_t at : {16u, 20u}) {
        bigHeader[at] = 0, bigHeader[at + 1] = 0, bigHeader[at + 2] = 0x1f, bigHeader[at + 3] = 0x40;
    }
    struct Case {
        const char* manifest;
        std::string fileName, fileBytes;
        std::string says;
    };
    const Case cases[] = {
        {"", "", "", "holds a 'manifest.txt' that lists no file"},
        {"../outside.png 200 200\n", "", "", "names '../outside.png', which is not a file of the folder"},
        {"sub/x.png 200 200\n", "", "", "names 'sub/x.png', which is not a file of the folder"},
        {"empty.png 200 200\n", "empty.png", "", "holds an empty 'empty.png'"},
        {"photo.png 200 200\n", "photo.png", "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xD9",
         "holds 'photo.png', which is no PNG picture"},
        {"big.png 200 200\n", "big.png", bigHeader, "holds 'big.png' of 8000 x 8000 pixels where the manifest has 200 x 200"},
        {"cut.png 200 200\n", "cut.png", png.substr(0, png.size() / 2), "holds 'cut.png', which is cut short"},
        {"\x1B[31mred.png 200 200\n", "", "", "lacks the game's file '\\x1B[31mred.png'"},
        {"sound.mp3 0 0\n", "sound.mp3", "", "holds an empty 'sound.mp3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        fs::remove_all(path("bad"));
        fs::create_directories(path("bad"));
        std::ofstream(path("bad/manifest.txt"), std::ios::binary) << c.manifest;
        if (!c.fileName.empty()) std::ofstream(path("bad/") + c.fileName, std::ios::binary) << c.fileBytes;
        EXPECT_EQ(run({"--headless", "--replay", path("ok.replay"), "--assets", path("bad")}), 1);
        EXPECT_NE(err_.find("asset folder '" + path("bad") + "' " + c.says), std::string::npos) << err_;
        EXPECT_EQ(err_.find('\x1B'), std::string::npos) << "no raw control byte reaches the terminal";
    }
}

TEST_F(DesktopHostRun, HeadlessReplayWritesItsDumpAndScreenshot) {
    const int code = run({"--headless", "--quiet", "--replay", path("ok.replay"), "--dump", path("d.json"),
                          "--screenshot", path("s.png"), "--data-dir", path("data")});
    EXPECT_EQ(code, 0) << err_;
    // file_size throws when the file is missing, so this fails for an absent dump as well as for a
    // nearly empty one.
    EXPECT_GT(fs::file_size(path("d.json")), 100u);
    EXPECT_GT(fs::file_size(path("s.png")), 1000u);
    // SetUp makes no "data" folder, so the run has to create it as well as the settings file.
    EXPECT_TRUE(fs::exists(path("data/settings.txt"))) << "the game wrote its settings in the data folder";
}

TEST_F(DesktopHostRun, AReplayThatBeginsWithAByteOrderMarkIsRead) {
    // The mark is a literal of its own because a hex escape swallows the hex digits after it:
    // "\xBF0" would not end at BF.
    std::ofstream(path("bom.replay")) << "\xEF\xBB\xBF" << "0.5 down 538 203\n0.6 up 538 203\n1.0 quit\n";
    EXPECT_EQ(run({"--headless", "--quiet", "--replay", path("bom.replay"), "--dump", path("d.json")}), 0) << err_;
    std::ifstream dump(path("d.json"));
    // The tap on the first line leads from the splash to this scene, so the name shows that the
    // line behind the mark was played.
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
        // Once exit 0 and nothing on stderr: only the game's log said it.
        {"home screen capture", "Image_Save.png", share.c_str(), "cannot write '" + path("data/Image_Save.png") + "'"},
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

// Over a file-size limit the run once died of SIGXFSZ and left "s.png.tmp-PID-N" behind.
TEST_F(DesktopHostRun, AScreenshotThatDoesNotFitFailsTheRunAndLeavesNothing) {
    // What a killed run left: its process is gone.
    std::ofstream(path("s.png.tmp-999999999-1")) << "half a picture";
    int code = 0;
    {
        testsupport::FileSizeLimit full(64 * 1024);
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        code = run({"--headless", "--quiet", "--replay", path("ok.replay"), "--screenshot", path("s.png"),
                    "--data-dir", path("data")});
    }
    EXPECT_EQ(code, 1);
    EXPECT_NE(err_.find("cannot write screenshot '" + path("s.png") + "'"), std::string::npos) << err_;
    EXPECT_NE(err_.find("File too large"), std::string::npos) << err_;
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_FALSE(fs::exists(path("s.png")));
    EXPECT_FALSE(engine::hasTemporaries(path("s.png")));
}

// The pictures folder's own failure is said, not the copy's "no such file".
TEST_F(DesktopHostRun, APicturesFolderUnderAReadOnlyParentSaysPermissionDenied) {
    // Root ignores the permission bits, so the failure this test waits for would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    fs::create_directories(path("locked"));
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // created in it.
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    ::setenv("XDG_PICTURES_DIR", path("locked/Pictures").c_str(), 1);
    std::ofstream(path("share.replay")) << "0.5 down 538 203\n0.6 up 538 203\n1.5 down 80 140\n1.6 up 80 140\n"
                                        << "3.0 down 270 140\n3.1 up 270 140\n3.5 quit\n";
    EXPECT_EQ(run({"--headless", "--quiet", "--replay", path("share.replay"), "--data-dir", path("data")}), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    // Write permission returns before TearDown, so remove_all can delete whatever the folder
    // holds. The check on the run above is not fatal, so this line is reached even if it fails.
    fs::permissions(path("locked"), fs::perms::owner_all);
    EXPECT_NE(err_.find("cannot make the pictures folder " + path("locked/Pictures") + ": Permission denied"),
              std::string::npos)
        << err_;
}

// --quiet once left the PNG decoder's own lines on stderr (and in a window the MP3
// decoder's and the display library's): only the host's error lines stay.
TEST_F(DesktopHostRun, AQuietProgramSaysOnlyItsOwnErrors) {
    // The assets, with a splash picture whose text chunk fails its checksum: the PNG
    // library warns about it and still decodes the picture.
    fs::create_directories(path("warned"));
    for (const auto& entry : fs::directory_iterator(ZV_ASSET_DIR)) {
        fs::create_symlink(fs::absolute(entry.path()), path("warned") + "/" + entry.path().filename().string());
    }
    const std::string splash = "splash_tulvex_landscape.png";
    fs::remove(path("warned/") + splash);
    std::ifstream in(fs::path(ZV_ASSET_DIR) / splash, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = std::string("\0\0\0\x0FtEXtComment\0bad crc\0\0\0\0", 27);
    std::ofstream(path("warned/") + splash, std::ios::binary) << png.substr(0, 33) << text << png.substr(33);
    std::ofstream(path("dump.replay")) << "0.5 dump no/such/folder.json\n1.0 quit\n";

    const auto stderrOf = [&](const std::string& options) {
        const std::string command = std::string(ZV_MAKEOVER_PATH) + " --headless --assets '" + path("warned") +
                                    "' --replay '" + path("dump.replay") + "' --screenshot '" + path("s.png") + "' " +
                                    options + " 2>&1 >/dev/null";
        std::string out;
        if (FILE* p = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
            ::pclose(p);
        }
        return out;
    };
    const std::string loud = stderrOf("");
    ASSERT_NE(loud.find("libpng warning"), std::string::npos) << "the picture no longer makes the library warn:\n" << loud;
    const std::string quiet = stderrOf("--quiet");
    EXPECT_TRUE(quiet.starts_with("makeover: line 1: cannot write dump 'no/such/folder.json'")) << quiet;
    EXPECT_EQ(std::count(quiet.begin(), quiet.end(), '\n'), 1) << quiet;
}

TEST_F(DesktopHostRun, HelpIsNoError) {
    // run() captures only stderr, so stdout needs its own capture, begun before the call.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("--replay FILE"), std::string::npos);
}

TEST(HostOptions, AReplayInAWindowIsNotHeadless) {
    std::string error;
    const auto options = HostOptions::parse({"--replay", "a.replay", "--window", "--frame-stats", "f.jsonl"}, error);
    // Stops the test here on a refused command line, because the lines below dereference the
    // result.
    ASSERT_TRUE(options) << error;
    EXPECT_FALSE(options->headless);
    EXPECT_TRUE(options->window);
    EXPECT_EQ(options->frameStats, "f.jsonl");
}

// The counterpart of the test above: without --window, --replay alone turns headless on.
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
