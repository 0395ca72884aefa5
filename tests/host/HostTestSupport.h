#pragma once
// Runs replay texts in-process through the desktop host's replay runner, each in
// fresh folders (data, pictures, output) that go when the run object does.

#include "ReplayParser.h"
#include "support/TempFolder.h"
#include "ReplayRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace desktop::testing_host {

class ReplayRun {
public:
    ReplayRun() {
        root_ = testing_support::makeTempFolder("makeover-host-test").string();
        std::filesystem::create_directories(root_ + "/data");
    }
    ~ReplayRun() {
        std::error_code ec;
        if (!root_.empty()) std::filesystem::remove_all(root_, ec);
    }

    std::string folder() const { return root_; }
    std::string data() const { return root_ + "/data/"; }
    std::string pictures() const { return root_ + "/Pictures"; }

    ReplayRunConfig config() const {
        ReplayRunConfig c;
        c.session = {.assetFolder = ZV_ASSET_DIR,
                     .dataFolder = data(),
                     .picturesFolder = pictures(),
                     .demoAds = demoAds,
                     .quiet = true,
                     .gameLogToStderr = false};
        c.outputFolder = root_;
        c.keepFinalState = true;
        return c;
    }

    // Parses and runs `text`; fails the test on a malformed line.
    ReplayResult run(const std::string& text) const { return run(text, config()); }
    ReplayResult run(const std::string& text, const ReplayRunConfig& c) const {
        ReplayError error;
        const std::optional<ReplayScript> script = ReplayParser::parse(text, error);
        EXPECT_TRUE(script) << "line " << error.line << ": " << error.message;
        return script ? ReplayRunner::run(*script, c) : ReplayResult{};
    }

    bool demoAds = false;

private:
    std::string root_;
};

// Splash play sprite, then the home screen's play sprite (the fade to story selection ends at 3.1).
inline constexpr const char* kToHome = "0.5 down 538 203\n0.6 up 538 203\n";
inline constexpr const char* kToLevelScreen = "0.5 down 538 203\n0.6 up 538 203\n2.0 down 300 298\n2.1 up 300 298\n";

}  // namespace desktop::testing_host
