/*
 * Passes both analytics calls through one helper, which asks the host for a static method that
 * takes one string and returns nothing, and logs a failure instead of reporting it to the caller.
 */
#include "game/platform/GoogleAnalytics.h"

#include "game/app/GameModule.h"
#include "game/platform/HostInterface.h"

#include <engine/Log.h>

namespace game {

namespace {
constexpr const char* kTag = "GoogleAnalyticsJni";
constexpr const char* kTextSignature = "(Ljava/lang/String;)V";

void callAnalytics(const char* method, const char* text) {
    // A null text goes out as an empty string. The log line also appears when there is no session
    // or host at all.
    if (!callHostStatic(ZV_HOST_ANALYTICS, method, kTextSignature, text ? text : ""))
        engine::logTag(kTag, "Failed to find static method of %s", method);
}
}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const char* trackingId) {
    callAnalytics("setTrackerWithTrackingId", trackingId);
}

void GoogleAnalytics::sendScreen(const char* screenName) {
    engine::logTag(kTag, "called");
    callAnalytics("sendScreen", screenName);
}

}  // namespace game
