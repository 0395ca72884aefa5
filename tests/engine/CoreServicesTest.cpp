// The small services: context stack, log, audio facade, notifications, message
// box and file paths.

#include "CoreTestSupport.h"

#include "engine/PngInfo.h"
#include "engine/RenderTexture.h"
#include "engine/TemporaryFiles.h"
#include "support/FileSizeLimit.h"

#include <cmath>
#include <random>
#include <fstream>
#include <iterator>
#include <limits>

using namespace engine;
using enginetest::CoreTest;
using enginetest::readText;
using enginetest::writeText;

namespace {

// Turns each backend call into a line of text in a list the test owns, so one comparison checks
// the calls, their arguments and their order. The list is held by reference and must outlive the
// backend.
class FakeBackend : public AudioBackend {
public:
    explicit FakeBackend(std::vector<std::string>& calls) : calls_(calls) {}
    bool playMusic(const std::string& path, bool loop) override {
        // Keeps the file name alone, so the expected text does not depend on the test's folder.
        // With no slash, npos + 1 wraps to 0 and the whole path stays.
        calls_.push_back("music " + path.substr(path.find_last_of('/') + 1) + (loop ? " loop" : ""));
        return true;
    }
    void stopMusic() override { calls_.push_back("stop music"); }
    // to_string prints six decimals, so a gain of 1 reads "music volume 1.000000".
    void setMusicVolume(float unit) override { calls_.push_back("music volume " + std::to_string(unit)); }
    // The unnamed flag is not recorded; the id is, so a test can match a stop to its effect.
    bool playEffect(unsigned id, const std::string& path, bool) override {
        calls_.push_back("effect " + std::to_string(id) + " " + path.substr(path.find_last_of('/') + 1));
        return true;
    }
    void stopEffect(unsigned id) override { calls_.push_back("stop effect " + std::to_string(id)); }
    void stopAllEffects() override { calls_.push_back("stop all"); }
    void setEffectsVolume(float unit) override { calls_.push_back("effects volume " + std::to_string(unit)); }

private:
    std::vector<std::string>& calls_;
};

}  // namespace

// A new context becomes the current one and its end brings the outer one back. The free accessors
// must follow that switch, not keep the first context they saw.
TEST_F(CoreTest, ContextsStackAndTheFreeAccessorsReachTheCurrentOne) {
    Context* outer = ctx_.get();
    EXPECT_EQ(&Context::current(), outer);
    EXPECT_EQ(&engine::director(), &outer->director());
    {
        Context inner(ContextConfig{assets_.string(), (root_ / "inner").string(), false});
        EXPECT_EQ(&Context::current(), &inner);
        EXPECT_EQ(&engine::textureCache(), &inner.textures());
        // The folder did not have to exist: the context creates its writable folder.
        EXPECT_TRUE(std::filesystem::is_directory(root_ / "inner"));
    }
    EXPECT_EQ(&Context::current(), outer);
    // With the last context gone, current() throws instead of returning a dangling reference.
    ctx_.reset();
    EXPECT_FALSE(Context::exists());
    EXPECT_THROW(Context::current(), std::logic_error);
    // Gives the fixture a context again after the test took its own away.
    makeContext();
}

TEST_F(CoreTest, LogWritesFormattedLinesOfAnyLength) {
    engine::log("x : %f y : %f", 12.5, 700.0);
    EXPECT_TRUE(ctx().log().contains("x : 12.500000 y : 700.000000"));
    engine::logTag("engine", "flag : %d", 1);
    EXPECT_EQ(ctx().log().lines().back().tag, "engine");
    EXPECT_EQ(ctx().log().lines().back().text, "flag : 1");
    // The text is far longer than a typical fixed formatting buffer, and the number after it shows
    // that the end of the line was not cut off.
    const std::string longText(5000, 'q');
    engine::log("%s|%d", longText.c_str(), 42);
    EXPECT_EQ(ctx().log().lines().back().text, longText + "|42");
    EXPECT_EQ(ctx().log().count("flag : 1"), 1u);
    ctx().log().clear();
    EXPECT_TRUE(ctx().log().lines().empty());
}

