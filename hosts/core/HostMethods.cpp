/*
 * Finds the HostMethod for a class, name and signature by searching one fixed table. Class and
 * name pick the row, then the argument part of the signature has to agree with it. No service is
 * run here: the caller gets a value, or nothing, and acts on it.
 */
#include "HostMethods.h"

#include "game/app/GameModule.h"

#include <array>

namespace host {

namespace {

struct MethodRow {
    const char* hostClass;
    const char* name;
    bool takesText;  // "(Ljava/lang/String;)..." rather than "()..."
    HostMethod method;
};

constexpr const char* kTextArguments = "(Ljava/lang/String;)";
constexpr const char* kNoArguments = "()";

constexpr std::array<MethodRow, 9> kMethods{{
    {ZV_HOST_MAIN_ACTIVITY, "getInstance", false, HostMethod::BackKeyHandOff},
    {ZV_HOST_MAIN_ACTIVITY, "showMore", false, HostMethod::ShowPromotion},
    {ZV_HOST_MAIN_ACTIVITY, "hideMore", false, HostMethod::HidePromotion},
    {ZV_HOST_MAIN_ACTIVITY, "mainScreenTrue", false, HostMethod::HomeScreenShown},
    {ZV_HOST_MAIN_ACTIVITY, "mainScreenFalse", false, HostMethod::HomeScreenLeft},
    {ZV_HOST_ENGINE_ACTIVITY, "showInterstitialAd", false, HostMethod::ShowInterstitial},
    {ZV_HOST_SHARE_BRIDGE, "SaveImageAndroidJNI", true, HostMethod::OpenShareSheet},
    {ZV_HOST_ANALYTICS, "setTrackerWithTrackingId", true, HostMethod::SetTracker},
    {ZV_HOST_ANALYTICS, "sendScreen", true, HostMethod::SendScreen},
}};

}  // namespace

std::optional<HostMethod> findHostMethod(const std::string& hostClass, const std::string& method,
                                         const std::string& signature) {
    for (const MethodRow& row : kMethods) {
        if (hostClass != row.hostClass || method != row.name) continue;
        // Only the start is compared, so the return type plays no part: "()V" fits a row without
        // arguments. The closing bracket is included, so a further argument after the string does
        // not fit.
        if (signature.starts_with(row.takesText ? kTextArguments : kNoArguments)) return row.method;
        // No two rows share a name, so the search can end here.
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace host
