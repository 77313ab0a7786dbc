#pragma once

#include <string>

#include "engine/Engine.h"

/// A tab that unfolds a sheet: the tab's button, whose middle is this layer's position, and the sheet's frame in the
/// middle of the window. The tab menu puts the buttons on the frame. While it is unfolded it swallows every touch, and
/// one beside the frame or on its close button closes all tabs.
class TabMenuItemLayer : public engine::Layer {
public:
    static constexpr float kButtonSide = 106.67f;
    static constexpr int kButtonPriority = -256;
    static constexpr int kSheetButtonPriority = -254;
    static constexpr int kFramePriority = -253;

    /// Receives whether the sheet unfolds, and the tab's tag.
    using FoldCallback = engine::Callback<void(bool unfold, int tab)>;

    static TabMenuItemLayer* create(const std::string& normal, const std::string& disabled) {
        return engine::make<TabMenuItemLayer>(normal, disabled);
    }
    using Layer::init;
    bool init(const std::string& normal, const std::string& disabled);

    /// Gives any tab's item its three images from the frames of these names. The selected one is that much larger.
    static void dressButton(engine::MenuItemSprite* button, const std::string& normal, const std::string& disabled,
                            float selectedSide);

    void setButton(const std::string& normal, const std::string& disabled);
    engine::MenuItemSprite* getButton() const { return button_; }
    /// `onTap` runs as the sheet begins to move, `onFinished` when it has come to rest.
    void setTarget(FoldCallback onTap, FoldCallback onFinished);
    void setEnabled(bool enabled) { button_->setEnabled(enabled); }

    /// Unfolds or folds the sheet, unless a sheet is on the move.
    void menuTabItem_Tapped();
    /// Does nothing unless the sheet is unfolded.
    void foldSheet();
    bool getIsUnfold() const { return isUnfold_; }

    using Layer::setPosition;
    /// The frame stays in the middle of the window.
    void setPosition(engine::Point position) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    /// Leaves the tab folded, without a word to its target.
    void cleanup() override;

private:
    void unfoldSheet();
    void beginMove(engine::Callback<> finish);
    void funishUnfold();
    void funishFold();
    void endMove();

    engine::MenuItemSprite* button_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    FoldCallback onTap_;
    FoldCallback onFinished_;
    bool isUnfold_ = false;
    bool isAnimating_ = false;
};
