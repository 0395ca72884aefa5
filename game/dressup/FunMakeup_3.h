#pragma once
// The FunMakeup story's dress-up stage: a 3 x 3 grid of category buttons on the
// left; opening a category parks the grid and shows the item panel with a close
// button and the next-page and previous-page buttons that all categories share,
// with one page counter between them. Choosing lips or eyelashes sends a
// lipstick or two mascara wands over her face.

#include "game/dressup/DressupStage.h"
#include "game/dressup/Wardrobe.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class FunMakeup_3 : public DressupStage {
public:
    // Only wires the category rows; init() builds the layout.
    FunMakeup_3();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    // The stage with its whole layout; null if its creation steps fail.
    static std::unique_ptr<FunMakeup_3> create();
    const char* className() const override { return "FunMakeup_3"; }
    // The creation steps, then the girl, the grid and every thumbnail, in that order.
    bool init() override;

    // Top bar, pager buttons, the girl's layers, the panel, close button and effect sprites.
    void defaultCharacter();
    // The nine category buttons, parked.
    void createMenu();
    // The nine category buttons at their grid points.
    void showMenu();
    // The nine category buttons parked (a category is open).
    void hideMenu();

    // Per category: create (thumbnails made, parked), show (grid parked, panel, close and
    // next-page buttons, counter at 1, the opening thumbnails), hide (parked) and the page
    // display for the shared counter (`single...`).
    void createDress();      void showDress();      void hideDress();      void singleDress();
    void createEye();        void showEye();        void hideEye();        void singleEye();
    void createEyeborder();  void showEyeborder();  void hideEyeborder();  void singleEyeborder();
    void createEyelash();    void showEyelash();    void hideEyelash();    void singleEyelash();
    void createEyeshadow();  void showEyeshadow();  void hideEyeshadow();  void singleEyeshadow();
    void createglow();       void showGlow();       void hideGlow();       void singleGlow();
    void createHair();       void showHair();       void hideHair();       void singleHair();
    void createJwelary();    void showJwelary();    void hideJwelry();     void singleJwelary();
    void createLip();        void showLip();        void hideLip();        void singleLip();

    // The second half of the lash flick: the right wand.
    void eyelashAction1();

    // Menu, next-page, previous-page and close buttons, then every thumbnail.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // For tests and dumps: the open category's number (1 to 9; 0 before the first) and the
    // shared page counter.
    int openCategory() const { return wardrobe_.openCategory() + 1; }
    int page() const { return wardrobe_.page(0); }

private:
    void createCategory(int c);
    void flickLashes();
    void strokeLipstick();
    void runPath(engine::Sprite* sprite, std::span<const engine::Vec2> path, double step, double lastStep);

    Wardrobe wardrobe_;
};

}  // namespace game