TEST_F(CoreTest, LogGoesToTheFileTheHostNames) {
    const auto path = root_ / "game.log";
    ASSERT_TRUE(ctx().log().openFile(path.string()));
    engine::log("Image Captured Successfully");
    engine::logTag("audio", "quiet");
    // An untagged line is written bare and a tagged one gets its tag in brackets. The file is read
    // while the log still has it open, so lines must reach it without waiting for a close.
    EXPECT_EQ(readText(path), "Image Captured Successfully\n[audio] quiet\n");
}

TEST_F(CoreTest, AudioRecordsRequestsWithoutABackend) {
    // The music file exists and the effect file does not, so the effects below take the
    // missing-file path.
    writeText(assets_ / "MAIN.mp3", "not really mp3");
    Audio& a = ctx().audio();
    a.playBackgroundMusic("MAIN.mp3", true);
    EXPECT_TRUE(a.isMusicPlaying());
    EXPECT_EQ(a.musicFile(), "MAIN.mp3");
    EXPECT_TRUE(a.musicLooping());
    a.setBackgroundMusicVolume(10.0f);
    EXPECT_EQ(a.getBackgroundMusicVolume(), 10.0f);  // kept as the game gave it
    // Ids count up from 1 and are given out even when the file is missing, so the game gets a
    // distinct id for each request.
    EXPECT_EQ(a.playEffect("other buttons.mp3"), 1u);
    EXPECT_EQ(a.playEffect("other buttons.mp3"), 2u);
    EXPECT_EQ(a.lastEffectId(), 2u);
    EXPECT_EQ(a.effectsPlayed().size(), 2u);
    // The missing effect logs one line, once.
    EXPECT_EQ(ctx().log().lines().size(), 1u);
    a.stopBackgroundMusic();
    EXPECT_FALSE(a.isMusicPlaying());
}

// Volumes from 0 to 1 pass unchanged and larger ones are cut to 1, not rescaled: 5 and 10 both
// give full gain.
TEST_F(CoreTest, AudioVolumesMapOntoUnitGain) {
    EXPECT_EQ(Audio::toUnitGain(0.0f), 0.0f);
    EXPECT_EQ(Audio::toUnitGain(0.5f), 0.5f);
    EXPECT_EQ(Audio::toUnitGain(1.0f), 1.0f);
    EXPECT_EQ(Audio::toUnitGain(5.0f), 1.0f);
    EXPECT_EQ(Audio::toUnitGain(10.0f), 1.0f);
    EXPECT_EQ(Audio::toUnitGain(-3.0f), 0.0f);
    // NaN needs its own rule: its comparisons are all false, so a plain clamp would hand it
    // through to the backend.
    EXPECT_EQ(Audio::toUnitGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_F(CoreTest, AudioForwardsToTheBackendAndStaysSilentForMissingFiles) {
    writeText(assets_ / "MAIN.mp3", "x");
    writeText(assets_ / "other buttons.mp3", "x");
    std::vector<std::string> calls;
    Audio& a = ctx().audio();
    // Set before there is a backend, so the facade has to remember it. On attaching it arrives as
    // 1.000000, which is 5 cut to unit gain, along with the effects volume.
    a.setBackgroundMusicVolume(5.0f);
    a.setBackend(std::make_unique<FakeBackend>(calls));
    EXPECT_EQ(calls, (std::vector<std::string>{"music volume 1.000000", "effects volume 1.000000"}));
    // Drops the two attach lines, so the next comparison starts with the play request.
    calls.clear();
    a.playBackgroundMusic("MAIN.mp3", true);
    const unsigned id = a.playEffect("other buttons.mp3");
    a.stopEffect(id);
    a.setEffectsVolume(0.0f);
    a.playEffect("missing.mp3");
    a.stopAllEffects();
    // Starting music first stops what was playing. The missing effect leaves no line here, yet it
    // used up id 2 and logged one line, as the checks below show.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop music", "music MAIN.mp3 loop", "effect 1 other buttons.mp3",
                                               "stop effect 1", "effects volume 0.000000", "stop all"}));
    EXPECT_EQ(a.lastEffectId(), 2u);
    EXPECT_EQ(ctx().log().lines().size(), 1u);
    // The list of calls is local to this test and ends before the fixture's context, so the
    // backend that refers to it is detached first.
    ctx().audio().setBackend(nullptr);
}

