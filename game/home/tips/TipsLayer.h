#pragma once

#include <string>

#include "game/ui/dialogs/DialogLayer.h"

/// The dialog that shows one hint under a title. Like every dialog it is added and removed by its caller.
class TipsLayer : public DialogLayer {
public:
    static constexpr int kTitleTag = 1100;

    /// `tapped` receives the OK button, also for the back key.
    static TipsLayer* createTips(engine::Size size, const std::string& message, engine::MenuCallback tapped) {
        return engine::make<TipsLayer>(size, message, std::move(tapped));
    }
    using DialogLayer::init;
    bool init(engine::Size size, const std::string& message, engine::MenuCallback tapped);

    // Everything is pinned.
    void setPortraitLayout() override {}
    void setLandscapeLayout() override {}

private:
    /// `rise` is in board heights above the middle.
    LabelFactory* addText(const std::string& text, engine::Size box, engine::TextAlign align, float rise, int tag);
};
