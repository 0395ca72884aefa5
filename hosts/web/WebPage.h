#pragma once
// Calls from the game's side into the page's script (page/page.js, the object
// `zvPage`): the console, the share sheet with its grown-up check, browser storage,
// the back key hand-off and the page's own notices.

namespace web {

class WebPage {
public:
    // A line on the browser console (the game's log and the host's services).
    static void console(const char* line);
    // A short notice over the game (the game's message boxes).
    static void notice(const char* title, const char* text);
    // The picture at `path` (in the page's file system) to the share sheet, behind the grown-up check.
    static void share(const char* path);
    // The writable folder is copied to browser storage.
    static void store();
    // The back key left the game: a phone's back button then leaves the page.
    static void handOff();
    // The first frame of the game has been drawn.
    static void firstFrame();
    // The game cannot start: the page says so instead of its loading bar.
    static void failed(const char* reason);
};

}  // namespace web
