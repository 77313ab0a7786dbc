/*
 * Judges the hold lesson from the battle's state and the height of the first block, and keeps
 * three markers in step: the frame, the touch target and the countdown. `computeLines` turns the
 * window into two heights in board units, and `update` compares the block with them, holding a
 * state for frame and target so that a timeline starts only on a change. Hanging above the line in
 * Puzzle runs the clock down to success; reaching BattlePlayer reports a failure and winds the
 * clock back.
 */
#include "game/tutorial/battle/TutorialBattleHoldLayer.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/tutorial/battle/LessonBoard.h"
#include "game/ui/layout/CCBILayer.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/CCLocalizedSprite.h"

using namespace engine;
using SPlayer::CCBHandlerNode;

namespace {

enum Depth { kFrameZ = 400, kMarkerZ = 500 };

constexpr float kLineBelowFrame = 150;
constexpr int kTouchLineBelowHold = 5;

}  // namespace

void CCBITimer::showSeconds(float seconds) {
    if (!m_pTimerText) return;
    // Whole seconds and hundredths, cut rather than rounded: 2.5 gives 250 and reads "2:50".
    // Without the floor at zero, -0.25 would read "0:-25".
    const int hundredths = static_cast<int>(std::max(seconds, 0.f) * 100);
    m_pTimerText->setString(format("%d:%02d", hundredths / 100, hundredths % 100));
}

bool TutorialBattleHoldLayer::init() {
    if (!TutorialBattleControlLayer::init()) return false;
    frame_ = addMarker("view/BattleTutorial/Tutorial_HoldFrame.ccbi", "END", {}, kFrameZ);
    computeLines();
    return true;
}

void TutorialBattleHoldLayer::cleanup() {
    // After a pass, `done_` ends the test before the frame is touched: it has been told to play
    // END, which removes it, so the pointer may be stale. The other two are null by then.
    for (CCBHandlerNode* node : {frame_, target_, countdown_}) {
        if (!done_ && node && node->getParent()) node->removeFromParent();
    }
    frame_ = target_ = countdown_ = nullptr;
    TutorialBattleControlLayer::cleanup();
}

void TutorialBattleHoldLayer::computeLines() {
    const Size window = winSize();
    const Point at{window.width / 2, window.height / 1.5f};
    if (frame_) frame_->setPosition(at);
    // Fractions of a unit are dropped. In a window 960 high the frame stands at 640 and its line
    // at 490 points, which the division turns into units. `update` repeats this, so frame and
    // lines follow a turned window.
    holdLine_ = static_cast<int>(at.y - kLineBelowFrame) / static_cast<int>(lessonBoard::kPointsPerUnit);
    touchLine_ = holdLine_ - kTouchLineBelowHold;
}

void TutorialBattleHoldLayer::play(CCBHandlerNode* node, const char* timeline) {
    if (node) node->playTimeline(timeline);
}

std::string TutorialBattleHoldLayer::getTimerText() const {
    const int hundredths = static_cast<int>(std::max(remaining_, 0.f) * 100);
    return format("%d:%02d", hundredths / 100, hundredths % 100);
}

void TutorialBattleHoldLayer::showTouchTarget() {
    CCBManager::getInstance()->addLoader("CCLocalizedSprite", CCLocalizedSpriteLoader::loader());
    target_ = addMarker("view/BattleTutorial/Tutorial_TouchTarget.ccbi", "END", winSize().at(0.2f, 0.3f), kMarkerZ);
    play(target_, "IN");
    targetState_ = Target::Shown;
}

void TutorialBattleHoldLayer::endTouchTarget() {
    if (targetState_ == Target::None) return;
    // END also removes the node, so the pointer is given up here. The state moves on even when the
    // file could not be read and `target_` is null.
    play(target_, "END");
    target_ = nullptr;
    targetState_ = Target::None;
}

void TutorialBattleHoldLayer::removeCountdown() {
    // The countdown is added without a removing timeline, so it stays until it is taken off here.
    if (countdown_) std::exchange(countdown_, nullptr)->removeFromParent();
}

void TutorialBattleHoldLayer::update(float dt) {
    if (done_ || !BattleManager::GetInstance()) return;
    computeLines();
    const float height = lessonBoard::firstBlockHeight();
    switch (battle().getState()) {
        case BattleState::Wait:
            if (frameState_ == Frame::Entering) {
                play(frame_, "IN");
                frameState_ = Frame::Disabled;
            }
            break;
        case BattleState::Shoot:
            // The touch line lies 5 units under the hold line, so the target comes first. With
            // lines at 15 and 20, a height of 17 shows the target but not the active frame, and 21
            // brings both; at exactly 20 the frame keeps its state.
            if (touchLine_ < height) {
                if (targetState_ == Target::None) showTouchTarget();
                if (targetState_ == Target::Holding) {
                    play(target_, "RELEASE");
                    targetState_ = Target::Released;
                }
            } else if (targetState_ == Target::Shown || targetState_ == Target::Released) {
                endTouchTarget();
            }
            if (height > holdLine_ && (frameState_ == Frame::Disabled || frameState_ == Frame::Holding)) {
                play(frame_, "ACTIVE");
                frameState_ = Frame::Active;
            } else if (holdLine_ > height && (frameState_ == Frame::Active || frameState_ == Frame::Holding)) {
                play(frame_, "DISABLE");
                frameState_ = Frame::Disabled;
            }
            remaining_ = kHoldSeconds;
            removeCountdown();
            break;
        case BattleState::Puzzle:
            if (height > holdLine_) {
                if (targetState_ == Target::Shown || targetState_ == Target::Released) {
                    play(target_, "HOLD");
                    targetState_ = Target::Holding;
                }
                if (frameState_ != Frame::Holding) play(frame_, "HOLD");
                frameState_ = Frame::Holding;
                if (!countdown_) {
                    CCBManager::getInstance()->addLoader("CCBITimer", CCBILayerLoader<CCBITimer>::loader());
                    countdown_ = addMarker("view/BattleTutorial/Tutorial_Timer.ccbi", nullptr, winSize().at(0.5f, 0.8f),
                                           kMarkerZ);
                }
                // The countdown shows the time left before the frame takes its share, so that it starts at 3:00.
                if (auto* timer = countdown_ ? dynamic_cast<CCBITimer*>(countdown_->getNode()) : nullptr) {
                    timer->showSeconds(remaining_);
                }
                remaining_ -= dt;
                if (remaining_ <= 0) {
                    // Must be set before `succeeded()`: the tutorial battle answers by removing
                    // this layer, and `cleanup` would otherwise cut off the frame's END. Nothing
                    // of the layer is used after that call.
                    done_ = true;
                    play(frame_, "END");
                    endTouchTarget();
                    removeCountdown();
                    showOKMark();
                    succeeded();
                }
            } else if (frameState_ != Frame::Disabled) {
                // In Puzzle, a block at or below the line only stops the clock; the full time
                // comes back in Shoot or BattlePlayer.
                play(frame_, "DISABLE");
                frameState_ = Frame::Disabled;
            }
            break;
        case BattleState::BattlePlayer:
            if (targetState_ != Target::None) endTouchTarget();
            if (frameState_ == Frame::Active || frameState_ == Frame::Holding) {
                play(frame_, "DISABLE");
                frameState_ = Frame::Disabled;
            }
            remaining_ = kHoldSeconds;
            removeCountdown();
            // Repeated on each update while this state lasts, so the delegator has to accept the
            // same verdict many times.
            failed();
            break;
        default: break;
    }
}
