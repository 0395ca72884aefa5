/*
 * Turns the command line into a HostOptions, or into one line saying what is wrong with it.
 * parse() matches each argument against two tables that tie a flag name to the field it fills,
 * then checks whether the options can work together. File names are compared as files, not as
 * text, both among the options here and, through outputClash(), against a file named by a replay
 * line.
 */
#include "HostOptions.h"

#include "ReplayParser.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <utility>

namespace desktop {

namespace {

struct Flag {
    const char* name;
    bool HostOptions::*value;
};

// An option that takes the next argument as its text; what completes the message "--dump needs a
// file".
struct TextOption {
    const char* name;
    std::string HostOptions::*value;
    const char* what;
};

constexpr Flag kFlags[] = {
    {"--headless", &HostOptions::headless},     {"--demo-ads", &HostOptions::demoAds},
    {"--stretch", &HostOptions::stretch},       {"--fullscreen", &HostOptions::fullscreen},
    {"--quiet", &HostOptions::quiet},           {"--help", &HostOptions::help},
    {"-h", &HostOptions::help},                 {"--window", &HostOptions::window},
};

constexpr TextOption kTextOptions[] = {
    {"--replay", &HostOptions::replay, "a file"},         {"--record", &HostOptions::record, "a file"},
    {"--dump", &HostOptions::dump, "a file"},             {"--screenshot", &HostOptions::screenshot, "a file"},
    {"--data-dir", &HostOptions::dataDir, "a folder"},    {"--assets", &HostOptions::assets, "a folder"},
    {"--frame-stats", &HostOptions::frameStats, "a file"},
};

// The whole text must be a number: "1.5" and "1e3" pass, while "5s" stops before the end, "+5" is
// not accepted by from_chars, and "nan" and "inf" fail the finite test. On failure out may already
// hold the rejected value, so the caller must give up.
bool parseSeconds(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out) && out > 0 &&
           out <= ReplayParser::kMaxTime;
}

// Two of the files the run reads or writes are one file (also by another name).
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Two existing files are compared by identity, so a symbolic or hard link to the same file
    // counts as the same.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    // Absolute first: a relative name of a file not yet made stays relative otherwise.
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec), cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    // For files not yet made, the resolved paths are compared: "out.json" and "./out.json" come
    // out equal. If resolving failed, the cleaned-up names are compared as text.
    return ec ? fs::path(a).lexically_normal() == fs::path(b).lexically_normal() : ca == cb;
}

// A file written twice would hold only the last write; the replay written over is gone.
std::string checkFilesApart(const HostOptions& o) {
    const std::pair<const char*, const std::string*> files[] = {
        {"--replay", &o.replay}, {"--dump", &o.dump},          {"--screenshot", &o.screenshot},
        {"--record", &o.record}, {"--frame-stats", &o.frameStats},
    };
    // Starting j after i checks each pair once and no file against itself; options left out are
    // empty and skipped.
    for (size_t i = 0; i < std::size(files); ++i) {
        for (size_t j = i + 1; j < std::size(files); ++j) {
            if (files[i].second->empty() || files[j].second->empty()) continue;
            if (sameFile(*files[i].second, *files[j].second)) {
                return std::string(files[i].first) + " and " + files[j].first + " name the same file '" +
                       *files[j].second + "'";
            }
        }
    }
    // The ending is matched by case, so "shot.PNG" is refused.
    if (!o.screenshot.empty() && !o.screenshot.ends_with(".png")) {
        return "--screenshot needs a file name ending in .png, got '" + o.screenshot + "'";
    }
    return {};
}

// The combinations that cannot work, as one line each.
std::string checkCombination(const HostOptions& o) {
    // File clashes come first; the first problem found is the one reported.
    if (std::string clash = checkFilesApart(o); !clash.empty()) return clash;
    if (!o.record.empty() && (o.headless || !o.replay.empty())) {
        return "--record records a live session in a window: it cannot be used with --headless or --replay";
    }
    if (o.window && (o.headless || o.replay.empty())) {
        return "--window plays a replay in a window: it needs --replay FILE and cannot be used with --headless";
    }
    // parse() has already made a --replay without --window headless, so "--replay a --frame-stats
    // b" ends here, and the message names the way out.
    if (!o.frameStats.empty() && o.headless) {
        return "--frame-stats measures frames in a window: it cannot be used with --headless (add --window)";
    }
    // With neither a replay nor a time limit, a run without a window would have nothing to end it.
    if (o.headless && o.replay.empty() && o.quitAfter <= 0) {
        return "--headless needs --replay FILE (or --quit-after SECONDS)";
    }
    return {};
}

}  // namespace

