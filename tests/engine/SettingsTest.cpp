// The settings store: typed values, atomic flush, surviving a restart, and
// unreadable files counting as empty.

#include "CoreTestSupport.h"

#include <cmath>

using namespace engine;
using enginetest::CoreTest;
using enginetest::readText;
using enginetest::writeText;

namespace {
std::string settingsPath(const std::filesystem::path& data) { return (data / Context::kSettingsFile).string(); }
}  // namespace

TEST_F(CoreTest, SettingsGetAndSetWithDefaults) {
    Settings& s = ctx().settings();
    EXPECT_FALSE(s.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_TRUE(s.getBoolForKey("Ad_Gravity_Bottom", true));
    EXPECT_FLOAT_EQ(s.getFloatForKey("Scale_Ratio", 1.5f), 1.5f);
    s.setBoolForKey("Ad_Gravity_Bottom", true);
    s.setFloatForKey("Scale_Ratio", 0.9f);
    EXPECT_TRUE(s.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(s.getFloatForKey("Scale_Ratio"), 0.9f);
    // A key of the other type reads as the default.
    EXPECT_EQ(s.getFloatForKey("Ad_Gravity_Bottom", 7.0f), 7.0f);
    s.setBoolForKey("bad key", true);
    s.setFloatForKey("", 1.0f);
    EXPECT_EQ(s.entries().size(), 2u);
    EXPECT_TRUE(Settings::isValidKey("isAdColonyAdAvailable"));
    EXPECT_FALSE(Settings::isValidKey("a/b"));
    EXPECT_FALSE(Settings::isValidKey("new\nline"));
}

TEST_F(CoreTest, SettingsSurviveARestart) {
    ctx().settings().setFloatForKey("Scale_Ratio", 0.91f);
    ctx().settings().setBoolForKey("Ad_Gravity_Bottom", true);
    ctx().settings().setBoolForKey("isAdColonyAdAvailable", false);
    ctx().settings().setFloatForKey("odd", 1.0f / 3.0f);
    ASSERT_TRUE(ctx().settings().flush());
    EXPECT_FALSE(std::filesystem::exists(settingsPath(data_) + ".tmp"));
    makeContext();  // a new run: same folder
    Settings& s = ctx().settings();
    EXPECT_EQ(s.getFloatForKey("Scale_Ratio"), 0.91f);
    EXPECT_EQ(s.getFloatForKey("odd"), 1.0f / 3.0f);  // %.9g reads back bit for bit
    EXPECT_TRUE(s.getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_FALSE(s.getBoolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(s.entries().size(), 4u);
    EXPECT_EQ(readText(settingsPath(data_)),
              "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.910000026\nbool isAdColonyAdAvailable false\n"
              "float odd 0.333333343\n");
}

TEST_F(CoreTest, WithoutAFlushNothingIsStored) {
    ctx().settings().setBoolForKey("k", true);
    makeContext();
    EXPECT_FALSE(ctx().settings().getBoolForKey("k"));
}

TEST_F(CoreTest, AGarbageSettingsFileCountsAsEmptyAndIsReplacedAtTheNextFlush) {
    ctx_.reset();
    writeText(settingsPath(data_), "\x01\x02garbage\xff\n");
    makeContext();
    EXPECT_TRUE(ctx().settings().entries().empty());
    EXPECT_EQ(ctx().log().lines().size(), 1u);  // logged once
    ctx().settings().setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(ctx().settings().flush());
    makeContext();
    EXPECT_TRUE(ctx().settings().getBoolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(ctx().settings().entries().size(), 1u);
}

TEST_F(CoreTest, AHalfWrittenSettingsFileCountsAsEmpty) {
    ctx().settings().setFloatForKey("Scale_Ratio", 0.9f);
    ctx().settings().setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(ctx().settings().flush());
    ctx_.reset();
    const std::string full = readText(settingsPath(data_));
    // Cut in the middle of the last line: "float Scale_Ratio 0.8" would even parse as a number.
    writeText(settingsPath(data_), full.substr(0, full.size() - 5));
    makeContext();
    EXPECT_TRUE(ctx().settings().entries().empty());
    EXPECT_EQ(ctx().settings().getFloatForKey("Scale_Ratio", 1.0f), 1.0f);
}

TEST_F(CoreTest, ALeftoverTmpFileIsIgnored) {
    ctx().settings().setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(ctx().settings().flush());
    ctx_.reset();
    // A crash between writing the temporary file and the rename.
    writeText(settingsPath(data_) + ".tmp", "bool Ad_Gravity_Bottom fal");
    makeContext();
    EXPECT_TRUE(ctx().settings().getBoolForKey("Ad_Gravity_Bottom"));
    ctx().settings().setFloatForKey("Scale_Ratio", 1.0f);
    ASSERT_TRUE(ctx().settings().flush());
    EXPECT_FALSE(std::filesystem::exists(settingsPath(data_) + ".tmp"));
}

TEST_F(CoreTest, SettingsParseIsStrict) {
    std::map<std::string, Settings::Value> out;
    EXPECT_TRUE(Settings::parse("", out));
    EXPECT_TRUE(Settings::parse("bool a true\nfloat b -1.5e3\n", out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(std::get<float>(out["b"]), -1500.0f);
    for (const char* bad : {"bool a true", "bool a yes\n", "float b 1.5x\n", "float b\n", "int c 3\n",
                            "bool a true\nbool a false\n", "bool  a true\n", "bool a true \n", "\n",
                            "float b  1\n", "bool a/b true\n"}) {
        EXPECT_FALSE(Settings::parse(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }
}

// Whatever loads must load again after a flush: a float too small to be normal
// once made the flushed file unreadable, and every key was lost at the next start.
TEST_F(CoreTest, EveryFloatThatLoadsSurvivesAFlushAndAReload) {
    std::map<std::string, Settings::Value> out;
    for (const char* text : {"float a 0x1p-130\n", "float a 7.34683969e-40\n", "float a 1e-45\n", "float a 0.9\n",
                             "float a -0\n", "float a 3.40282347e38\n"}) {
        ASSERT_TRUE(Settings::parse(text, out)) << text;
        std::map<std::string, Settings::Value> again;
        EXPECT_TRUE(Settings::parse(Settings::serialise(out), again)) << text << " -> " << Settings::serialise(out);
        EXPECT_EQ(again, out) << text;
    }
    EXPECT_FALSE(Settings::parse("float a 1e39\n", out)) << "overflow is still refused";
}

TEST_F(CoreTest, FlushIntoAnUnwritableFolderFailsAndLogs) {
    ctx_.reset();
    std::filesystem::remove_all(data_);
    writeText(data_, "a file where the folder should be");
    makeContext();
    ctx().settings().setBoolForKey("k", true);
    EXPECT_FALSE(ctx().settings().flush());
    EXPECT_FALSE(ctx().log().lines().empty());
    ctx_.reset();
    std::filesystem::remove(data_);
    makeContext();
}
