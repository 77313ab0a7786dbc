#pragma once

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

/// A node of the window's size that can take touches and keys while it is on stage. Its anchor is its centre, and is
/// ignored for the position.
class Layer : public Node, public TouchDelegate, public KeyDelegate {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    /// Takes single touches (`onTouchBegan` and its kin) at this priority; lower numbers come first.
    void enableTouch(int priority, bool swallows = true);

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// `AllAtOnce` (`onTouchesBegan` and its kin) unless changed.
    void setTouchMode(TouchMode mode);
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);
    /// Runs whenever the layer starts taking touches. The base registers by mode, priority and swallowing.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    void onEnter() override;
    void onExit() override;

private:
    void registerAgain();

    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
};

}  // namespace engine
