#include "game/platform/HostCallbacks.h"

#include "game/app/Globals.h"
#include "game/platform/demoClass.h"

#include <engine/Context.h>
#include <engine/Log.h>
#include <engine/MessageBox.h>

#include <cctype>
#include <charconv>
#include <cstring>

namespace game {

namespace {
void storeVideoAdAvailable(bool available) {
    engine::settings().setBoolForKey("isAdColonyAdAvailable", available);
    engine::settings().flush();
}
}  // namespace

void isAdColonyAdAvailable() {
    engine::messageBox("AdColony ad Available", "AdColony ad Available");
    storeVideoAdAvailable(true);
}

void AdColonyVideoShown() {
    engine::messageBox("AdColony Video Compelte", "AdColony Video Compelte");
    storeVideoAdAvailable(false);
}

void saveShareCallback() { engine::log("Sharing Done"); }

int parseScaleText(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    // from_chars takes a leading '-' but not a '+'.
    if (*p == '+' && p[1] != '-' && p[1] != '+') ++p;
    const char* end = p + std::strlen(p);
    int n = 0;
    const auto [last, error] = std::from_chars(p, end, n);
    // Out of range, no digits, or anything after the digits: not a number the host meant.
    if (error != std::errc() || last != end) return 0;
    return n;
}

void ScaleMyView(const char* text) {
    const int n = parseScaleText(text);
    // A share of the height in percent: 0 or less would squeeze the scene to nothing or
    // turn it over, more than 100 blows it up past the screen (and past any texture).
    if (n < kSmallestViewScale || n > kLargestViewScale) {
        engine::log("%d View Scale ignored: the scale must be %d to %d", n, kSmallestViewScale, kLargestViewScale);
        return;
    }
    ScalePixels = static_cast<float>(n - 1);
    demoClass::ScaleMyView_Global();
    engine::log("%d View Scale", n);
}

}  // namespace game
