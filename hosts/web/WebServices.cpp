/*
 * Answers the game's host calls through a table of two C callbacks. The game can ask whether a
 * method exists and then call it; both look the three names up with the same function, so what is
 * reported as found can also be run. A call then reaches run, which prints a console line or
 * passes the request to the page.
 */
#include "WebServices.h"

#include "WebPage.h"

namespace web {

WebServices::WebServices(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    // The handle carries this object's own address, so a copy would still call into the original;
    // that is why copying is deleted.
    handle_.user = this;
    handle_.find_static_method = &WebServices::find;
    handle_.call_static_method = &WebServices::call;
}

int WebServices::find(void*, const char* hostClass, const char* method, const char* signature) {
    if (!hostClass || !method || !signature) return 0;
    return host::findHostMethod(hostClass, method, signature) ? 1 : 0;
}

void WebServices::call(void* user, const char* hostClass, const char* method, const char* signature,
                       const char* text) {
    auto* self = static_cast<WebServices*>(user);
    if (!self || !hostClass || !method || !signature) return;
    // An unknown method is dropped silently, and a null text arrives in run as an empty string.
    if (const auto found = host::findHostMethod(hostClass, method, signature)) self->run(*found, text ? text : "");
}

void WebServices::run(host::HostMethod method, const std::string& text) {
    const auto say = [](const std::string& line) { WebPage::console(line.c_str()); };
    switch (method) {
        case host::HostMethod::BackKeyHandOff:
            say("host: the back key leaves the game");
            WebPage::handOff();
            break;
        case host::HostMethod::ShowPromotion: say("host: promotion button shown (none on the web)"); break;
        case host::HostMethod::HidePromotion: say("host: promotion button hidden (none on the web)"); break;
        case host::HostMethod::HomeScreenShown: say("host: home screen showing"); break;
        case host::HostMethod::HomeScreenLeft: say("host: home screen left"); break;
        case host::HostMethod::ShowInterstitial: say("host: interstitial ad (none on the web)"); break;
        // No separator is added, so the folder must end in a slash: "/data/" and "a.png" give
        // "/data/a.png".
        case host::HostMethod::OpenShareSheet: WebPage::share((dataFolder_ + text).c_str()); break;
        case host::HostMethod::SetTracker: say("analytics: tracker " + text); break;
        case host::HostMethod::SendScreen: say("analytics: screen view " + text); break;
    }
}

}  // namespace web
