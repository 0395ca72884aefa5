// The settings store: typed values, a flush that always leaves one whole file
// (also with two copies of the game on one folder), surviving a restart, damaged
// files keeping every line that reads, and leftovers of killed runs.

#include "CoreTestSupport.h"

#include "engine/TemporaryFiles.h"
#include "support/ChildProcess.h"

#include <atomic>
#include <sys/stat.h>
#include <cmath>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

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
    EXPECT_FALSE(hasTemporaries(settingsPath(data_)));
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

TEST_F(CoreTest, TheFlushListenerHearsOfEachWrittenFileOnly) {
    std::vector<std::string> heard;
    ctx().settings().setFlushListener([&] { heard.push_back(readText(settingsPath(data_))); });
    ctx().settings().setBoolForKey("isAdColonyAdAvailable", true);
    EXPECT_TRUE(heard.empty()) << "a set alone writes nothing";
    ASSERT_TRUE(ctx().settings().flush());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "bool isAdColonyAdAvailable true\n") << "the file is in place when the listener runs";
    std::filesystem::remove_all(data_);  // the folder is gone: the flush fails
    EXPECT_FALSE(ctx().settings().flush());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(CoreTest, WithoutAFlushNothingIsStored) {
    ctx().settings().setBoolForKey("k", true);
    makeContext();
    EXPECT_FALSE(ctx().settings().getBoolForKey("k"));
}

// [SECTION] damaged files

struct DamagedFile {
    const char* name;
    const char* text;
    std::map<std::string, Settings::Value> kept;
    size_t damagedLines;
};

// One bad line once dropped every key; now only that line goes.
const DamagedFile kDamagedFiles[] = {
    {"BadLineInTheMiddle", "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.9x\nbool isAdColonyAdAvailable false\n",
     {{"Ad_Gravity_Bottom", true}, {"isAdColonyAdAvailable", false}}, 1},
    {"CrlfWithABadLine", "\xEF\xBB\xBF" "bool Ad_Gravity_Bottom true\r\nfloat Scale_Ratio x\r\n",
     {{"Ad_Gravity_Bottom", true}}, 1},
    // Cut in the middle of the last line: "0.8" would even parse as a number.
    {"TornLastLine", "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.8", {{"Ad_Gravity_Bottom", true}}, 1},
    {"DuplicateKeyKeepsTheFirst", "float Scale_Ratio 0.5\nfloat Scale_Ratio 0.9\n", {{"Scale_Ratio", 0.5f}}, 1},
    {"Garbage", "\x01\x02garbage\xff\n", {}, 1},
};

