#pragma once

#include <vector>

#include "game/tutorial/battle/TutorialBattleControlLayer.h"

class CCMotionStreak2;

/// The cut lesson: a line traces the stroke to make from the first block, an arrow runs along it, and the lesson is
/// passed when the stroke breaks as many blocks as it asks for.
class TutorialBattleSlashLayer : public TutorialBattleControlLayer {
public:
    static TutorialBattleSlashLayer* create();

    /// Offsets from the first block, in points, in the order of the stroke.
    TutorialBattleSlashLayer(std::vector<engine::Point> trace, int requiredBreaks);
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { lastTouch_ = touch.location; }

    int getRequiredBreaks() const { return requiredBreaks_; }

private:
    void beginLine();
    void extendLine();
    void removeLine();
    void beginArrow();
    void advanceArrow();
    void removeArrow();
    void showTouchTarget();
    void endTouchTarget();
    /// The whole path of the arrow: from the touch, through each point of the trace.
    std::vector<engine::Point> arrowPath() const;

    std::vector<engine::Point> trace_;
    int requiredBreaks_;
    CCMotionStreak2* line_ = nullptr;
    bool drawing_ = false;
    size_t traceIndex_ = 0;
    engine::Point origin_;
    int touchLine_ = 0;
    SPlayer::CCBHandlerNode* target_ = nullptr;
    /// Also when its layout could not be read, so that it is not asked for again at every frame.
    bool targetShown_ = false;
    engine::Sprite* arrowHead_ = nullptr;
    CCMotionStreak2* arrowTail_ = nullptr;
    float arrowProgress_ = 0;
    engine::Point lastTouch_;
    bool judged_ = false;
};

/// The same lesson with a longer stroke through three blocks.
class TutorialBattleSlash3Layer : public TutorialBattleSlashLayer {
public:
    static TutorialBattleSlash3Layer* create() { return engine::make<TutorialBattleSlash3Layer>(); }
    TutorialBattleSlash3Layer();
};
