#pragma once
// The bridge to the host's services: promotion button and pop-up, full-screen ads,
// the share sheet, the back-key hand-off, and the ad-space squeeze of the running scene.

namespace game {

class demoClass {
public:
    // Back key of the splash and home screens: hands control to the host.
    static void getInstance();
    static void Promotion_ShowMoreButton();
    static void Promotion_HideMoreButton();
    // Tells the host whether the home screen is showing.
    static void Promotion_ShowHomeScreenPopup(bool flag);
    static void ShowFullScreenAd();
    // Hands "Image_Save.png" to the host's share sheet.
    static void Open_Share_Sheet();
    // Squeezes the running scene vertically by ScalePixels, keeping the banner's edge free.
    static void ScaleMyView_Global();
};

}  // namespace game
