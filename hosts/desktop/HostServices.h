#pragma once
// The host's side of the bridge on a desktop: every static method the game calls
// exists, each call is recorded for the state dump, and each does the desktop's
// version of the service: analytics screen views go to analytics.jsonl in the data
// folder, the share sheet copies the saved picture to the pictures folder, ads and
// the promotion button show only as demo placeholders (--demo-ads).

#include "HostCall.h"

#include "game/app/GameModule.h"
#include "hosts/core/HostMethods.h"

#include <ctime>
#include <string>
#include <vector>

namespace desktop {

class HostOverlay;
class WriteFailures;

struct HostServicesConfig {
    std::string dataFolder{};      // the game's writable folder: Image_Save.png, analytics.jsonl
    std::string picturesFolder{};  // where shared pictures are copied
    bool demoAds = false;        // show ad and promotion placeholders
    bool quiet = false;          // no lines for the player on stderr
    bool keepCalls = true;       // record each call for calls()
};

class HostServices {
public:
    // Files it cannot write (analytics, the copy of a shared picture) go to `failures`.
    HostServices(HostServicesConfig config, HostOverlay& overlay, WriteFailures& failures);
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // The handle the game's library-load entry keeps; valid while this object lives.
    const ZvHost& handle() const { return handle_; }
    // Every call the game made, in order (none unless the config keeps them).
    const std::vector<HostCall>& calls() const { return calls_; }
    // The game clock, for the analytics lines.
    void setTime(double seconds) { time_ = seconds; }

    // True for the methods this host has (class role, name, and the arguments of the signature).
    static bool hasMethod(const std::string& hostClass, const std::string& method, const std::string& signature);
    // The game's message box: a banner and a line, never blocking.
    void presentMessage(const std::string& title, const std::string& text);
    // A line for the player on stderr.
    void say(const std::string& line) const;

    // Where the last shared picture went; empty before a share succeeded.
    const std::string& lastSharedPicture() const { return lastShared_; }
    // "makeover-salon-2024-05-01-153012.png", with "-2", "-3" ... for `counter` above 1.
    static std::string sharedPictureName(std::time_t when, int counter);

    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    // The analytics file keeps the newest screen views: past this size the oldest half
    // goes before the next line is added.
    static constexpr size_t kMaxAnalyticsBytes = 1 << 20;
    // What the banner says after a share.
    static constexpr const char* kShareDone = "Picture saved!";
    static constexpr const char* kShareFailed = "Could not save the picture";

private:
    static int find(void* user, const char* hostClass, const char* method, const char* signature);
    static void call(void* user, const char* hostClass, const char* method, const char* signature, const char* text);
    void run(host::HostMethod method, const std::string& text);

    void backKeyHandOff(const std::string&);
    void showPromotion(const std::string&);
    void hidePromotion(const std::string&);
    void homeScreenShown(const std::string&) {}
    void homeScreenLeft(const std::string&) {}
    void showInterstitial(const std::string&);
    void openShareSheet(const std::string& file);
    void setTracker(const std::string& id);
    void sendScreen(const std::string& name);
    void trimAnalytics(const std::string& path);
    static bool appendLine(const std::string& path, const std::string& line);
    bool copyToPictures(const std::string& source, std::string& target, std::string& error) const;

    HostServicesConfig config_;
    HostOverlay& overlay_;
    WriteFailures& failures_;
    ZvHost handle_{};
    std::vector<HostCall> calls_;
    std::string tracker_;
    std::string lastShared_;
    double time_ = 0.0;
};

}  // namespace desktop
