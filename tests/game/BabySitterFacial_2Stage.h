#pragma once
// The BabySitter dress-up stage as the player finds it: the girl's layers by the
// sheet's order, the category buttons and thumbnails by their images, and a
// choice played as a player makes it (button, pages, thumbnail, close).

#include "support/Player.h"

#include "game/dressup/BabySitterFacial_2.h"
#include "game/dressup/BabySitterFacial_2Sheet.h"

#include <engine/Node.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace babysitter_test {

using engine::Vec2;
namespace dress = game::BabySitterFacial_2Sheet;

inline const std::string kNextPage = dress::kLayers[dress::kDressNext].image;
inline const std::string kPreviousPage = dress::kLayers[dress::kDressPrevious].image;
inline const std::string kClose = dress::kLayers[dress::kClose].image;

inline std::string thumbnailOf(int category, int n) {
    const game::ItemPattern& thumbnails = dress::kCategories[category].thumbnails;
    return thumbnails.image(n - thumbnails.first);
}

// One choice: open the category, step `pages` pages on (pagers), touch thumbnail n, close.
struct Choice {
    const char* what;
    int category;
    int pages;
    int thumbnail;
    const char* shot = nullptr;  // a screenshot after the choice, when named
};

// What the girl wears after the story's choices.
struct FinishedLook {
    int layer;
    std::string image;
    Vec2 point;
};

inline const Choice kStoryChoices[] = {
    {"dress: two pages on, dress 3", dress::kDressItems, 2, 3, "11_dress"},
    {"earrings 2", dress::kEarringItems, 0, 2},
    {"eyes: thumbnail 1 shows eye 2", dress::kEyeItems, 0, 1},
    {"eye border 3", dress::kEyeBorderItems, 0, 3},
    {"eyelashes 2", dress::kEyelashItems, 0, 2},
    {"eye shadow 3", dress::kEyeShadowItems, 0, 3, "12_eyes"},
    {"glow 2", dress::kGlowItems, 0, 2},
    {"hair 3", dress::kHairItems, 0, 3, "13_hair"},
    {"lips 3", dress::kLipItems, 0, 3},
    {"set: one page on, set 2", dress::kSetItems, 1, 2},
};

inline const FinishedLook kFinishedLook[] = {
    {dress::kDress, "babysitterfacial_dress3_ipad.png", dress::kDressLayerPoints[2]},
    {dress::kEarrings, "babysitterfacial_earing2_ipad.png", dress::kEarringLayerPoints[1]},
    {dress::kEyes, "babysitterfacial_eye2_ipad.png", dress::kEyeLayerPoint},
    {dress::kEyeBorder, "babysitterfacial_eyeborder3_ipad.png", dress::kEyeBorderLayerPoint},
    {dress::kEyelashes, "babysitterfacial_eyelash2_ipad.png", dress::kEyelashLayerPoint},
    {dress::kEyeShadow, "babysitterfacial_eyeshadow3_ipad.png", dress::kEyeShadowLayerPoint},
    {dress::kGlow, "babysitterfacial_glow2_ipad.png", dress::kGlowLayerPoint},
    {dress::kHair, "babysitterfacial_hair3_ipad.png", dress::kHairLayerPoint},
    {dress::kLips, "obj_babysitterfacial_lips3_ipad.png", dress::kLayers[dress::kLips].point},
    {dress::kSet, "babysitterfacial_set2_ipad.png", dress::kSetLayerPoint},
};

class DressUp {
public:
    DressUp(testing_support::GameHarness& h, testing_support::Player& p) : h_(h), p_(p) {}

    game::BabySitterFacial_2* stage() const { return dynamic_cast<game::BabySitterFacial_2*>(h_.layer()); }
    // The girl's layer `i` of the sheet: the layer's children are background, menu, home,
    // share and sound, then the sheet's layers in order.
    engine::Sprite* layer(int i) const {
        return static_cast<engine::Sprite*>(h_.layer()->getChildren().at(5 + static_cast<size_t>(i)).get());
    }
    // The sprite showing `image` that lies on the screen, or null.
    engine::Node* onScreen(const std::string& image) const {
        for (engine::Node* n : h_.findAllByImage(image))
            if (h_.onScreen(*n)) return n;
        return nullptr;
    }
    // The thumbnail showing `image` on the panel (the girl may wear the same picture).
    engine::Node* thumbnail(const std::string& image) const {
        for (engine::Node* n : h_.findAllByImage(image))
            if (h_.onScreen(*n) && h_.worldPosition(*n).x < dress::kLayers[dress::kBody].point.x - 200) return n;
        return nullptr;
    }
    bool tapOnScreen(const std::string& image) {
        engine::Node* n = onScreen(image);
        EXPECT_NE(n, nullptr) << image << " is not on the screen";
        if (!n) return false;
        p_.tap(h_.centreOf(*n));
        return true;
    }
    void open(int category) { tapOnScreen(dress::kButtons[category].image); }
    void close() { tapOnScreen(kClose); }
    void touchThumbnail(int category, int n) {
        engine::Node* t = thumbnail(thumbnailOf(category, n));
        ASSERT_NE(t, nullptr) << thumbnailOf(category, n) << " is not on the panel";
        p_.tap(h_.centreOf(*t));
    }
    // `whileOpen` runs with the category still open, after the choice (a screenshot, say).
    void choose(const Choice& c, const std::function<void()>& whileOpen = {}) {
        open(c.category);
        for (int i = 0; i < c.pages; ++i) tapOnScreen(kNextPage);
        touchThumbnail(c.category, c.thumbnail);
        p_.wait(0.5);
        if (whileOpen) whileOpen();
        close();
        p_.wait(0.3);
    }

private:
    testing_support::GameHarness& h_;
    testing_support::Player& p_;
};

}  // namespace babysitter_test
