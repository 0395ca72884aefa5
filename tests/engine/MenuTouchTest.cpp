// Touch dispatch between menus and layers, the layer's touch and back-key
// switches (also flipped inside a handler), and menu item images.

#include "CoreTestSupport.h"

#include "engine/Menu.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::touchAt;

namespace {

// Logs touch callbacks as text and offers hooks, so a test can act from inside a handler, in the
// middle of a dispatch.
class TouchLayer : public Layer {
public:
    TouchLayer() { setTouchEnabled(true); }
    void ccTouchesBegan(const TouchSet& t) override { record("began", t); }
    void ccTouchesMoved(const TouchSet& t) override { record("moved", t); }
    void ccTouchesEnded(const TouchSet& t) override { record("ended", t); }
    void ccTouchesCancelled(const TouchSet& t) override { record("cancelled", t); }
    void keyBackClicked() override {
        ++backs;
        if (onBack) onBack();
    }
    void record(const std::string& phase, const TouchSet& t) {
        std::string ids;
        // Ids are joined without a separator: touches 2 and 3 give "began:23", which stays clear
        // as long as ids have one digit.
        for (Touch* touch : t) ids += std::to_string(touch->id);
        events.push_back(phase + ":" + ids);
        if (phase == "began" && !t.empty()) lastPoint = director().convertToGL(t[0]->getLocationInView());
        // The hook runs last, so the event is stored even when the hook disables or removes
        // layers.
        if (onTouch) onTouch();
    }
    std::vector<std::string> events;
    Vec2 lastPoint{};
    int backs = 0;
    // An empty std::function tests false, which makes both hooks optional.
    std::function<void()> onTouch, onBack;
};

// Runs a scene holding one layer, with a menu of two items on it. The raw pointers look into that
// scene, so they are good until it is replaced or the context goes.
class MenuTouchTest : public CoreTest {
protected:
    void SetUp() override {
        // The base has to run first: it writes the button images and creates the context that the
        // scene and items need.
        CoreTest::SetUp();
        auto scene = Scene::create();
        layer = scene->addChild(std::make_unique<TouchLayer>());
        auto item = MenuItem::create("button.png", "button_sel.png", [this](MenuItem*) { ++activations; });
        auto other = MenuItem::create("button.png", "button.png", [this](MenuItem*) { ++otherActivations; });
        auto m = Menu::create({});
        item1 = m->addItem(std::move(item), 0, 1000);
        item2 = m->addItem(std::move(other), 0, 1001);
        menu = layer->addChild(std::move(m), 5);
        // Menu at (0, 270), items at (80, -130) and (300, -130): on screen at (80, 140) and (300, 140).
        menu->setPosition(0, 270);
        item1->setPosition(80, -130);
        item2->setPosition(300, -130);
        director().runWithScene(std::move(scene));
    }
    engine::Director& director() { return ctx().director(); }
    TouchLayer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItem* item1 = nullptr;
    MenuItem* item2 = nullptr;
    int activations = 0, otherActivations = 0;
};

}  // namespace