// Returns nothing and sets error at the first bad argument. Options may come in any order, since
// the combinations are checked after the loop; a text option given twice keeps its last value.
std::optional<HostOptions> HostOptions::parse(const std::vector<std::string>& args, std::string& error) {
    HostOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool known = false;
        for (const Flag& f : kFlags) {
            if (arg == f.name) options.*f.value = known = true;
        }
        for (const TextOption& t : kTextOptions) {
            if (arg != t.name) continue;
            // "--dump --quiet" is a forgotten file name, not a file called "--quiet".
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                error = std::string(t.name) + " needs " + t.what;
                return std::nullopt;
            }
            // Steps over the value so that the loop does not read it as an option; arg still
            // refers to the option's own name.
            options.*t.value = args[++i];
            known = true;
        }
        if (arg == "--quit-after") {
            if (i + 1 >= args.size() || !parseSeconds(args[i + 1], options.quitAfter)) {
                // The limit is written out here, while the test uses ReplayParser::kMaxTime:
                // change both together.
                error = "--quit-after needs a number of seconds above 0 and at most 86400";
                return std::nullopt;
            }
            ++i;
            known = true;
        }
        if (!known) {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // Must come before checkCombination(), which relies on headless being settled.
    if (!options.replay.empty() && !options.window) options.headless = true;
    // Help skips the combination checks, so "--help --window" still shows it, but an unknown
    // option has failed by now.
    if (options.help) return options;
    error = checkCombination(options);
    if (!error.empty()) return std::nullopt;
    return options;
}

const char* HostOptions::usage() {
    return "usage: makeover [options]\n"
           "  (no options)          play in a 1024 x 768 window; F11 full screen, Escape or Backspace: back\n"
           "  --stretch             fill the window instead of keeping 4:3 with bars\n"
           "  --fullscreen          start in full screen\n"
           "  --demo-ads            show a demo ad banner band, interstitial and promotion button\n"
           "  --data-dir DIR        data folder (default $XDG_DATA_HOME/makeover-salon/)\n"
           "  --assets DIR          pictures and sounds (default: the build's assets)\n"
           "  --record FILE         write the session's inputs as a replay\n"
           "  --headless            no window: needs --replay FILE or --quit-after SECONDS\n"
           "  --replay FILE         replay FILE headless on the virtual clock, 60 frames a second\n"
           "  --window              with --replay: play it in a real window, paced at 60 frames a second\n"
           "  --frame-stats FILE    write one JSON line per frame beat (time, presented, work, CPU, gap, decodes)\n"
           "  --dump FILE           write the final state as JSON\n"
           "  --screenshot FILE     save the last frame as PNG\n"
           "  --quit-after SECONDS  quit after SECONDS of game time\n"
           "  --quiet               no log lines on stderr\n"
           "exit codes: 0 fine, 1 a file could not be read or written or no display, 2 bad options or a\n"
           "malformed replay line\n";
}

// Gives the first clash between a file named by a replay line and the run's own files, or an empty
// string. The --record file is not among them, because parse() refuses it together with --replay.
std::string HostOptions::outputClash(const std::string& replayLineFile) const {
    const std::pair<const char*, const std::string*> files[] = {
        {"--replay", &replay}, {"--dump", &dump}, {"--screenshot", &screenshot}, {"--frame-stats", &frameStats},
    };
    for (const auto& [flag, file] : files) {
        if (!file->empty() && sameFile(replayLineFile, *file)) {
            return "'" + replayLineFile + "' is also the " + flag + " file: it would be written over";
        }
    }
    return {};
}

}  // namespace desktop
