// The host's services as the game meets them: every method it calls exists, calls
// are recorded in order, analytics lines land in the data folder, the share sheet
// copies the picture without overwriting and only then reports success, and the
// demo ads squeeze each new scene.

#include "HostOverlay.h"
#include "HostServices.h"
#include "WriteFailures.h"
#include "HostTestSupport.h"
#include "support/FileSizeLimit.h"

#include <engine/TemporaryFiles.h>
#include <engine/sdl/SdlRenderer.h>
#include <engine/sdl/SdlVideo.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace desktop {
namespace {

using testing_host::ReplayRun;
using json = nlohmann::ordered_json;

// Checks the host side of the game's static-method calls, in two ways. Some tests build
// HostServices with their own HostOverlay and WriteFailures and call it through the ZvHost
// function table, so that a call can be tried alone. The others replay scripted touches through a
// whole session and then look at the dumped state and at the files in the data and pictures
// folders. BannerWatch reads what only the live session holds, when the run finishes.
// FileSizeLimit objects stand in an inner block, so the limit surrounds just the writes under
// test.
struct MethodCase {
    const char* hostClass;
    const char* method;
    const char* signature;
    bool found;
};

// A method is found by class, name and signature together. The signatures are JNI descriptors:
// parameter types in the brackets, then the result, V for none. Each false row changes just one
// part of a true row, so a lookup that skips one of the three parts fails here.
const MethodCase kMethods[] = {
    {"main activity", "getInstance", "()Ljava/lang/Object;", true},
    {"main activity", "showMore", "()V", true},
    {"main activity", "hideMore", "()V", true},
    {"main activity", "mainScreenTrue", "()V", true},
    {"main activity", "mainScreenFalse", "()V", true},
    {"engine activity", "showInterstitialAd", "()V", true},
    {"share bridge", "SaveImageAndroidJNI", "(Ljava/lang/String;)V", true},
    {"analytics", "setTrackerWithTrackingId", "(Ljava/lang/String;)V", true},
    {"analytics", "sendScreen", "(Ljava/lang/String;)V", true},
    {"main activity", "showInterstitialAd", "()V", false},        // wrong class
    {"analytics", "sendScreen", "()V", false},                    // takes a text
    {"main activity", "showMore", "(Ljava/lang/String;)V", false},  // takes none
    {"share bridge", "OpenShareSheet", "(Ljava/lang/String;)V", false},
};

TEST(HostServices, HasEveryMethodTheGameCalls) {
    HostOverlay overlay;
    WriteFailures failures;
    HostServices services({}, overlay, failures);
    const ZvHost& host = services.handle();
    for (const MethodCase& m : kMethods) {
        EXPECT_EQ(host.find_static_method(host.user, m.hostClass, m.method, m.signature), m.found ? 1 : 0)
            << m.hostClass << " " << m.method << " " << m.signature;
    }
    EXPECT_EQ(host.find_static_method(host.user, nullptr, "showMore", "()V"), 0);
}

TEST(HostServices, SharedPictureNamesAreDatedAndCounted) {
    std::tm when{};
    when.tm_year = 124, when.tm_mon = 4, when.tm_mday = 1, when.tm_hour = 15, when.tm_min = 30, when.tm_sec = 12;
    // -1 lets mktime work out whether daylight saving applies. The zero from when{} would mean
    // standard time, and in a zone with summer time in May the hour in the name would come out as
    // 16 instead of 15.
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    EXPECT_EQ(HostServices::sharedPictureName(t, 1), "makeover-salon-2024-05-01-153012.png");
    EXPECT_EQ(HostServices::sharedPictureName(t, 3), "makeover-salon-2024-05-01-153012-3.png");
}

// Splash, home, open the panel, share (the share item slides out to x 270).
const std::string kShare = std::string(testing_host::kToHome) +
                           "1.5 down 80 140\n1.6 up 80 140\n3.0 down 270 140\n3.1 up 270 140\n3.5 quit\n";

// Matches a whole log line, not a part of one. The dump must have a log entry, because operator[]
// on a const json does not add a missing key.
bool logged(const json& dump, const std::string& line) {
    for (const json& l : dump["log"]) {
        if (l == line) return true;
    }
    return false;
}

TEST(HostServices, ShareCopiesThePictureThenCallsBack) {
    ReplayRun run;
    // Both runs share one ReplayRun, so the second finds the first one's copy already in the
    // pictures folder and has to leave it alone.
    const json first = run.run(kShare).finalState;
    const json second = run.run(kShare).finalState;
    EXPECT_TRUE(logged(first, "Sharing Done"));
    EXPECT_TRUE(logged(second, "Sharing Done"));
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(run.pictures())) {
        EXPECT_TRUE(entry.path().filename().string().starts_with("makeover-salon-"));
        EXPECT_EQ(entry.path().extension(), ".png");
        EXPECT_EQ(std::filesystem::file_size(entry.path()), std::filesystem::file_size(run.data() + "Image_Save.png"));
        ++pictures;
    }
    EXPECT_EQ(pictures, 2) << "two shares in the same second keep both pictures";
    // The share is the last thing the script does before it quits, so its call is the last one
    // recorded. The game passes a bare file name, which the host looks for in the data folder.
    const json& call = first["hostCalls"].back();
    EXPECT_EQ(call["class"], "share bridge");
    EXPECT_EQ(call["args"], json({"Image_Save.png"}));
}

