#pragma once
// The BabySitter story's dress-up stage: ten category buttons around the left
// half of the window; opening one parks them and shows the item panel with a
// close button. Eight categories are lists; dress and set are pagers with one
// item per page and a counter each. Choosing a dress or a set plays a sparkle.

#include "game/dressup/DressupStage.h"
#include "game/dressup/Wardrobe.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class BabySitterFacial_2 : public DressupStage {
public:
    // Only wires the category rows; init() builds the layout.
    BabySitterFacial_2();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    // The stage with its whole layout; null if its creation steps fail.
    static std::unique_ptr<BabySitterFacial_2> create();
    const char* className() const override { return "BabySitterFacial_2"; }
    // The creation steps, then the girl, the bar and every thumbnail, in that order.
    bool init() override;

    // Top bar, the girl's layers, the sparkle, the panel and its buttons.
    void defaultCharacter();
    // The ten category buttons, parked.
    void createMenu();
    // The ten category buttons at their points.
    void showMenu();
    // The ten category buttons and the item panel parked (a category opens).
    void hideMenu();

    // Per category: create (thumbnails made, parked), show (bar parked, panel, close
    // button and the thumbnails out), hide (thumbnails parked).
    void createDress();      void showDress();      void hideDress();
    void createEaring();     void showEaring();     void hideEaring();
    void createEye();        void showEye();        void hideEye();
    void createEyeborder();  void showEyeborder();  void hideEyeborder();
    void createEyelash();    void showEyelash();    void hideEyelash();
    void createEyeshadow();  void showEyeshadow();  void hideEyeshadow();
    void createglow();       void showGlow();       void hideGlow();
    void createHair();       void showHair();       void hideHair();
    void createLip();        void showLip();        void hideLip();
    void createJwelary();    void showJwelary();    void hideJwelry();

    // The page of the dress counter (logs "nextvalue : %d") and of the set counter.
    void showSingleDress();
    void showSingleJwelry();
    // The sparkle, once, on the effect sprite where the caller put it.
    void dressAnimation1();

    // Menu button, pager buttons, close button, then every thumbnail of every category.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

    // The page counters, for tests and dumps.
    int dressPage() const;
    int setPage() const;

private:
    void createCategory(int c);
    void openCategory(int c);
    void hideCategory(int c);
    void sparkleAt(engine::Vec2 p);

    Wardrobe wardrobe_;
};

}  // namespace game
