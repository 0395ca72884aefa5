// The real window under a virtual X display: the program starts, a mouse click on
// the splash's play button reaches the game as a touch, and the home screen shows.
// Skipped where Xvfb or xdotool cannot run.

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = extraEnv;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.emplace_back(*e);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Waits up to `seconds` for the process; kills it when it does not end. Its exit code, or -1.
int waitFor(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

// Waits up to `seconds` for `text` to appear in the file.
bool waitForText(const fs::path& file, const std::string& text, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in(file);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// A command's standard output (first line), with DISPLAY set.
std::string output(const std::string& display, const std::string& command) {
    const std::string line = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    std::FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return {};
    char buffer[256] = {};
    const bool got = std::fgets(buffer, sizeof buffer, pipe) != nullptr;
    pclose(pipe);
    std::string text = got ? buffer : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

class VirtualDisplay {
public:
    // Starts Xvfb on a free display; empty display() when it could not. Xvfb writes
    // the display number into a file once it takes connections.
    explicit VirtualDisplay(const fs::path& numberFile) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 3, numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_ = spawn({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {},
                     &actions);
        posix_spawn_file_actions_destroy(&actions);
        for (int i = 0; pid_ > 0 && i < 200 && display_.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream in(numberFile);
            std::string number;
            if (std::getline(in, number) && !in.eof()) display_ = ":" + number;
        }
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitFor(pid_, 5);
        }
    }
    const std::string& display() const { return display_; }
    // True once the server takes connections (within a few seconds).
    bool ready() const {
        for (int i = 0; i < 100; ++i) {
            if (!output(display_, "xdotool getdisplaygeometry").empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

fs::path freshFolder(const std::string& name) {
    return testing_support::makeTempFolder("makeover-" + name);
}

nlohmann::json readJson(const fs::path& file) {
    std::ifstream in(file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

TEST(WindowSmoke, ClickOnThePlayButtonShowsTheHomeScreen) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool (apt-get install xvfb xdotool)";
    }
    const fs::path folder = freshFolder("smoke");
    VirtualDisplay x(folder / "display");
    if (x.display().empty() || !x.ready()) GTEST_SKIP() << "Xvfb could not start a virtual display here";
    const std::string dump = (folder / "home.json").string();
    const std::string recording = (folder / "live.replay").string();
    const fs::path analytics = folder / "data" / "analytics.jsonl";
    // The game runs until the test ends it: on a loaded machine (a sanitizer build beside
    // other suites) the window can take seconds to appear, longer than a fixed game time.
    const pid_t game = spawn({ZV_MAKEOVER_PATH, "--quiet", "--quit-after", "120", "--data-dir", (folder / "data").string(),
                              "--dump", dump, "--record", recording},
                             {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(game, 0);
    const std::string window =
        output(x.display(), "timeout 60 xdotool search --sync --onlyvisible --name 'Makeover Salon'");
    ASSERT_FALSE(window.empty()) << "the window did not appear on display " << x.display();
    // The splash's play sprite sits at design point (538, 203): window pixel (538, 768 - 203).
    // The home screen reports its screen view as soon as it is made; a click that came before the
    // game was ready to take it is given again.
    bool home = false;
    for (int attempt = 0; attempt < 3 && !home; ++attempt) {
        output(x.display(), "xdotool mousemove --window " + window + " 538 565 click 1");
        home = waitForText(analytics, "Zorvani_HelloWorld", 20);
    }
    EXPECT_TRUE(home) << "the home screen never reported its screen view";
    kill(game, SIGTERM);  // SDL turns it into a quit request: the game ends as when the window closes
    EXPECT_EQ(waitFor(game, 60), 0);
    std::ifstream file(dump);
    ASSERT_TRUE(file) << "no dump written at exit";
    const nlohmann::json state = nlohmann::json::parse(file);
    EXPECT_EQ(state["scene"], "HelloWorld");
    EXPECT_EQ(state["audio"]["music"], "MAIN.mp3");

    // The recording of the live session replays headless to the same screen.
    const std::string replayed = (folder / "replayed.json").string();
    const pid_t replay = spawn({ZV_MAKEOVER_PATH, "--quiet", "--headless", "--replay", recording, "--dump", replayed}, {});
    ASSERT_GT(replay, 0);
    EXPECT_EQ(waitFor(replay, 60), 0);
    std::ifstream again(replayed);
    ASSERT_TRUE(again) << "the recording did not replay";
    EXPECT_EQ(nlohmann::json::parse(again)["scene"], "HelloWorld");
    fs::remove_all(folder);
}

// A replay played in a window runs the same frames as headless and ends in the
// same state, and its frame statistics have a line for every frame beat; a beat
// whose frame would look as the last one presents nothing.
TEST(WindowSmoke, AReplayInAWindowEndsAsHeadlessAndNotesEveryFrame) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool (apt-get install xvfb xdotool)";
    }
    const fs::path folder = freshFolder("window-replay");
    VirtualDisplay x(folder / "display");
    if (x.display().empty() || !x.ready()) GTEST_SKIP() << "Xvfb could not start a virtual display here";
    const fs::path replay = folder / "home.replay";
    std::ofstream(replay) << "1.0 down 538 203\n1.1 up 538 203\n2.0 quit\n";
    const fs::path stats = folder / "frames.jsonl";
    const pid_t window = spawn({ZV_MAKEOVER_PATH, "--quiet", "--replay", replay.string(), "--window", "--frame-stats",
                                stats.string(), "--dump", (folder / "window.json").string()},
                               {"DISPLAY=" + x.display(), "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(window, 0);
    EXPECT_EQ(waitFor(window, 60), 0);
    const pid_t headless = spawn({ZV_MAKEOVER_PATH, "--quiet", "--headless", "--replay", replay.string(), "--dump",
                                  (folder / "headless.json").string()},
                                 {});
    ASSERT_GT(headless, 0);
    EXPECT_EQ(waitFor(headless, 60), 0);

    const nlohmann::json inWindow = readJson(folder / "window.json"), alone = readJson(folder / "headless.json");
    ASSERT_TRUE(inWindow.is_object() && alone.is_object());
    EXPECT_EQ(inWindow["scene"], "HelloWorld");
    for (const char* key : {"scene", "time", "root", "settings", "hostCalls", "globals"}) EXPECT_EQ(inWindow[key], alone[key]) << key;

    std::ifstream lines(stats);
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(lines, line);) frames.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(frames.size(), 120u) << "two seconds at 60 frames a second";
    size_t splashBeats = 0, splashPresents = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const nlohmann::json& f = frames[i];
        EXPECT_NEAR(f["t"].get<double>(), static_cast<double>(i + 1) / 60, 1e-9);
        for (const char* key : {"ms", "cpuMs", "decodes", "waits", "uploads"})
            EXPECT_TRUE(f[key].is_number()) << key << " of frame " << i;
        ASSERT_TRUE(f["presented"].is_boolean()) << "frame " << i;
        const bool presented = f["presented"].get<bool>();
        // Reading a missing key of a const record is not allowed: ask first.
        for (const char* key : {"presentGapMs", "presentedAt"})
            EXPECT_EQ(f.contains(key) && f[key].is_number(), presented) << key << " of frame " << i;
        EXPECT_EQ(f.contains("afterIdle") && f["afterIdle"].is_boolean(), presented) << "frame " << i;
        if (f["scene"] == "SplashActivity") {
            ++splashBeats;
            splashPresents += presented ? 1 : 0;
        }
    }
    EXPECT_TRUE(frames.front()["presented"].get<bool>()) << "the first frame is drawn at once";
    // Nothing moves on the splash: once drawn it stands, and costs no frame until the touch.
    EXPECT_GT(splashBeats, 30u);
    EXPECT_EQ(splashPresents, 1u);
    EXPECT_EQ(frames.front()["scene"], "SplashActivity");
    ASSERT_TRUE(frames.front()["shows"].is_array());
    EXPECT_FALSE(frames.front()["shows"].empty());
    EXPECT_EQ(frames.back()["scene"], "HelloWorld");
    const auto firstHome = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f["scene"] == "HelloWorld"; });
    ASSERT_NE(firstHome, frames.end());
    EXPECT_TRUE(firstHome->contains("shows")) << "the first frame of a scene names what it shows";
    EXPECT_FALSE(std::next(firstHome)->contains("shows"));
    fs::remove_all(folder);
}

}  // namespace