TEST(HostServices, AFailedCopyIsNotReportedAsAShare) {
    ReplayRun run;
    // ReplayRun makes only the data folder, so this path is still free. With a plain file there
    // the pictures folder cannot be created, and the copy fails although the save before it works.
    std::ofstream(run.pictures()) << "a file where the pictures folder should be";
    const json dump = run.run(kShare).finalState;
    EXPECT_TRUE(logged(dump, "Image Captured Successfully"));
    EXPECT_FALSE(logged(dump, "Sharing Done"));
}

// Keeps the banners shown when the run ends.
class BannerWatch : public ReplayOutput {
public:
    BannerWatch() : renderer_(engine::sdl::createSurfaceRenderer(1024, 768)) {}
    engine::sdl::SdlRenderer* renderer() override { return renderer_.get(); }
    bool drawsOnDemand() const override { return true; }
    // Has to run before finished(), which reads through this pointer. The session belongs to the
    // run, so the pointer is not used once the run is over.
    void started(HostSession& session) override { session_ = &session; }
    // Copies the values out while the session still exists; the tests read them after run() has
    // returned.
    void finished() override {
        banners = session_->overlay().banners();
        hostCalls = session_->services().calls().size();
    }
    std::vector<std::string> banners;
    size_t hostCalls = 0;

private:
    std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
    HostSession* session_ = nullptr;
};

// Takes only scripts that are known to parse, as the optional is dereferenced directly. The config
// comes from `run`, so the final state is kept in the result.
ReplayResult runWatching(const ReplayRun& run, const std::string& text, BannerWatch& watch) {
    ReplayError error;
    const std::optional<ReplayScript> script = ReplayParser::parse(text, error);
    return ReplayRunner::run(*script, run.config(), watch);
}

TEST(HostServices, TheShareBannerHoldsNoFilePath) {
    ReplayRun run;
    BannerWatch watch;
    testing::internal::CaptureStderr();
    const ReplayResult result = runWatching(run, kShare, watch);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(watch.banners, std::vector<std::string>{HostServices::kShareDone});
    for (const std::string& line : watch.banners) EXPECT_EQ(line.find('/'), std::string::npos) << line;
}

// A full disk once gave a 0-byte Image_Save.png, "Image Captured Successfully", an
// empty copy in the pictures folder, "Sharing Done" and exit 0.
TEST(HostServices, APictureThatCouldNotBeSavedIsNotSharedAndFailsTheRun) {
    ReplayRun run;
    BannerWatch watch;
    ReplayResult result;
    {
        testsupport::FileSizeLimit full(64 * 1024);  // the settings fit, the picture does not
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        result = runWatching(run, kShare, watch);
    }
    ASSERT_EQ(result.exitCode, 1);
    // An ASSERT, because the next lines index errors[0]. One failed save must give one error,
    // without a second for the share that never took place.
    ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
    EXPECT_NE(result.errors[0].find("Image_Save.png"), std::string::npos) << result.errors[0];
    EXPECT_NE(result.errors[0].find("File too large"), std::string::npos) << result.errors[0];
    EXPECT_FALSE(std::filesystem::exists(run.data() + "Image_Save.png"));
    EXPECT_FALSE(engine::hasTemporaries(run.data() + "Image_Save.png"));
    EXPECT_FALSE(std::filesystem::exists(run.pictures()) && !std::filesystem::is_empty(run.pictures()));
    const json& dump = result.finalState;
    EXPECT_FALSE(logged(dump, "Image Captured Successfully"));
    EXPECT_FALSE(logged(dump, "Sharing Done"));
    for (const json& call : dump["hostCalls"]) EXPECT_NE(call["method"], "SaveImageAndroidJNI");
    EXPECT_TRUE(watch.banners.empty()) << testing::PrintToString(watch.banners);
}

