#pragma once
// The desktop host's command line.

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    bool headless = false;
    std::string replay{};      // --replay FILE (runs headless, or in a window with --window)
    bool window = false;       // --window: play the replay in a real window, paced at 60 frames a second
    std::string frameStats{};  // --frame-stats FILE: one JSON line per presented frame (window runs)
    std::string record{};      // --record FILE (live sessions)
    std::string dump{};        // --dump FILE, written at the end
    std::string screenshot{};  // --screenshot FILE, the last frame as PNG
    std::string dataDir{};     // --data-dir DIR; empty: the desktop default (a fresh folder when headless)
    std::string assets{};      // --assets DIR; empty: the build's asset folder
    bool demoAds = false;
    bool stretch = false;
    bool fullscreen = false;
    bool quiet = false;
    double quitAfter = 0.0;  // --quit-after SECONDS of game time; 0: never
    bool help = false;

    // Parses argv[1..]; nothing, with `error` set to one line, when the line is wrong.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args, std::string& error);
    // The --help text.
    static const char* usage();
    // A file a replay's own line writes that is also a file of the command line (the replay
    // itself, or a flag's output): one line saying which, or empty when they are apart.
    std::string outputClash(const std::string& replayLineFile) const;
};

}  // namespace desktop
