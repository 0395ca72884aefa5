#pragma once
// The static methods every host of this game offers the module, looked up by host
// class role, method name and type signature. Each host does its own version of
// each service; which methods exist, and with which arguments, is the same for all.

#include <optional>
#include <string>

namespace host {

enum class HostMethod {
    BackKeyHandOff,    // main activity "getInstance": the back key leaves the game
    ShowPromotion,     // main activity "showMore"
    HidePromotion,     // main activity "hideMore"
    HomeScreenShown,   // main activity "mainScreenTrue": the home-screen pop-up flag
    HomeScreenLeft,    // main activity "mainScreenFalse"
    ShowInterstitial,  // engine activity "showInterstitialAd"
    OpenShareSheet,    // share bridge "SaveImageAndroidJNI" with the saved picture's file name
    SetTracker,        // analytics "setTrackerWithTrackingId" with the tracking id
    SendScreen,        // analytics "sendScreen" with the screen name
};

// The method of that class, name and signature (only its arguments are compared:
// "()" or "(Ljava/lang/String;)"); nothing when no host has it.
std::optional<HostMethod> findHostMethod(const std::string& hostClass, const std::string& method,
                                         const std::string& signature);

}  // namespace host
