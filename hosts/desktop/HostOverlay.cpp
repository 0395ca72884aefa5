/*
 * Keeps the overlay's state in a few setters and timers, then paints it with plain rectangles and
 * bitmap text. Whatever alters the picture raises revision_, while a mere countdown does not, so a
 * caller can compare numbers to decide on a repaint. advance() runs the timers down and draw()
 * only reads the state. Sizes follow from the area's height, so the layout scales with the
 * surface.
 */
#include "HostOverlay.h"

#include "BitmapFont.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

namespace {

void fill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

// Text centred in `box`; too long a text keeps its end (the file name of a path).
void drawCentred(SDL_Renderer* r, std::string text, SDL_Rect box, int scale, SDL_Color c) {
    const int fits = std::max(1, (box.w - 2 * scale) / BitmapFont::advance(scale));
    // With room for 6 characters, a text of 10 keeps its last 3 behind the three dots, which makes
    // 6 again.
    if (static_cast<int>(text.size()) > fits) text = "..." + text.substr(text.size() - static_cast<size_t>(fits) + 3);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const int x = box.x + (box.w - BitmapFont::width(text, scale)) / 2;
    const int y = box.y + (box.h - BitmapFont::kGlyphHeight * scale) / 2;
    BitmapFont::draw(r, text, x, y, scale);
}

// Whole steps only: a height of 768 gives 2, and anything lower stays at 1.
int textScale(OverlayArea area) { return std::max(1, area.h / 384); }

}  // namespace

void HostOverlay::showBanner(std::string text, double seconds) {
    ++revision_;
    banners_.push_back({std::move(text), seconds});
    // One banner comes in per call, so dropping one is enough to hold the limit.
    if (banners_.size() > kMaxBanners) banners_.erase(banners_.begin());
}

void HostOverlay::showInterstitial(double seconds) {
    ++revision_;
    interstitialLeft_ = seconds;
}

void HostOverlay::setAdBand(bool shown) {
    // Setting the same value again leaves the revision alone and causes no repaint.
    if (shown != adBand_) ++revision_;
    adBand_ = shown;
}

void HostOverlay::setPromotion(bool shown) {
    if (shown != promotion_) ++revision_;
    promotion_ = shown;
}

void HostOverlay::advance(double seconds) {
    // Taken before the countdown, so that the end of the interstitial counts as one change.
    const bool interstitial = interstitialShowing();
    for (Banner& b : banners_) b.left -= seconds;
    if (std::erase_if(banners_, [](const Banner& b) { return b.left <= 0; }) > 0) ++revision_;
    interstitialLeft_ = std::max(0.0, interstitialLeft_ - seconds);
    if (interstitial != interstitialShowing()) ++revision_;
}

std::vector<std::string> HostOverlay::banners() const {
    std::vector<std::string> lines;
    for (const Banner& b : banners_) lines.push_back(b.text);
    return lines;
}

void HostOverlay::draw(SDL_Renderer* renderer, OverlayArea area) const {
    if (area.w <= 0 || area.h <= 0) {
        SDL_GetRendererOutputSize(renderer, &area.w, &area.h);
        area.x = area.y = 0;
    }
    const SDL_Rect viewport{area.x, area.y, area.w, area.h};
    SDL_RenderSetViewport(renderer, &viewport);
    // Must follow the viewport call, which still needs the real offset; otherwise the offset would
    // be applied twice.
    area.x = area.y = 0;  // drawing is relative to the viewport from here
    if (adBand_) drawAdBand(renderer, area);
    if (promotion_) drawPromotion(renderer, area);
    if (interstitialShowing()) drawInterstitial(renderer, area);
    // Comes last so that banners stay readable over the interstitial's dimming.
    drawBanners(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void HostOverlay::drawBanners(SDL_Renderer* renderer, OverlayArea area) const {
    const int scale = textScale(area);
    const int lineHeight = BitmapFont::kGlyphHeight * scale * 3;
    int y = 0;
    // Walks backwards, so the newest banner is at the top and older ones move down.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it, y += lineHeight) {
        const SDL_Rect band{0, y, area.w, lineHeight};
        fill(renderer, band, {40, 20, 60, 220});
        drawCentred(renderer, it->text, band, scale, {255, 240, 250, 255});
    }
}

void HostOverlay::drawAdBand(SDL_Renderer* renderer, OverlayArea area) const {
    // Rounds to the nearest pixel: a height of 768 gives 76.8, so 77, and the band starts at 691.
    const int h = static_cast<int>(area.h * kAdBandShare + 0.5f);
    const SDL_Rect band{0, area.h - h, area.w, h};
    fill(renderer, band, {230, 230, 235, 255});
    fill(renderer, {0, band.y, area.w, std::max(1, h / 20)}, {160, 160, 170, 255});
    drawCentred(renderer, "AD BANNER (DEMO)", band, textScale(area) + 1, {90, 90, 110, 255});
}

void HostOverlay::drawPromotion(SDL_Renderer* renderer, OverlayArea area) const {
    const int scale = textScale(area);
    const int w = BitmapFont::width("MORE GAMES", scale) + 8 * scale;
    const int h = BitmapFont::kGlyphHeight * scale * 3;
    const SDL_Rect button{area.w - w - 4 * scale, area.h / 2 - h / 2, w, h};
    fill(renderer, button, {255, 120, 170, 230});
    drawCentred(renderer, "MORE GAMES", button, scale, {255, 255, 255, 255});
}

void HostOverlay::drawInterstitial(SDL_Renderer* renderer, OverlayArea area) const {
    fill(renderer, {0, 0, area.w, area.h}, {0, 0, 0, 170});
    drawCentred(renderer, "INTERSTITIAL AD (DEMO)", {0, 0, area.w, area.h}, textScale(area) * 2,
                {255, 255, 255, 255});
}

}  // namespace desktop
