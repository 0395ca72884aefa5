#pragma once
// The LastMinute story's dress-up stage: eleven category buttons on the right,
// the girl on the left. Eight categories open as a list on the item panel,
// three (dress, hair, jewellery) as pagers with their own button pairs and
// counters, one thumbnail a page. The only stage with an eyebrow category.

#include "game/dressup/DressupStage.h"
#include "game/dressup/Wardrobe.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class LastMinute_2 : public DressupStage {
public:
    // Only wires the category rows; init() builds the layout.
    LastMinute_2();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    // The stage with its whole layout; null if its creation steps fail.
    static std::unique_ptr<LastMinute_2> create();
    const char* className() const override { return "LastMinute_2"; }
    // The creation steps (the three page counters at 1), then the girl, the bar and every thumbnail.
    bool init() override;

    // Top bar, the girl's layers, the item panel, the close and page buttons.
    void defaultCharacter();
    // The eleven category buttons, parked.
    void createMenu();
    // The eleven category buttons at their points.
    void showMenu();
    // The eleven category buttons and the item panel, parked.
    void hideMenu();

    // Per category: create (thumbnails made, parked), show (bar away, panel and
    // thumbnails out), hide (thumbnails parked); the pagers' page displays.
    void createDress();      void showDress();      void hideDress();      void showSingleDress();
    void createEaring();     void showEaring();     void hideEaring();
    void createEye();        void showEye();        void hideEye();
    void createEyeborder();  void showEyeborder();  void hideEyeborder();
    void createEyebro();     void showEyebro();     void hideEyebro();
    void createEyelash();    void showEyelash();    void hideEyelash();
    void createEyeshadow();  void showEyeshadow();  void hideEyeshadow();
    void createglow();       void showGlow();       void hideGlow();
    void createHair();       void showHair();       void hideHair();       void showSingleHair();
    void createLip();        void showLip();        void hideLip();
    void createJwelary();    void showJwelary();    void hideJwelry();     void showSingleJwelry();

    // Menu button, close button, the six page buttons, then every thumbnail.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // The page counter of a pager category (dress, hair, jewellery), for tests and dumps.
    int pageOf(int category) const { return wardrobe_.page(category); }

private:
    void createCategory(int c);

    Wardrobe wardrobe_;
};

}  // namespace game