// The game asks to share only what it saved; the host does not take it on trust.
TEST(HostServices, AnEmptyPictureIsNotShared) {
    ReplayRun run;
    HostOverlay overlay;
    WriteFailures failures;
    HostServices services({.dataFolder = run.data(), .picturesFolder = run.pictures(), .quiet = true}, overlay,
                          failures);
    // Closed at once, which leaves a file of 0 bytes. It exists, so a check for existence alone
    // would let it through.
    std::ofstream(run.data() + "Image_Save.png").close();
    testing::internal::CaptureStderr();
    services.handle().call_static_method(services.handle().user, "share bridge", "SaveImageAndroidJNI",
                                         "(Ljava/lang/String;)V", "Image_Save.png");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(services.lastSharedPicture().empty());
    EXPECT_TRUE(failures.any());
    EXPECT_EQ(overlay.banners(), std::vector<std::string>{HostServices::kShareFailed});
    EXPECT_FALSE(std::filesystem::exists(run.pictures()) && !std::filesystem::is_empty(run.pictures()));
}

TEST(HostServices, AnalyticsScreenViewsAreJsonLines) {
    ReplayRun run;
    run.run(std::string(testing_host::kToLevelScreen) + "3.5 quit\n");
    std::ifstream file(run.data() + HostServices::kAnalyticsFile);
    std::vector<std::string> screens;
    for (std::string line; std::getline(file, line);) {
        // parse throws on a broken line, so this also checks that each line is complete JSON by
        // itself.
        const json entry = json::parse(line);
        EXPECT_EQ(entry["tracker"], "UA-00000000-1");
        EXPECT_TRUE(entry["at"].is_string());
        screens.push_back(entry["screen"]);
    }
    // One line for each screen, in the order visited; the splash that comes first sends none.
    EXPECT_EQ(screens, (std::vector<std::string>{"Zorvani_HelloWorld", "Zorvani_LevelScreen"}));
}

// Long play once grew without bound: every host call kept for a dump nobody asked
// for, and about 210 bytes of analytics.jsonl a screen view, never trimmed.
TEST(HostServices, LongPlayKeepsNoCallsUnaskedAndTheNewestAnalytics) {
    ReplayRun run;
    HostOverlay overlay;
    WriteFailures failures;
    HostServices services({.dataFolder = run.data(), .picturesFolder = run.pictures(), .quiet = true, .keepCalls = false},
                          overlay, failures);
    const std::string path = run.data() + HostServices::kAnalyticsFile;
    // What an older version left: far over the limit, and not read whole to trim it.
    std::ofstream(path).close();
    // This makes 67,108,864 bytes. Growing the file fills it with zero bytes and no line breaks,
    // so trimming cannot count on finding a line to cut at.
    std::filesystem::resize_file(path, 64u << 20);
    int sent = 0;
    // At 60 bytes or more a line, limit / 60 calls fill the file once, so three times that many
    // pass the limit again during play, unless the cap of 100000 calls comes first.
    for (; sent < 100000 && sent < 3 * static_cast<int>(HostServices::kMaxAnalyticsBytes / 60); ++sent) {
        const std::string screen = "Zorvani_Screen" + std::to_string(sent);
        services.handle().call_static_method(services.handle().user, "analytics", "sendScreen",
                                             "(Ljava/lang/String;)V", screen.c_str());
    }
    EXPECT_TRUE(services.calls().empty());
    EXPECT_FALSE(failures.any());
    EXPECT_LE(std::filesystem::file_size(path), HostServices::kMaxAnalyticsBytes + 200);
    std::ifstream file(path);
    std::string line, last;
    size_t lines = 0;
    while (std::getline(file, line)) {
        // A cut in the middle of a line, or zero bytes left from the old file, would show up here
        // as text that is not JSON.
        EXPECT_TRUE(json::accept(line)) << line;
        last = line;
        ++lines;
    }
    EXPECT_GT(lines, 1000u);
    EXPECT_EQ(json::parse(last)["screen"], "Zorvani_Screen" + std::to_string(sent - 1)) << "the newest stays";
}