TEST_F(CoreTest, NotificationsReachObserversByName) {
    NotificationCenter& n = ctx().notifications();
    const size_t base = n.observerCount();  // the texture cache listens already
    int a = 0, b = 0, late = 0;
    // The owners serve only as addresses that tell one observer from another; their values are not
    // used.
    int ownerA = 0, ownerB = 0;
    // This observer changes the list while the post is still going through it, so posting must
    // cope with both a removal and an addition on the way.
    n.addObserver(&ownerA, "event_come_to_foreground", [&] {
        ++a;
        n.removeObserver(&ownerB, "event_come_to_foreground");  // removed mid-post: not called
        n.addObserver(&ownerA, "other", [&] { ++late; });
    });
    n.addObserver(&ownerB, "event_come_to_foreground", [&] { ++b; });
    n.postNotification("event_come_to_foreground");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // Two were added above the base, one was removed and one was added during the post: the first
    // owner's two observers remain.
    EXPECT_EQ(n.observerCount(), base + 2);
    n.postNotification("other");
    EXPECT_EQ(late, 1);
    n.removeAllObservers(&ownerA);
    n.postNotification("event_come_to_foreground");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(n.observerCount(), base);
    // Posts are recorded with or without a listener: the foreground event twice and "other" once
    // make three.
    EXPECT_EQ(n.posted().size(), 3u);
}

TEST_F(CoreTest, MessageBoxRecordsAndLogsWithoutAPresenter) {
    // The text comes first and the title second, while the log line puts the title first.
    engine::messageBox("Saved.", "Share");
    ASSERT_EQ(ctx().messages().shown().size(), 1u);
    EXPECT_EQ(ctx().messages().shown()[0].title, "Share");
    EXPECT_TRUE(ctx().log().contains("MessageBox: Share: Saved."));
    std::vector<std::string> presented;
    ctx().messages().setPresenter([&](const Message& m) { presented.push_back(m.title + "/" + m.text); });
    engine::messageBox("b", "a");
    EXPECT_EQ(presented, (std::vector<std::string>{"a/b"}));
    // Still the single line from the first box: once a presenter is set, a message goes to it and
    // is no longer logged.
    EXPECT_EQ(ctx().log().lines().size(), 1u);
}

// A host may report ads for as long as the app runs: the record must not grow for ever.
TEST_F(CoreTest, MessageBoxKeepsOnlyTheRecentMessages) {
    ctx().messages().setPresenter([](const Message&) {});
    // Goes past the limit several times over and ends off a multiple of it, so trimming is tested
    // more than once and not just at its boundary.
    const size_t shown = MessageBoxService::kKeepLimit * 3 + 7;
    for (size_t i = 0; i < shown; ++i) engine::messageBox(std::to_string(i), "AdColony ad Available");
    // At most the limit, not exactly: the service may drop old messages in batches. The newest one
    // must survive.
    EXPECT_LE(ctx().messages().shown().size(), MessageBoxService::kKeepLimit);
    EXPECT_EQ(ctx().messages().shown().back().text, std::to_string(shown - 1));
}

