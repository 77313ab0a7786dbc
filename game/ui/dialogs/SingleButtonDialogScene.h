#pragma once

#include <string>

#include "engine/Engine.h"

class LabelFactory;

/// The older message box, with an OK and a close button. It is modal by disabling the running scene's menus, closes
/// itself, and knows nothing of the back key. New screens use `DialogLayer`.
class SingleButtonDialogScene : public engine::LayerColor {
public:
    /// Disables the running scene until the dialog closes. The caller adds it.
    static SingleButtonDialogScene* createWithModal(const std::string& message);
    /// These leave the scene alone. Without a callback, OK closes the dialog.
    static SingleButtonDialogScene* create(const std::string& message, engine::MenuCallback ok = {});
    using LayerColor::init;
    bool init(const std::string& message, engine::MenuCallback ok);

    /// How many dialogs of this family are direct children of the node.
    static int countShownDialog(const engine::Node* node);
    /// Switches the menus below the node, unless another dialog of this family still holds them.
    static void setEnable(engine::Node* node, bool enable);
    /// How many have been made so far.
    static int getDisplayCounter() { return displayCounter_; }

    /// Called once the close button has begun to close the dialog.
    void setCloseButtonTappedHandller(engine::MenuCallback handler) { closeHandler_ = std::move(handler); }
    void setVisibleCloseButton(bool visible) { closeMenu_->setVisible(visible); }
    void setVisibleButton(bool visible);
    void setFontSize(float size, float strokeWidth);
    virtual void setButtonTouchEnable(bool enable);

    /// Shrinks and fades the dialog, then removes it.
    void actionClosing();
    void funcClosing() { removeFromParent(); }

protected:
    virtual void setButton(engine::MenuCallback tapped);
    /// A menu with one button on the board, `offset` from its middle.
    engine::Menu* addButton(engine::MenuItem* button, engine::Point offset);

    engine::Sprite* board = nullptr;

private:
    void setCloseButton();
    void outlineMessage(float width);
    void closeButton_Tapped(engine::MenuItem* sender);
    void closeButton_TappedModal();
    void followWindow();

    static inline int displayCounter_ = 0;

    LabelFactory* message_ = nullptr;
    engine::Menu* okMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::MenuCallback closeHandler_;
};
