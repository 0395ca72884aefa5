#pragma once
// The scenario replays (tests/scenarios/*.replay) and the run set-up the scenario
// suite and the state trace play them with: the built assets, quiet, and every file
// the session writes under folders of the run's own. For targets that link the
// desktop host (its replay runner).

#include "ReplayRunner.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

// Every replay file in tests/scenarios, sorted.
inline std::vector<std::string> scenarioReplayFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZV_SOURCE_DIR) / "tests/scenarios", ec)) {
        if (entry.path().extension() == ".replay") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A quiet run on the built assets: the game's writable files in `data`, shared pictures
// in `output`/Pictures, the script's screenshots and dumps in `output`.
inline desktop::ReplayRunConfig quietReplayConfig(const std::filesystem::path& data,
                                                  const std::filesystem::path& output) {
    desktop::ReplayRunConfig config;
    config.session = {.assetFolder = ZV_ASSET_DIR,
                      .dataFolder = data.string() + "/",
                      .picturesFolder = (output / "Pictures").string(),
                      .quiet = true,
                      .gameLogToStderr = false};
    config.outputFolder = output.string();
    return config;
}

}  // namespace testing_support
