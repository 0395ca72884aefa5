#pragma once
// The host's side of the bridge in a browser: every static method the game calls
// exists. Analytics screen views go to the browser console (nothing leaves the
// page); the share sheet gets the saved picture behind a grown-up check; the page
// has no ads and no promotion button, so those calls are console lines only.

#include "game/app/GameModule.h"
#include "hosts/core/HostMethods.h"

#include <string>

namespace web {

class WebServices {
public:
    // `dataFolder` is the game's writable folder, where it saves the picture to share.
    explicit WebServices(std::string dataFolder);
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    // The handle the game's library-load entry keeps; valid while this object lives.
    const ZvHost& handle() const { return handle_; }

private:
    static int find(void* user, const char* hostClass, const char* method, const char* signature);
    static void call(void* user, const char* hostClass, const char* method, const char* signature, const char* text);
    void run(host::HostMethod method, const std::string& text);

    std::string dataFolder_;
    ZvHost handle_{};
};

}  // namespace web
