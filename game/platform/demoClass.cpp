/*
 * Turns promotion, ad and share requests into static calls on the host, and squeezes the running
 * scene to make room for a banner. The host calls drop callHostStatic's result, so a missing
 * method passes without notice. The squeeze reads ScalePixels, which has to be set beforehand, and
 * stores the scale it chose.
 */
#include "game/platform/demoClass.h"

#include "game/app/GameModule.h"
#include "game/app/Globals.h"
#include "game/platform/HostInterface.h"

#include <engine/Actions.h>
#include <engine/Context.h>
#include <engine/Log.h>
#include <engine/Scene.h>

namespace game {

namespace {
constexpr const char* kNoArguments = "()V";
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";
constexpr double kSqueezeSeconds = 0.5;

void callMainActivity(const char* method) { callHostStatic(ZV_HOST_MAIN_ACTIVITY, method, kNoArguments); }

// Banner at the bottom: keep the top edge, shrink towards it.
float bottomBannerScale(engine::Scene& scene) {
    scene.setAnchorPoint({0.5f, 1.0f});
    // ScalePixels is one less than the percentage, and the 0.01 gives that one back: 89 becomes
    // 0.89 + 0.01 = 0.90.
    return static_cast<float>(static_cast<double>(ScalePixels / 100) + 0.01);
}

// Banner at the top: keep the bottom edge.
float topBannerScale(engine::Scene& scene) {
    engine::log("Scale :e %f", ScalePixels);
    scene.setAnchorPoint({0.5f, 0.0f});
    // The same size as in the bottom case, reached through a negative value: 89 gives -0.89 - 0.01
    // = -0.90, which the next line turns into 0.90.
    float scale = static_cast<float>(-(static_cast<double>(ScalePixels) / 100) - 0.01);
    if (scale < 0) scale = -scale;
    return scale;
}
}  // namespace

void demoClass::getInstance() {
    engine::log("Open Web View......");
    callHostStatic(ZV_HOST_MAIN_ACTIVITY, "getInstance", "()Ljava/lang/Object;");
    engine::log("Back Key Click");
}

void demoClass::Promotion_ShowMoreButton() { callMainActivity("showMore"); }

void demoClass::Promotion_HideMoreButton() { callMainActivity("hideMore"); }

void demoClass::Promotion_ShowHomeScreenPopup(bool flag) {
    callMainActivity(flag ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    callHostStatic(ZV_HOST_ENGINE_ACTIVITY, "showInterstitialAd", kNoArguments);
}

void demoClass::Open_Share_Sheet() {
    callHostStatic(ZV_HOST_SHARE_BRIDGE, "SaveImageAndroidJNI", kTextArgument, "Image_Save.png");
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::director().getRunningScene();
    // Before the first scene there is nothing to squeeze.
    if (!scene) return;
    engine::Settings& store = engine::settings();
    // The chosen helper also sets the scene's anchor, so the anchor changes even when the check
    // below returns early.
    const float scale = store.getBoolForKey("Ad_Gravity_Bottom", false) ? bottomBannerScale(*scene)
                                                                         : topBannerScale(*scene);
    engine::log("Scale : %f", scale);
    // This compares with the scale at this moment, so a call in the middle of a running squeeze
    // sees a value in between and starts another action.
    if (scene->getScaleY() == scale) return;
    scene->runAction(engine::ScaleTo::create(kSqueezeSeconds, 1.0f, scale));
    store.setFloatForKey("Scale_Ratio", scale);
    store.flush();
    engine::log("Scale : %f", store.getFloatForKey("Scale_Ratio"));
}

}  // namespace game
