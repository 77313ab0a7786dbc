/*
 * Holds the string keys, the index of the one on show and pointers to the nodes that show it. The
 * paging methods and the slider's handler change the text only through show(), while layOut()
 * moves nodes without touching the index.
 */
#pragma once

#include <string>
#include <vector>

#include "game/devtools/base/DebugSceneBase.h"

/// Shows every localized text on a dialog board, one at a time, to see whether it fits.
class DialogChecker : public DebugSceneBase {
public:
    static constexpr engine::Size kBoardSize{600, 400};

    static engine::Scene* scene() { return sceneOf<DialogChecker>(); }
    static DialogChecker* create() { return engine::make<DialogChecker>(); }
    bool init() override;

    int getIndex() const { return index_; }
    engine::Node* getBoard() const { return board_; }

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void show(int index);
    void next();
    void prev();
    void sliderMoved(engine::Slider* slider);
    void layOut();
    engine::Point textPosition() const;

    std::vector<std::string> keys_;
    // Counts from zero, and stays 0 when there are no keys.
    int index_ = 0;
    engine::Node* board_ = nullptr;
    engine::Layer* content_ = nullptr;
    // Null until the first show(), which then replaces the label for each text.
    engine::LabelTTF* text_ = nullptr;
    engine::Menu* okMenu_ = nullptr;
    engine::LabelTTF* caption_ = nullptr;
    engine::MenuItemLabel* prevItem_ = nullptr;
    engine::MenuItemLabel* nextItem_ = nullptr;
    engine::Slider* slider_ = nullptr;
};
