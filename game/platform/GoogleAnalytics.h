#pragma once
// The analytics facade: the host's analytics client does the sending.

namespace game {

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const char* trackingId);
    static void sendScreen(const char* screenName);
};

}  // namespace game
