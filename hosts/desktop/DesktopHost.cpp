// Sections: checks | folders | run

#include "DesktopHost.h"

#include "AssetCheck.h"
#include "ErrorOutput.h"
#include "DesktopWindow.h"
#include "HostFolders.h"
#include "HostOptions.h"
#include "ReplayRunner.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#ifndef ZV_ASSET_DIR
// Used when the build defines no folder; being relative, it is looked up from the working
// directory.
#define ZV_ASSET_DIR "assets"
#endif

namespace desktop {

namespace fs = std::filesystem;

namespace {

int fail(int code, const std::string& line) {
    sayError(line);
    return code;
}

// [SECTION] checks
std::string checkOutputs(const HostOptions& o) {
    // An empty path means the option was not given. The first path that cannot be written ends the
    // check, so one line is reported even when several are bad.
    for (const std::string* path : {&o.dump, &o.screenshot, &o.record, &o.frameStats}) {
        if (path->empty()) continue;
        if (std::string why = DesktopHost::checkWritable(*path); !why.empty()) return why;
    }
    return {};
}

// The folder is returned even when it is unusable, so the caller has to look at `error` before
// using it. The manifest is checked only once the folder is known to exist.
std::string assetFolder(const HostOptions& o, std::string& error) {
    const std::string folder = o.assets.empty() ? std::string(ZV_ASSET_DIR) : o.assets;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "asset folder '" + folder + "' not found: build the assets (./play does) or pass --assets DIR";
    } else if (const std::string fault = AssetCheck::firstFault(folder); !fault.empty()) {
        error = "asset folder '" + AssetCheck::printable(folder) + "' " + fault +
                ": build the assets (./play does) or pass --assets DIR";
    }
    return folder;
}

// [SECTION] folders
// A replay (headless or in a window) without --data-dir starts from a fresh folder, as on a first
// launch, so the same replay gives the same state whatever ran before it.
class DataFolder {
public:
    // Only a folder made by makeTemporary() is removed. One named by --data-dir or found by
    // HostFolders leaves temporary_ empty and stays on disk.
    ~DataFolder() {
        std::error_code ec;
        if (!temporary_.empty()) fs::remove_all(temporary_, ec);
    }

    bool make(const HostOptions& o, std::string& error) {
        // --data-dir comes first, so a replay given one runs on what that folder already holds and
        // leaves its results there.
        if (!o.dataDir.empty()) path_ = HostFolders::withSlash(o.dataDir);
        else if (o.headless || o.window) return makeTemporary(error);
        else path_ = HostFolders::dataFolder();
        if (path_.empty()) {
            error = "no data folder: set XDG_DATA_HOME or HOME, or pass --data-dir DIR";
            return false;
        }
        std::error_code ec;
        // Without its final slash: "file/" does not read as an existing file.
        const fs::path folder = fs::path(path_).parent_path();
        // Checked before creating anything, so that a plain file at this path gets its own
        // message. For "saves/" the path tested is "saves".
        if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
            error = "data folder '" + path_ + "' is not a folder: pass --data-dir DIR";
            return false;
        }
        // create_directories() also returns false when the folder already exists, so only a false
        // together with an error code is a failure.
        if (!fs::create_directories(path_, ec) && ec) {
            error = "cannot make the data folder '" + path_ + "': " + ec.message();
            return false;
        }
        if (access(path_.c_str(), W_OK) != 0) {
            error = "data folder '" + path_ + "' cannot be written: " + std::strerror(errno);
            return false;
        }
        return true;
    }

    const std::string& path() const { return path_; }

private:
    bool makeTemporary(std::string& error) {
        std::error_code ec;
        std::string pattern = (fs::temp_directory_path(ec) / "makeover-salon-XXXXXX").string();
        // mkdtemp() writes the unique name over the six X's in place, which is why the pattern is
        // a mutable string. It also creates the folder, so temporary_ is set only after it
        // succeeds and the destructor never removes a folder this object did not make.
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a temporary data folder: pass --data-dir DIR";
            return false;
        }
        temporary_ = pattern;
        path_ = HostFolders::withSlash(pattern);
        return true;
    }

    std::string path_;
    std::string temporary_;
};

// `quiet` goes in twice: as itself, and inverted to switch the game's log lines on stderr.
HostSessionConfig sessionConfig(const HostOptions& o, const std::string& assets, const std::string& data) {
    return {.assetFolder = assets,
            .dataFolder = data,
            .picturesFolder = HostFolders::picturesFolder(),
            .demoAds = o.demoAds,
            .quiet = o.quiet,
            .gameLogToStderr = !o.quiet};
}

