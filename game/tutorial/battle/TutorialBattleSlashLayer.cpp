/*
 * Polls the battle's state at every update and draws the cut lesson to match. In Puzzle a streak
 * traces the stroke one point at a time, while an arrow travels the same path over and over; in
 * Shoot the line goes and a touch target comes and goes with the height of the first block.
 * PuzzleReplay then compares the broken blocks with the number asked for and reports success or
 * failure. `judged_` holds the lesson to one verdict per stroke, and Puzzle and Shoot clear it for
 * the next one.
 */
#include "game/tutorial/battle/TutorialBattleSlashLayer.h"

#include <cmath>
#include <numeric>

#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/tutorial/battle/LessonBoard.h"
#include "game/ui/graphics/CCMotionStreak2.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/CCLocalizedSprite.h"

using namespace engine;

namespace {

enum Depth { kTargetZ = 500, kArrowZ = 600 };

// Points per update, not per second. The leg from {0, 0} to {90.1067, 63.0934} is 110 points long,
// so the arrow needs between four and five updates for it.
constexpr float kArrowSpeed = 25;
// Compared with the height of the first block; a square window takes the landscape value.
constexpr int kPortraitTouchLine = 15, kLandscapeTouchLine = 5;

// {0, 0} is the first block itself, so the stroke runs up to it, through it and out on the other
// side.
const std::vector<Point> kOneCut{{-200, -220}, {-145, -140}, {-90.1067f, -63.0934f}, {0, 0}, {90.1067f, 63.0934f},
                                 {145, 80},    {250, 100}};
const std::vector<Point> kThreeCuts{{-415, -110}, {-447, 15},  {-394, 79}, {-332, 136}, {-314, 231},
                                    {-275, 250},  {-173, 195}, {-76, 142}, {-10, 109},  {26, 74},
                                    {0, 0},       {-26, -72},  {-85, -116}};

// Adds up all entries of the combo data, so counts of 2 and 1 make 3 and pass the three-cut
// lesson. With no entries the sum is 0, which fails either lesson.
int brokenBlocks() {
    const auto& counts = playerManager().getComboData().count;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

}  // namespace

TutorialBattleSlashLayer* TutorialBattleSlashLayer::create() {
    return make<TutorialBattleSlashLayer>(kOneCut, 1);
}

TutorialBattleSlashLayer::TutorialBattleSlashLayer(std::vector<Point> trace, int requiredBreaks)
    : trace_(std::move(trace)), requiredBreaks_(requiredBreaks) {}

TutorialBattleSlash3Layer::TutorialBattleSlash3Layer() : TutorialBattleSlashLayer(kThreeCuts, 3) {}

bool TutorialBattleSlashLayer::init() {
    if (!TutorialBattleControlLayer::init()) return false;
    // The board must still have the touch.
    enableTouch(0, false);
    return true;
}

// The arrow's two parts are children of the battle layer, not of this one, so they would stay on
// the board if they were not removed here. The line is a child and leaves with the layer.
void TutorialBattleSlashLayer::onExit() {
    removeArrow();
    endTouchTarget();
    TutorialBattleControlLayer::onExit();
}

bool TutorialBattleSlashLayer::onTouchBegan(const Touch& touch) {
    lastTouch_ = touch.location;
    return true;
}

void TutorialBattleSlashLayer::update(float) {
    if (!BattleManager::GetInstance()) return;
    // Measured at every update, so that the touch line follows a turn of the device.
    const Size window = winSize();
    touchLine_ = window.height > window.width ? kPortraitTouchLine : kLandscapeTouchLine;
    switch (battle().getState()) {
        case BattleState::Puzzle:
            // The second condition starts the line when this layer joins a Puzzle that has already
            // been entered.
            if (battle().entered(BattleState::Puzzle) || !drawing_) {
                // The line comes first because it reads `origin_`, which the arrow's path is built
                // on.
                beginLine();
                beginArrow();
            } else {
                extendLine();
            }
            advanceArrow();
            endTouchTarget();
            judged_ = false;
            break;
        case BattleState::Shoot: {
            removeLine();
            const float height = lessonBoard::firstBlockHeight();
            // At exactly the touch line neither test holds and the target stays as it is. In
            // portrait a height of 16 shows it, 14 ends it and 15 changes nothing.
            if (touchLine_ < height && !targetShown_) showTouchTarget();
            if (touchLine_ > height) endTouchTarget();
            judged_ = false;
            break;
        }
        case BattleState::PuzzleReplay:
            // The first update in this state finds false and judges; later ones find true and
            // leave.
            if (std::exchange(judged_, true)) break;
            if (brokenBlocks() >= requiredBreaks_) {
                showOKMark();
                removeArrow();
                endTouchTarget();
                return succeeded();
            }
            failed();
            removeLine();
            endTouchTarget();
            removeArrow();
            break;
        // Coming here with `judged_` still false means that no replay has been judged since the
        // last Puzzle or Shoot, which counts as a failure. After a judged replay this case does
        // nothing.
        case BattleState::BattlePlayer:
            if (std::exchange(judged_, true)) break;
            failed();
            removeLine();
            endTouchTarget();
            removeArrow();
            break;
        default: break;
    }
}

// ---- The traced line

void TutorialBattleSlashLayer::beginLine() {
    // An older streak has to go first, or its pointer would be overwritten while it stays on the
    // layer.
    removeLine();
    line_ = CCMotionStreak2::create(999, 12, 15, color::White, "battle/texture/line2_ptrn1_light.png");
    if (!line_) return;
    if (Texture* texture = line_->getTexture()) {
        texture->setFilter(TextureFilter::Linear);
        texture->setWrap(TextureWrap::Repeat);
    }
    addChild(line_);
    drawing_ = true;
    traceIndex_ = 0;
    line_->setPosition(lastTouch_);
    // Read once per line: the trace keeps to this point even if the first block moves on.
    origin_ = lessonBoard::firstBlockPoint();
}

void TutorialBattleSlashLayer::extendLine() {
    // One point per update: the single cut is drawn in 7 updates and the triple one in 13, after
    // which the line rests on its last point.
    if (!line_ || traceIndex_ >= trace_.size()) return;
    line_->setPosition(origin_ + trace_[traceIndex_++]);
}

void TutorialBattleSlashLayer::removeLine() {
    drawing_ = false;
    if (line_) std::exchange(line_, nullptr)->removeFromParent();
}

// ---- The arrow

std::vector<Point> TutorialBattleSlashLayer::arrowPath() const {
    std::vector<Point> path{lastTouch_};
    for (const Point& offset : trace_) path.push_back(origin_ + offset);
    return path;
}

void TutorialBattleSlashLayer::beginArrow() {
    removeArrow();
    Layer* battleLayer = battle().getBattleLayer();
    arrowTail_ = CCMotionStreak2::create(1, 30, 30, {255, 0, 0}, "view/BattleTutorial/asset/arrowTail.png");
    if (arrowTail_) battleLayer->addChild(arrowTail_, kArrowZ);
    arrowHead_ = Sprite::create("view/BattleTutorial/asset/arrowHead.png");
    if (arrowHead_) {
        arrowHead_->setScale(0.7f);
        arrowHead_->setColor({255, 80, 60});
        battleLayer->addChild(arrowHead_, kArrowZ);
    }
    arrowProgress_ = 0;
}

void TutorialBattleSlashLayer::advanceArrow() {
    if (!arrowHead_) return;
    // Built afresh each time because its first point is the latest touch, so the first leg follows
    // the finger.
    const std::vector<Point> path = arrowPath();
    arrowProgress_ += kArrowSpeed;
    // Walks the legs until the distance is used up. With 125 points to go over two legs of 110,
    // the first leaves 15, and the arrow stands 15/110 of the way along the second.
    float left = arrowProgress_;
    for (size_t leg = 1; leg < path.size(); ++leg) {
        const Point from = path[leg - 1], to = path[leg];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // A leg without length, as when the touch lies on the first trace point, is passed over
        // and never divided by.
        if (left <= length && length > 0) {
            const Point at = from + (to - from) * (left / length);
            arrowHead_->setPosition(at);
            if (arrowTail_) arrowTail_->setPosition(at);
            // The angle is negated for the sprite: a leg of {90.1067, 63.0934} rises at 35 degrees
            // and gives a rotation of -35.
            arrowHead_->setRotation(-std::atan2(to.y - from.y, to.x - from.x) * 180 / static_cast<float>(M_PI));
            return;
        }
        left -= length;
    }
    // At the end of the path it waits on the last point, and begins again.
    arrowHead_->setPosition(path.back());
    // Without the reset the tail would be drawn across the board when the arrow jumps back to the
    // touch.
    if (arrowTail_) {
        arrowTail_->setPosition(path.back());
        arrowTail_->reset();
    }
    arrowProgress_ = 0;
}

void TutorialBattleSlashLayer::removeArrow() {
    if (arrowHead_) std::exchange(arrowHead_, nullptr)->removeFromParent();
    if (arrowTail_) std::exchange(arrowTail_, nullptr)->removeFromParent();
}

// ---- The touch target

void TutorialBattleSlashLayer::showTouchTarget() {
    CCBManager::getInstance()->addLoader("CCLocalizedSprite", CCLocalizedSpriteLoader::loader());
    target_ = addMarker("view/BattleTutorial/Tutorial_TouchTarget.ccbi", "END", winSize().at(0.2f, 0.3f), kTargetZ);
    targetShown_ = true;
    if (target_) target_->playTimeline("IN");
}

// Plays the closing timeline and lets go of the marker without removing it here. Puzzle calls this
// at every update; with no target it only clears the flag.
void TutorialBattleSlashLayer::endTouchTarget() {
    if (target_) target_->playTimeline("END");
    target_ = nullptr;
    targetShown_ = false;
}
