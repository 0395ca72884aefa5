#pragma once
// The game in a browser page: a canvas that fills the page (SDL's window), the game
// letterboxed in 4:3 inside it at the device's pixel density, touches from fingers
// and the mouse, Escape and Backspace as the back key, and one tick a browser frame.
// The page's script adds what SDL does not see: the history back button, the page
// going hidden and visible, the audio context, storage and sharing (page/page.js).

#include "WebServices.h"

#include "hosts/core/HostCore.h"
#include "hosts/core/TouchInput.h"

#include <array>
#include <memory>
#include <string>

union SDL_Event;
namespace engine::sdl { class SdlWindow; }

namespace web {

struct WebHostConfig {
    std::string assetFolder = "/assets/";  // the preloaded pictures and sounds
    std::string dataFolder = "/data/";     // kept in browser storage
};

class WebHost {
public:
    // The window, its renderer and the sound, then the game; null when the canvas
    // cannot be drawn on (the reason on the console).
    static std::unique_ptr<WebHost> create(const WebHostConfig& config);
    ~WebHost();

    // One browser animation frame: SDL's events, a tick of the elapsed time, present.
    void frame();
    // The page's own inputs.
    void back();
    void setVisible(bool visible);

    host::HostCore& core() { return core_; }
    // The median time the last frames took to run and draw, in milliseconds.
    double medianFrameMilliseconds() const;
    // How many frames the game has run (none while the page is hidden).
    size_t framesRun() const { return framesTimed_; }

    // Several fingers at once on a phone or tablet.
    static constexpr int kFingers = 10;

private:
    WebHost(const WebHostConfig& config, std::unique_ptr<engine::sdl::SdlWindow> window);
    void handle(const SDL_Event& e);
    void refreshArea();

    std::unique_ptr<engine::sdl::SdlWindow> window_;
    WebServices services_;
    host::HostCore core_;
    host::TouchInput input_;
    bool started_ = false;
    bool visible_ = true;
    bool drewFirstFrame_ = false;
    double lastFrame_ = 0.0;  // browser clock, milliseconds
    std::array<double, 120> frameMilliseconds_{};
    size_t framesTimed_ = 0;
};

}  // namespace web
