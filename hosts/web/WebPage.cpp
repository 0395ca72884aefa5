#include "WebPage.h"

#include <emscripten.h>

namespace web {

// Each call reaches the page through Module.zvPage (page/page.js); a page without
// it (the module run alone) just goes on.
EM_JS(void, zvPageConsole, (const char* line), { console.log(UTF8ToString(line)); });
EM_JS(void, zvPageCall, (const char* name, const char* a, const char* b), {
    const page = Module['zvPage'];
    const fn = page && page[UTF8ToString(name)];
    if (fn) fn(a ? UTF8ToString(a) : "", b ? UTF8ToString(b) : "");
});

void WebPage::console(const char* line) { zvPageConsole(line); }
void WebPage::notice(const char* title, const char* text) { zvPageCall("notice", title, text); }
void WebPage::share(const char* path) { zvPageCall("share", path, nullptr); }
void WebPage::store() { zvPageCall("store", nullptr, nullptr); }
void WebPage::handOff() { zvPageCall("handOff", nullptr, nullptr); }
void WebPage::firstFrame() { zvPageCall("firstFrame", nullptr, nullptr); }
void WebPage::failed(const char* reason) { zvPageCall("failed", reason, nullptr); }

}  // namespace web