TEST_F(CoreTest, FilePathsStayInsideTheirFolders) {
    FileUtils& f = ctx().files();
    EXPECT_EQ(f.fullPathForFilename("a.png"), assets_.string() + "/a.png");
    // Anything but a bare file name gives an empty path. The backslash counts as a separator too,
    // on every platform, and the empty name is refused as well.
    EXPECT_EQ(f.fullPathForFilename("sub/a.png"), "");
    EXPECT_EQ(f.fullPathForFilename("..\\a.png"), "");
    EXPECT_EQ(f.fullPathForFilename(""), "");
    EXPECT_EQ(f.getWritablePath(), data_.string() + "/");
    EXPECT_EQ(f.writablePathFor("Image_Save.png"), data_.string() + "/Image_Save.png");
    // The writable folder follows the same rule, so neither a parent step nor an absolute path
    // leads out of it.
    EXPECT_EQ(f.writablePathFor("../x.png"), "");
    EXPECT_EQ(f.writablePathFor("/etc/passwd"), "");
    // A space is allowed; the game's sound files have them.
    EXPECT_TRUE(FileUtils::isBareFileName("other buttons.mp3"));
    EXPECT_FALSE(FileUtils::isBareFileName(".."));
    EXPECT_TRUE(std::filesystem::is_directory(data_));
}

TEST_F(CoreTest, ImageSavesAPngWithAlpha) {
    Image img;
    img.width = 3;
    img.height = 2;
    img.rgba.assign(3 * 2 * 4, 0);
    // Rows are 3 pixels wide, so pixel (1, 1) is number 1 * 3 + 1 = 4 and its four bytes start at
    // 16: red at 16, alpha at 19.
    img.rgba[4 * 4 + 0] = 255;  // pixel (1, 1)
    img.rgba[4 * 4 + 3] = 128;
    EXPECT_EQ(img.pixel(1, 1).r, 255);
    EXPECT_EQ(img.pixel(1, 1).a, 128);
    // Outside the 3 by 2 image a read gives a transparent pixel, not memory past the buffer.
    EXPECT_EQ(img.pixel(5, 5).a, 0);
    const auto path = data_ / "shot.png";
    ASSERT_TRUE(img.savePng(path.string()));
    // The picture goes through a temporary file, and a successful save must leave none behind.
    EXPECT_FALSE(hasTemporaries(path.string()));
    auto info = readPngInfo(path.string());
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 3);
    // An image without pixels is refused instead of becoming an unreadable file.
    EXPECT_FALSE(Image{}.savePng((data_ / "empty.png").string()));
}

// A full disk once left a 0-byte picture and reported success: the encoder's own file
// writing ignores its writes' results.
TEST_F(CoreTest, APictureThatDoesNotFitIsNotWrittenAndSaysSo) {
    Image img;
    img.width = 64;
    img.height = 64;
    // 64 * 64 * 4 is 16384 bytes of pixels, four times the limit of 4096 set below. The fixed seed
    // gives the same noise at each run.
    img.rgba.resize(64 * 64 * 4);
    std::mt19937 noise(7);  // noise does not compress: the file stays well over the limit
    for (std::uint8_t& byte : img.rgba) byte = static_cast<std::uint8_t>(noise());
    const std::string path = (data_ / "shot.png").string();
    { std::ofstream(path) << "the picture of an earlier share"; }
    std::string error;
    {
        // The limit lasts for this block alone, so the checks after it run without it.
        testsupport::FileSizeLimit full(4096);
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        EXPECT_FALSE(img.savePng(path, error));
    }
    // This is the system's own message for a write over the file-size limit, so the real cause
    // must reach the caller.
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    std::ifstream kept(path);
    // The earlier picture must be intact to the byte, which shows that the failed save never
    // opened it for writing.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the picture of an earlier share");
    EXPECT_FALSE(hasTemporaries(path));
}

// A headless run has no renderer: begin, visit and end must then pass quietly, the image comes
// back with no width, and saving reports failure instead of writing an empty picture.
TEST_F(CoreTest, RenderTextureWithoutARendererStaysEmpty) {
    RenderTexture rt(1024, 768);
    Layer* layer = runSceneWithLayer();
    rt.begin();
    rt.visit(*layer);
    rt.end();
    EXPECT_EQ(rt.newImage().width, 0);
    EXPECT_FALSE(rt.saveToFile("Image_Save.png"));
}