class DamagedSettings : public CoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettings, KeepEveryLineThatReadsAndSetTheFileAside) {
    const DamagedFile& c = GetParam();
    ctx_.reset();
    writeText(settingsPath(data_), c.text);
    makeContext();
    EXPECT_EQ(ctx().settings().entries(), c.kept);
    EXPECT_EQ(readText(settingsPath(data_) + ".damaged"), c.text) << "kept aside byte for byte";
    const std::string line = "settings file '" + settingsPath(data_) + "' has " + std::to_string(c.damagedLines) +
                             " damaged line(s): kept the " + std::to_string(c.kept.size()) +
                             " entries that read; the file is kept as '" + settingsPath(data_) + ".damaged'";
    EXPECT_EQ(ctx().log().count(line), 1u);
    EXPECT_EQ(ctx().log().lines().size(), 1u);
    // The next flush writes a whole file again, and the next start reads it cleanly.
    ctx().settings().setBoolForKey("k", true);
    ASSERT_TRUE(ctx().settings().flush());
    makeContext();
    EXPECT_TRUE(ctx().log().lines().empty());
    EXPECT_TRUE(ctx().settings().getBoolForKey("k"));
    EXPECT_EQ(ctx().settings().entries().size(), c.kept.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedSettings, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

// Files another editor wrote once kept no entry (CRLF), lost their first line (a byte
// order mark) or counted blank lines as damage; they read cleanly, with nothing set aside.
TEST_F(CoreTest, SettingsWrittenElsewhereReadCleanly) {
    const std::map<std::string, Settings::Value> both{{"Ad_Gravity_Bottom", true}, {"Scale_Ratio", 0.9f}};
    for (const char* text : {
             "bool Ad_Gravity_Bottom true\r\nfloat Scale_Ratio 0.899999976\r\n",
             "\xEF\xBB\xBF" "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.899999976\n",
             // What two copies flushing through one temporary file once left behind.
             "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.899999976\n\n",
             "\n  \nbool Ad_Gravity_Bottom true\n\t\r\nfloat Scale_Ratio 0.899999976\n",
         }) {
        SCOPED_TRACE(testing::PrintToString(text));
        ctx_.reset();
        std::filesystem::remove(settingsPath(data_) + Settings::kDamagedSuffix);
        writeText(settingsPath(data_), text);
        makeContext();
        EXPECT_EQ(ctx().settings().entries(), both);
        EXPECT_TRUE(ctx().log().lines().empty());
        EXPECT_FALSE(std::filesystem::exists(settingsPath(data_) + Settings::kDamagedSuffix));
    }
}

// [SECTION] files that must not be written over

namespace {

// A store on `path` whose first flush must fail and leave the file as it was.
// Returns what went wrong, empty when it held.
std::string flushLeavesTheFileAlone(const std::string& path, const std::string& says) {
    engine::Log log;
    log.setSink(nullptr);
    Settings store(path, log);
    store.setBoolForKey("k", true);
    if (store.keptFileReason().find(says) == std::string::npos) return "kept for '" + store.keptFileReason() + "'";
    if (store.flush()) return "the flush wrote the file";
    if (!store.getBoolForKey("k")) return "the setting was not kept in memory";
    if (store.lastFlushError().find(says) == std::string::npos) return "the flush said '" + store.lastFlushError() + "'";
    return {};
}

}  // namespace

// An unreadable file was once loaded as absent, and the first flush replaced it:
// every stored setting was lost.
TEST_F(CoreTest, AnUnreadableSettingsFileIsNeverWrittenOver) {
    const std::string text = "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.899999976\n";
    writeText(settingsPath(data_), text);
    // The other user reaches the file and may write its temporary file beside it.
    namespace fs = std::filesystem;
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(data_, fs::perms::all);
    fs::permissions(settingsPath(data_), fs::perms::none);
    const std::string path = settingsPath(data_);
    EXPECT_EQ(testsupport::asUnprivilegedUser([&] {
                  std::error_code ec;
                  if (!fs::exists(path, ec)) return std::string("the file cannot be reached");
                  return flushLeavesTheFileAlone(path, "cannot be read (Permission denied)");
              }),
              "");
    std::filesystem::permissions(settingsPath(data_), std::filesystem::perms::owner_read);
    EXPECT_EQ(readText(settingsPath(data_)), text);
}

// A FIFO named like the file once hung the start forever.
TEST_F(CoreTest, ASettingsFileThatIsNoRegularFileIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(settingsPath(data_).c_str(), 0644), 0);
    EXPECT_EQ(flushLeavesTheFileAlone(settingsPath(data_), "cannot be read (not a regular file)"), "");
    EXPECT_TRUE(std::filesystem::is_fifo(settingsPath(data_)));
}

// When a damaged or oversized file could not be set aside, the flush once wrote over
// the only copy anyway, with exit 0.
TEST_F(CoreTest, AFileThatCouldNotBeSetAsideIsNeverWrittenOver) {
    const std::string damaged = "bool Ad_Gravity_Bottom true\nfloat Scale_Ratio 0.9x\n";
    const std::string oversized = std::string(Settings::kMaxFileBytes, '#') + "\nbool Ad_Gravity_Bottom true\n";
    for (const std::string* text : {&damaged, &oversized}) {
        SCOPED_TRACE(text->size());
        writeText(settingsPath(data_), *text);
        std::filesystem::create_directories(settingsPath(data_) + Settings::kDamagedSuffix);  // in the way
        EXPECT_EQ(flushLeavesTheFileAlone(settingsPath(data_), "could not be kept aside"), "");
        EXPECT_EQ(readText(settingsPath(data_)), *text);
        std::filesystem::remove(settingsPath(data_) + Settings::kDamagedSuffix);
    }
}

// A file far bigger than any settings file is not read into memory: it is set aside
// whole, and the store starts empty.
TEST_F(CoreTest, AnOversizedSettingsFileIsSetAsideUnread) {
    const std::string text = "bool Ad_Gravity_Bottom true\n" + std::string(Settings::kMaxFileBytes, '#') + "\n";
    ctx_.reset();
    writeText(settingsPath(data_), text);
    makeContext();
    EXPECT_TRUE(ctx().settings().entries().empty());
    EXPECT_EQ(readText(settingsPath(data_) + Settings::kDamagedSuffix), text);
    EXPECT_TRUE(ctx().log().contains("settings file '" + settingsPath(data_) + "' is larger than 65536 bytes: not read; "
                                     "the file is kept as '" + settingsPath(data_) + ".damaged'"));
    ctx().settings().setBoolForKey("k", true);
    EXPECT_TRUE(ctx().settings().flush());
    EXPECT_EQ(readText(settingsPath(data_)), "bool k true\n");
}

// [SECTION] two copies of the game

// Each flush once wrote the store's own stale view: a key one copy set was gone after
// the other copy's flush.
TEST_F(CoreTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    engine::Log log;
    log.setSink(nullptr);
    writeText(settingsPath(data_), "float Scale_Ratio 1\n");
    Settings first(settingsPath(data_), log), second(settingsPath(data_), log);
    first.setFloatForKey("Scale_Ratio", 0.5f);
    first.setBoolForKey("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(first.flush());
    second.setBoolForKey("isAdColonyAdAvailable", true);
    ASSERT_TRUE(second.flush());
    const std::map<std::string, Settings::Value> all{
        {"Ad_Gravity_Bottom", true}, {"Scale_Ratio", 0.5f}, {"isAdColonyAdAvailable", true}};
    std::map<std::string, Settings::Value> onDisk;
    ASSERT_TRUE(Settings::parse(readText(settingsPath(data_)), onDisk));
    EXPECT_EQ(onDisk, all) << "the second copy never set Scale_Ratio: the first copy's value stays";
    EXPECT_EQ(second.entries(), all) << "a flush also brings in the other copy's keys";
}

// At the same time: the lock makes each read-merge-rename one step.
TEST_F(CoreTest, TwoStoresFlushingAtOnceKeepEveryKey) {
    constexpr int kKeys = 100;
    auto copy = [&](const std::string& prefix) {
        engine::Log log;
        log.setSink(nullptr);
        Settings store(settingsPath(data_), log);
        for (int i = 0; i < kKeys; ++i) {
            store.setBoolForKey(prefix + std::to_string(i), true);
            store.flush();
        }
    };
    std::thread a(copy, "a"), b(copy, "b");
    a.join();
    b.join();
    std::map<std::string, Settings::Value> onDisk;
    ASSERT_TRUE(Settings::parse(readText(settingsPath(data_)), onDisk));
    EXPECT_EQ(onDisk.size(), 2u * kKeys);
}

// [SECTION] temporary files

// Two copies of the game on one data folder once shared one temporary file: half
// their flushes failed ("could not rename") and a reader saw the file empty or torn.
TEST_F(CoreTest, TwoStoresFlushingIntoOneFileNeverShowAReaderHalfAFile) {
    constexpr int kFlushes = 300;
    std::atomic<int> failedFlushes{0};
    std::atomic<bool> writing{true};
    auto copy = [&](float value) {
        engine::Log log;
        log.setSink(nullptr);
        Settings store(settingsPath(data_), log);
        for (int i = 0; i < kFlushes; ++i) {
            store.setFloatForKey("Scale_Ratio", value);
            store.setBoolForKey("Ad_Gravity_Bottom", true);
            if (!store.flush()) ++failedFlushes;
        }
    };
    std::vector<std::string> badReads;
    std::thread reader([&] {
        while (writing) {
            // Once made, the file is always there: each flush renames a whole file over it.
            const bool made = std::filesystem::exists(settingsPath(data_));
            const std::string text = readText(settingsPath(data_));
            std::map<std::string, Settings::Value> parsed;
            if (made && text.empty()) badReads.push_back("(empty)");
            else if (!Settings::parse(text, parsed)) badReads.push_back(text);
        }
    });
    std::thread first(copy, 0.9f), second(copy, 0.8f);
    first.join();
    second.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failedFlushes, 0);
    EXPECT_TRUE(badReads.empty()) << badReads.size() << " torn reads, the first:\n[" << badReads.front() << "]";
    EXPECT_FALSE(hasTemporaries(settingsPath(data_)));
}

// A run killed in the middle of a flush or a screenshot leaves its temporary file;
// the next start removes it, but never one that a running copy is still writing.
TEST_F(CoreTest, TemporaryFilesOfRunsThatAreGoneAreRemovedAtTheNextStart) {
    ctx_.reset();
    const std::string settings = settingsPath(data_);
    const std::string gone = std::to_string(999999999);           // no such process
    const std::string earlierSelf = std::to_string(::getpid());    // a run before this one had our pid
    const std::string running = std::to_string(::getppid());       // alive: it started this test
    const std::vector<std::string> leftovers = {settings + ".tmp-" + gone + "-3",
                                                (data_ / "Image_Save.png.tmp-").string() + gone + "-1",
                                                settings + ".tmp-" + earlierSelf + "-7", settings + ".tmp"};
    const std::vector<std::string> kept = {settings + ".tmp-" + running + "-2", (data_ / "notes.tmp").string(),
                                           (data_ / "notes.tmp-1-x").string()};
    for (const std::string& file : leftovers) writeText(file, "bool Ad_Gravity_Bottom fal");
    for (const std::string& file : kept) writeText(file, "someone else's");
    makeContext();
    for (const std::string& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const std::string& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(ctx().log().contains("removed 3 temporary file(s) an earlier run left in " + data_.string() + "/"));
    EXPECT_TRUE(ctx().settings().entries().empty()) << "a temporary file is never read";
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
