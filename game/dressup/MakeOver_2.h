#pragma once
// The MakeOver story's dress-up stage: nine category buttons around a box on the
// left, the chosen category's thumbnails in the box, the girl on the right.

#include "game/dressup/DressupStage.h"
#include "game/dressup/Wardrobe.h"

#include <engine/Scene.h>

#include <memory>

namespace game {

class MakeOver_2 : public DressupStage {
public:
    // Only wires the category rows; init() builds the layout.
    MakeOver_2();
    // A fresh scene holding a new stage in its default look.
    static std::unique_ptr<engine::Scene> scene();
    // The stage with its whole layout; null if its creation steps fail.
    static std::unique_ptr<MakeOver_2> create();
    const char* className() const override { return "MakeOver_2"; }
    // The creation steps, then the girl, the bar and every thumbnail, in that order.
    bool init() override;

    // Top bar, the girl's layers and the box.
    void defaultCharacter();
    // The nine category buttons, parked.
    void createMenu();
    // The nine category buttons at their points (they stay there).
    void showMenu();

    // Per category: create (thumbnails made, parked), show (the other eight
    // categories hidden, these thumbnails in the box), hide (parked).
    void createDress();      void showDress();      void hideDress();
    void createEaring();     void showEaring();     void hideEaring();
    void createEye();        void showEye();        void hideEye();
    void createEyelash();    void showEyelash();    void hideEyelash();
    void createEyeshadow();  void showEyeshadow();  void hideEyeshadow();
    void createglow();       void showGlow();       void hideGlow();
    void createHair();       void showHair();       void hideHair();
    void createLip();        void showLip();        void hideLip();
    void createJwelary();    void showJwelary();    void hideJwelry();

    // Menu button, then every thumbnail of every category.
    void ccTouchesBegan(const engine::TouchSet& touches) override;

private:
    void createCategory(std::size_t c);
    void showCategory(std::size_t c);

    Wardrobe wardrobe_;
};

}  // namespace game
