// Every story of the game's table is played whole by its replay: the file is there and
// expects the story's dress-up stage at its end (the replay suite checks that it is).

#include "game/app/Stories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

TEST(StoryReplays, EveryStoryEndsItsReplayInItsDressUpStage) {
    for (const game::StoryDef& story : game::stories()) {
        SCOPED_TRACE(story.name);
        const std::filesystem::path file =
            std::filesystem::path(ZV_SOURCE_DIR) / "tests/scenarios" / (std::string(story.replay) + ".replay");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file << " is missing";
        std::stringstream text;
        text << in.rdbuf();
        const std::string expectation = "#expect /scene \"" + std::string(story.nextStage) + "\"";
        EXPECT_NE(text.str().find(expectation), std::string::npos) << file << " lacks " << expectation;
    }
}

}  // namespace
