#pragma once
// A full-window node that can receive touches (as sets) and the back key.
// Both switches may be flipped from inside a handler; the change holds from the
// next touch on (a handler that turns touch off still finishes).

#include "Node.h"
#include "Touch.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    const char* nodeType() const override { return "Layer"; }

    // Creation steps of a subclass; false means the layer could not be made.
    virtual bool init() { return true; }

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Touches that no menu claimed.
    virtual void ccTouchesBegan(const TouchSet&) {}
    virtual void ccTouchesMoved(const TouchSet&) {}
    virtual void ccTouchesEnded(const TouchSet&) {}
    virtual void ccTouchesCancelled(const TouchSet&) {}
    // The hardware back key.
    virtual void keyBackClicked() {}

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
