/*
 * Two pieces of state, an index and a mode flag, together choose the tip. The window, its text and
 * the caption are all derived from them on demand, so no tip text is stored here.
 */
#pragma once

#include "game/devtools/base/DebugSceneBase.h"

/// Opens the tips window with each tip, of the normal or of the lost-battle kind.
class TipsChecker : public DebugSceneBase {
public:
    static constexpr int kTipsTag = 2000;
    static constexpr engine::Size kTipsSize{600, 550};

    static engine::Scene* scene() { return sceneOf<TipsChecker>(); }
    static TipsChecker* create() { return engine::make<TipsChecker>(); }
    bool init() override;

    int getIndex() const { return index_; }
    bool isLoseMode() const { return loseMode_; }

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void showTips();
    void closeTips();
    void next();
    void prev();
    void switchMode();
    // The count belongs to the current mode, so it can change whenever loseMode_ does.
    int tipCount() const;
    std::string tipText() const;
    void showLength();
    void layOut();

    // Counts from zero and is shared by both modes.
    int index_ = 0;
    bool loseMode_ = false;
    engine::LabelTTF* caption_ = nullptr;
    engine::MenuItemLabel* prevItem_ = nullptr;
    engine::MenuItemLabel* modeItem_ = nullptr;
    engine::MenuItemLabel* showItem_ = nullptr;
    engine::MenuItemLabel* nextItem_ = nullptr;
};
