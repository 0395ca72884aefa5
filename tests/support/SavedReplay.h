#pragma once
// A story scenario test keeps its own play as a replay file in tests/scenarios/.
// The saved file must match what the test played now; ZV_UPDATE_REPLAYS=1 rewrites it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

inline void expectSavedReplay(const std::string& path, const std::string& text) {
    if (std::getenv("ZV_UPDATE_REPLAYS")) {
        std::ofstream(path) << text;
        return;
    }
    std::ifstream in(path);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), text) << path << " is out of date: rerun with ZV_UPDATE_REPLAYS=1";
}

}  // namespace testing_support
