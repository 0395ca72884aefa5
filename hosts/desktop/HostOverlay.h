#pragma once
// What the desktop host draws over the game's frame: short banners (where a shared
// picture went, the game's message boxes), and with demo ads the banner band at the
// bottom, the promotion button and an interstitial placeholder. Times run on the
// game clock, so replays draw the same frames every time.

#include "hosts/core/Letterbox.h"

#include <string>
#include <vector>

struct SDL_Renderer;

namespace desktop {

// The letterboxed surface in output pixels.
using OverlayArea = host::Area;

class HostOverlay {
public:
    // A banner line for `seconds`; the newest lines are kept, oldest dropped first.
    void showBanner(std::string text, double seconds = kBannerSeconds);
    // A dimmed placeholder over the whole game for `seconds`.
    void showInterstitial(double seconds = kInterstitialSeconds);
    void setAdBand(bool shown);
    void setPromotion(bool shown);
    // Game time passes: banners and the interstitial run out.
    void advance(double seconds);
    // Draws over the frame inside `area`.
    void draw(SDL_Renderer* renderer, OverlayArea area) const;

    // Banner lines shown now, oldest first.
    std::vector<std::string> banners() const;
    bool interstitialShowing() const { return interstitialLeft_ > 0; }
    // False when draw() draws nothing.
    bool showsAnything() const { return adBand_ || promotion_ || interstitialShowing() || !banners_.empty(); }
    // Counts every change to what draw() shows, so that a host can tell when the
    // overlay must be put on the output again although the game's frame did not change.
    unsigned long revision() const { return revision_; }

    static constexpr double kBannerSeconds = 4.0;
    static constexpr double kInterstitialSeconds = 2.0;
    // The share of the surface's height the ad band takes: the game keeps 90 % for itself.
    static constexpr float kAdBandShare = 0.10f;
    static constexpr size_t kMaxBanners = 3;

private:
    struct Banner {
        std::string text;
        double left;
    };
    void drawBanners(SDL_Renderer* renderer, OverlayArea area) const;
    void drawAdBand(SDL_Renderer* renderer, OverlayArea area) const;
    void drawPromotion(SDL_Renderer* renderer, OverlayArea area) const;
    void drawInterstitial(SDL_Renderer* renderer, OverlayArea area) const;

    std::vector<Banner> banners_;
    double interstitialLeft_ = 0.0;
    bool adBand_ = false;
    bool promotion_ = false;
    unsigned long revision_ = 0;
};

}  // namespace desktop