// A full disk once left half a JSON line at the end of analytics.jsonl.
TEST(HostServices, AnAnalyticsLineIsWrittenWholeOrNotAtAll) {
    ReplayRun run;
    HostOverlay overlay;
    WriteFailures failures;
    HostServices services({.dataFolder = run.data(), .picturesFolder = run.pictures(), .quiet = true}, overlay,
                          failures);
    const std::string path = run.data() + HostServices::kAnalyticsFile;
    const std::string earlier = "{\"screen\": \"earlier\"}\n";
    std::ofstream(path) << earlier;
    {
        // `earlier` is 22 bytes with its line break, so the limit is 42. The 20 bytes left are
        // used up by the quoted screen name alone, and the whole line cannot fit.
        testsupport::FileSizeLimit full(earlier.size() + 20);  // room for part of a line
        if (!full.active()) GTEST_SKIP() << "no file-size limit here";
        testing::internal::CaptureStderr();
        services.handle().call_static_method(services.handle().user, "analytics", "sendScreen",
                                             "(Ljava/lang/String;)V", "Zorvani_HelloWorld");
        testing::internal::GetCapturedStderr();
    }
    EXPECT_TRUE(failures.any());
    std::ifstream file(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), earlier);
}

// A run that dumps keeps every call; one that does not keeps none.
TEST(HostServices, HostCallsAreKeptOnlyForADump) {
    ReplayRun run;
    ReplayRunConfig config = run.config();
    // ReplayRun::config() sets this. With it off, asking for a dump is what decides whether calls
    // are kept.
    config.keepFinalState = false;
    const std::string toLevel = std::string(testing_host::kToLevelScreen) + "3.5 quit\n";
    for (const std::string& dump : {std::string(), run.folder() + "/final.json"}) {
        SCOPED_TRACE(dump);
        config.finalDump = dump;
        BannerWatch watch;
        ReplayError error;
        EXPECT_EQ(ReplayRunner::run(*ReplayParser::parse(toLevel, error), config, watch).exitCode, 0);
        if (dump.empty()) EXPECT_EQ(watch.hostCalls, 0u);
        else EXPECT_GE(watch.hostCalls, 4u);
    }
    BannerWatch watch;
    ReplayError error;
    ReplayRunner::run(*ReplayParser::parse("0.2 dump a.json\n" + toLevel, error), config, watch);
    EXPECT_GE(watch.hostCalls, 4u) << "a dump line in the replay keeps them too";
}

TEST(HostServices, DemoAdsSqueezeEachNewSceneAndShowTheInterstitial) {
    ReplayRun run;
    run.demoAds = true;
    const json home = run.run(std::string(testing_host::kToHome) + "2.0 quit\n").finalState;
    EXPECT_EQ(home["globals"]["ScalePixels"], 89.0);
    EXPECT_EQ(home["root"]["scaleY"], 0.9);
    EXPECT_EQ(home["settings"]["Scale_Ratio"], 0.9);

    const json level = run.run(std::string(testing_host::kToLevelScreen) + "4.0 quit\n").finalState;
    EXPECT_EQ(level["scene"], "LevelScreen");
    EXPECT_EQ(level["root"]["scaleY"], 0.9) << "squeezed again once the fade ended";

    ReplayRun plain;
    EXPECT_EQ(plain.run(std::string(testing_host::kToHome) + "2.0 quit\n").finalState["root"]["scaleY"], 1.0);
}

TEST(HostOverlay, BannersRunOutOnTheGameClock) {
    HostOverlay overlay;
    for (int i = 1; i <= 4; ++i) overlay.showBanner("line " + std::to_string(i), 1.0 * i);
    EXPECT_EQ(overlay.banners(), (std::vector<std::string>{"line 2", "line 3", "line 4"}));
    overlay.advance(2.5);
    EXPECT_EQ(overlay.banners(), (std::vector<std::string>{"line 3", "line 4"}));
    overlay.showInterstitial(2.0);
    // After 1.9 of its 2.0 seconds it still shows; the further 0.2 makes 2.1 and ends it.
    overlay.advance(1.9);
    EXPECT_TRUE(overlay.interstitialShowing());
    overlay.advance(0.2);
    EXPECT_FALSE(overlay.interstitialShowing());
}

}  // namespace
}  // namespace desktop