TEST_F(MenuTouchTest, ItemsSitAtMenuPositionPlusTheirOwn) {
    // (50, 20) is the middle of a 100 x 40 item, so an item is centred on its position: x = 0 + 80
    // and y = 270 - 130 = 140.
    EXPECT_VEC_NEAR(item1->convertToWorldSpace({50, 20}), 80.0f, 140.0f, 1e-4f);
    EXPECT_EQ(item1->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(item1->imageFile(), "button.png");
    EXPECT_EQ(item1->getTag(), 1000);
    EXPECT_EQ(menu->items().size(), 2u);
}

TEST_F(MenuTouchTest, ATouchOnAnEnabledItemGoesToTheMenuOnly) {
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    EXPECT_TRUE(item1->isSelected());
    EXPECT_TRUE(menu->isTracking());
    EXPECT_TRUE(layer->events.empty());
    // The selected image shows while the finger is down.
    EXPECT_FALSE(item1->getNormalImage()->isVisible());
    EXPECT_TRUE(item1->getSelectedImage()->isVisible());
    // A slide of 5 points each way stays within item1, which covers x 30 to 130 and y 120 to 160,
    // so the release still activates it.
    director().handleTouchesMove({touchAt(1, 85, 145)});
    director().handleTouchesEnd({touchAt(1, 85, 145)});
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(item1->isSelected());
    EXPECT_TRUE(item1->getNormalImage()->isVisible());
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTouchTest, OtherTouchesGoToTheLayerAsASet) {
    // Touch 1 lands on item1 and is claimed by the menu; touches 2 and 3 miss the items and reach
    // the layer in one call.
    director().handleTouchesBegin({touchAt(1, 80, 140), touchAt(2, 600, 600), touchAt(3, 700, 100)});
    ASSERT_EQ(layer->events.size(), 1u);
    EXPECT_EQ(layer->events[0], "began:23");
    EXPECT_VEC_NEAR(layer->lastPoint, 600.0f, 600.0f, 1e-3f);
    director().handleTouchesMove({touchAt(1, 80, 140), touchAt(2, 610, 600)});
    EXPECT_EQ(layer->events.back(), "moved:2");
    director().handleTouchesEnd({touchAt(1, 80, 140), touchAt(2, 610, 600), touchAt(3, 700, 100)});
    EXPECT_EQ(layer->events.back(), "ended:23");
    EXPECT_EQ(activations, 1);
    // A move of only claimed touches gives the layer nothing (no empty set).
    director().handleTouchesBegin({touchAt(4, 80, 140)});
    director().handleTouchesMove({touchAt(4, 81, 140)});
    // Still the three events from before: began, moved and ended.
    EXPECT_EQ(layer->events.size(), 3u);
}

TEST_F(MenuTouchTest, ADisabledItemPassesTheTouchToTheLayer) {
    item1->setEnabled(false);
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    EXPECT_FALSE(item1->isSelected());
    ASSERT_EQ(layer->events.size(), 1u);
    // No item claimed the touch at its start, so its end goes to the layer as well.
    director().handleTouchesEnd({touchAt(1, 80, 140)});
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(layer->events.back(), "ended:1");
}

TEST_F(MenuTouchTest, HiddenOrDisabledMenusAndHiddenItemsTakeNoTouch) {
    item1->setVisible(false);
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    director().handleTouchesEnd({touchAt(1, 80, 140)});
    item1->setVisible(true);
    menu->setEnabled(false);
    director().handleTouchesBegin({touchAt(2, 80, 140)});
    director().handleTouchesEnd({touchAt(2, 80, 140)});
    menu->setEnabled(true);
    layer->setVisible(false);  // an ancestor hidden hides the menu; the layer still gets touches
    director().handleTouchesBegin({touchAt(3, 80, 140)});
    director().handleTouchesEnd({touchAt(3, 80, 140)});
    EXPECT_EQ(activations, 0);
    // Three rounds of began and ended make 3 * 2 = 6 events, so the menu took none of them.
    EXPECT_EQ(layer->events.size(), 6u);
}

TEST_F(MenuTouchTest, ReleaseOutsideTheItemDoesNotActivate) {
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    // Leaving the item clears the selection, but the menu keeps hold of the touch until it is
    // lifted.
    director().handleTouchesMove({touchAt(1, 500, 500)});
    EXPECT_FALSE(item1->isSelected());
    director().handleTouchesEnd({touchAt(1, 500, 500)});
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(layer->events.empty());  // the claimed touch never reaches the layer
    EXPECT_FALSE(menu->isTracking());
    // Lifting outside without a move does not activate either.
    director().handleTouchesBegin({touchAt(2, 80, 140)});
    // No move came before, so the lifting position itself has to be checked: y = 300 lies above
    // the item's range of 120 to 160.
    director().handleTouchesEnd({touchAt(2, 80, 300)});
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTouchTest, SlidingOntoAnotherItemSelectsThatOne) {
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    // x = 300 is the centre of item2. The menu follows the claimed touch across its items, and the
    // one under the finger at release is activated, not the one first pressed.
    director().handleTouchesMove({touchAt(1, 300, 140)});
    EXPECT_FALSE(item1->isSelected());
    EXPECT_TRUE(item2->isSelected());
    director().handleTouchesEnd({touchAt(1, 300, 140)});
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(otherActivations, 1);
}

TEST_F(MenuTouchTest, CancelUnselectsWithoutActivating) {
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    // A cancel ends the tracking as a release does, but runs no callback.
    director().handleTouchesCancel({touchAt(1, 80, 140)});
    EXPECT_FALSE(item1->isSelected());
    EXPECT_EQ(activations, 0);
    EXPECT_FALSE(menu->isTracking());
}

TEST_F(MenuTouchTest, TouchDisabledInsideAHandlerTakesEffectAtOnce) {
    // A second layer after the first: the first one's handler turns it off.
    auto* second = director().getRunningScene()->addChild(std::make_unique<TouchLayer>());
    layer->onTouch = [&] {
        layer->setTouchEnabled(false);
        second->setTouchEnabled(false);
    };
    director().handleTouchesBegin({touchAt(1, 600, 600)});
    EXPECT_EQ(layer->events.size(), 1u);  // the handler that turned touch off still finished
    EXPECT_TRUE(second->events.empty());  // the change held for the very next call
    // The layer had received the began, yet with touch off it gets no ended.
    director().handleTouchesEnd({touchAt(1, 600, 600)});
    EXPECT_EQ(layer->events.size(), 1u);
    // Turned on again from a timer, touches come back.
    layer->scheduleOnce(TimerKey("on"), [&](float) { layer->setTouchEnabled(true); }, 1.0);
    // Sixty frames of 1/60 s reach the timer's 1.0 s.
    step(60);
    director().handleTouchesBegin({touchAt(2, 600, 600)});
    // The hook is still set, so this touch is recorded and then turns touch off again.
    EXPECT_EQ(layer->events.size(), 2u);
}

TEST_F(MenuTouchTest, MenuCallbackThatReplacesTheSceneRunsSafely) {
    activations = 0;
    item1->setNormalImage(Sprite::create("big.png"));  // the item takes the new image's size
    EXPECT_EQ(item1->getContentSize(), (Size{200, 120}));
    EXPECT_EQ(item1->imageFile(), "big.png");
    director().handleTouchesBegin({touchAt(1, 80, 140)});
    director().handleTouchesEnd({touchAt(1, 80, 140)});
    EXPECT_EQ(activations, 1);
    // The panel's sound item: both images replaced from inside its own callback.
    bool swapped = false;
    MenuItem* sound = menu->addItem(MenuItem::create("a.png", "a.png", [&](MenuItem* self) {
        // Runs in the middle of the item's own activation, so whatever follows the callback has to
        // cope with new images and a waiting scene.
        self->setNormalImage(Sprite::create("b.png"));
        self->setSelectedImage(Sprite::create("b.png"));
        director().replaceScene(Scene::create());
        swapped = true;
    }));
    // With the menu at (0, 270), this puts the item at (600, 370), where the next touch goes.
    sound->setPosition(600, 100);
    director().handleTouchesBegin({touchAt(2, 600, 370)});
    director().handleTouchesEnd({touchAt(2, 600, 370)});
    EXPECT_TRUE(swapped);
    EXPECT_EQ(sound->imageFile(), "b.png");
    // replaceScene waits for the next frame, so the menu and its items are still alive here.
    EXPECT_EQ(menu->getChildByTag(1000), item1);
    // Destroys the old scene, so the layer, menu and item pointers must not be used after this
    // step.
    step(1);
    EXPECT_TRUE(director().getRunningScene()->getChildren().empty());
}

TEST_F(MenuTouchTest, BackKeyGoesOnlyToKeypadEnabledLayers) {
    // Keypad input is off until a layer asks for it.
    director().handleKeyBack();
    EXPECT_EQ(layer->backs, 0);
    layer->setKeypadEnabled(true);
    auto* second = director().getRunningScene()->addChild(std::make_unique<TouchLayer>());
    second->setKeypadEnabled(true);
    // The first handler turns the second layer's back key off: it gets nothing.
    layer->onBack = [&] { second->setKeypadEnabled(false); };
    director().handleKeyBack();
    EXPECT_EQ(layer->backs, 1);
    EXPECT_EQ(second->backs, 0);
    // The back key switched on by a once-timer one second after creation.
    layer->setKeypadEnabled(false);
    layer->scheduleOnce(TimerKey("keyback_delay"), [&](float) { layer->setKeypadEnabled(true); }, 1.0);
    // Half a second: the timer has not fired and the back key is still ignored. The next 30 frames
    // complete the second.
    step(30);
    director().handleKeyBack();
    EXPECT_EQ(layer->backs, 1);
    step(30);
    director().handleKeyBack();
    EXPECT_EQ(layer->backs, 2);
}

TEST_F(MenuTouchTest, TouchesOnASqueezedSceneHitItemsWhereTheyAreDrawn) {
    Scene* scene = director().getRunningScene();
    scene->setAnchorPoint({0.5f, 1.0f});
    // With the anchor on the top edge, y = 768 stays fixed: 768 - (768 - 140) * 0.9 = 202.8.
    // Unscaled, item1 ends at y = 160, so the touch hits because the scene's scale is taken into
    // account.
    scene->setScaleY(0.9f);
    // item1 is drawn at (80, 140 * 0.9 + 76.8) = (80, 202.8).
    director().handleTouchesBegin({touchAt(1, 80, 202.8f)});
    director().handleTouchesEnd({touchAt(1, 80, 202.8f)});
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(layer->events.empty());
}

TEST_F(MenuTouchTest, AHandlerThatRemovesAnotherLayerDoesNotReachIt) {
    Scene* scene = director().getRunningScene();
    auto* second = scene->addChild(std::make_unique<TouchLayer>());
    layer->onTouch = [&] {
        // releaseChild hands over ownership and reset() destroys the layer at once, during the
        // dispatch that would have reached it next. Clearing second keeps a later run of the hook
        // from releasing it twice.
        if (second) scene->releaseChild(second).reset();
        second = nullptr;
    };
    director().handleTouchesBegin({touchAt(1, 600, 600)});
    EXPECT_EQ(layer->events.size(), 1u);
    EXPECT_EQ(scene->getChildren().size(), 1u);
}