// [SECTION] run
int replay(const HostOptions& o, const HostSessionConfig& session) {
    // Without a replay file the script stays empty, and the run still goes ahead with just the
    // quit event, if one was asked for.
    ReplayScript script;
    if (!o.replay.empty()) {
        ReplayError error;
        std::optional<ReplayScript> loaded = ReplayParser::load(o.replay, error);
        if (!loaded && error.unreadable) return fail(DesktopHost::kExitFailed, error.message);
        if (!loaded && error.line == 0) return fail(DesktopHost::kExitBadInput, error.message + " (nothing was run)");
        if (!loaded) {
            return fail(DesktopHost::kExitBadInput,
                        o.replay + ":" + std::to_string(error.line) + ": " + error.message + " (nothing was run)");
        }
        script = std::move(*loaded);
    }
    for (const ReplayEvent& e : script.events) {
        if (e.kind != ReplayEventKind::Dump && e.kind != ReplayEventKind::Screenshot) continue;
        // The script's own output files are compared with those of the options before the first
        // frame, so a clash stops the run before anything is written.
        if (std::string clash = o.outputClash(e.text); !clash.empty()) {
            return fail(DesktopHost::kExitBadInput, o.replay + ":" + std::to_string(e.line) + ": " + clash + " (nothing was run)");
        }
    }
    if (o.quitAfter > 0) script.events.push_back({.time = o.quitAfter, .kind = ReplayEventKind::Quit});
    // The quit was appended last and the sort is stable, so script events at the same time still
    // come before it. With events at 1, 2 and 3 and a quit after 2, the order is 1, 2, quit, 3.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.time < b.time; });
    const ReplayRunConfig config{.session = session, .finalDump = o.dump, .finalScreenshot = o.screenshot};
    // Every file that could not be written was said once, when it failed.
    if (o.window) {
        // DesktopWindow::replay() needs a result to fill; here only the exit code it returns is
        // used.
        ReplayResult result;
        return DesktopWindow::replay(script, config, o.frameStats, result);
    }
    return ReplayRunner::run(script, config).exitCode;
}

int live(const HostOptions& o, const HostSessionConfig& session) {
    const WindowRunConfig config{.session = session,
                                 .stretch = o.stretch,
                                 .fullscreen = o.fullscreen,
                                 .quitAfter = o.quitAfter,
                                 .record = o.record,
                                 .finalDump = o.dump,
                                 .finalScreenshot = o.screenshot,
                                 .frameStats = o.frameStats};
    return DesktopWindow::run(config);
}

}  // namespace

std::string DesktopHost::checkWritable(const std::string& path) {
    std::error_code ec;
    const fs::path file(path);
    if (fs::is_directory(file, ec)) return "cannot write '" + path + "': it is a folder";
    // A bare name such as "out.json" has an empty parent path, which stands for the working
    // directory.
    const fs::path parent = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    if (!fs::is_directory(parent, ec)) return "cannot write '" + path + "': folder '" + parent.string() + "' not found";
    // An existing file needs write permission itself; a new one needs it on the folder it will be
    // created in. Nothing is opened or created by this check.
    if (fs::exists(file, ec) ? access(path.c_str(), W_OK) != 0 : access(parent.c_str(), W_OK) != 0) {
        return "cannot write '" + path + "': permission denied";
    }
    return {};
}

int DesktopHost::run(const std::vector<std::string>& args, Stderr stderrUse) {
    // Over a file-size limit a write then fails with EFBIG, which every write reports,
    // instead of the signal ending the run with its temporary files left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    const std::optional<HostOptions> options = HostOptions::parse(args, error);
    if (!options) return fail(kExitBadInput, error);
    if (options->help) {
        std::fputs(HostOptions::usage(), stdout);
        return 0;
    }
    // Held in an optional of the whole function, so that once made it lasts until run() returns,
    // through the replay or the live window.
    std::optional<QuietLibraries> quietLibraries;
    if (options->quiet && stderrUse == Stderr::OwnedByTheProgram) quietLibraries.emplace();
    // Output paths and assets are checked before the data folder is made, so a refused start
    // leaves no new folder behind.
    if (std::string why = checkOutputs(*options); !why.empty()) return fail(kExitFailed, why);
    const std::string assets = assetFolder(*options, error);
    if (!error.empty()) return fail(kExitFailed, error);
    // Lives until replay() or live() has returned, so a temporary folder is there for the whole
    // run and is removed after it.
    DataFolder data;
    if (!data.make(*options, error)) return fail(kExitFailed, error);
    const HostSessionConfig session = sessionConfig(*options, assets, data.path());
    // Either option takes the replay path, even with no replay file; the live window is for runs
    // with neither.
    return options->headless || options->window ? replay(*options, session) : live(*options, session);
}

}  // namespace desktop
