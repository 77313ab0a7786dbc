#pragma once

#include "engine/core/Callback.h"
#include "engine/widgets/Control.h"

namespace engine {

class ControlButton;
class LabelTTF;
class Scale9Sprite;

using ControlCallback = Callback<void(ControlButton*)>;

/// A title on a background that stretches to the button's content size. It calls back when a touch ends inside.
class ControlButton : public Control {
public:
    /// Either part may be null. The button starts just large enough for the title, or else as large as the background.
    static ControlButton* create(LabelTTF* title, Scale9Sprite* background, ControlCallback callback = {}) {
        return make<ControlButton>(title, background, std::move(callback));
    }
    ControlButton() : ControlButton(nullptr, nullptr, {}) {}
    ControlButton(LabelTTF* title, Scale9Sprite* background, ControlCallback callback);

    void setCallback(ControlCallback callback) { callback_ = std::move(callback); }
    void setTitleLabel(LabelTTF* title);
    LabelTTF* getTitleLabel() const { return title_; }
    void setBackground(Scale9Sprite* background);
    void setContentSize(Size size) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void showPressed(bool pressed);

    /// Holds both parts at the centre, and grows under the finger.
    Node* face_;
    Ref<LabelTTF> title_;
    Ref<Scale9Sprite> background_;
    ControlCallback callback_;
};

}  // namespace engine
