/*
 * Runs the lesson as a small state machine shared by the touches and the frame update. Touch
 * positions move the step from the hold through the approach to the cut, and lifting the finger
 * early starts over. Each update either advances the demonstration or, once the step is done or
 * the layout has finished, clears the backdrop and pops the scene.
 */
#include "game/battle/board/legacy/TutorialBlockScene.h"

#include "game/battle/flow/BattleManager.h"
#include "game/tutorial/battle/LessonLayoutNodes.h"
#include "game/ui/graphics/CCMotionStreak2.h"

using namespace engine;

namespace {

constexpr int kFramesPerSegment = 10;
// Three segments of 10 frames draw the stroke, and the other 30 frames leave it standing before
// the next round.
constexpr int kFramesPerRound = 60;
constexpr int kHeldBackdropOpacity = 128;

constexpr float kHoldReach = 100;
constexpr float kApproachReach = 80;
// Less than the cut, which is about 267 long from corner 1 to corner 2, so the finger need not
// reach the end.
constexpr float kCutLength = 210;

}  // namespace

MenuCallback TutorialBlockCCBLayer::onResolveCCBCCMenuItemSelector(const std::string& name) {
    if (name == "OnTapClose:") return bind(this, &TutorialBlockCCBLayer::finish);
    if (name == "OnTapContinue:") return bind(this, &Node::resumeSchedulerAndActions);
    return {};
}

Callback<> TutorialBlockCCBLayer::onResolveTimelineCallback(const std::string& name) {
    if (name == "PauseAnimation:") return bind(this, &Node::pauseSchedulerAndActions);
    if (name == "CloseScene:") return bind(this, &TutorialBlockCCBLayer::finish);
    return {};
}

Scene* TutorialBlockScene::scene() {
    return Scene::createWith(make<TutorialBlockScene>());
}

std::array<Point, 4> TutorialBlockScene::strokePoints() {
    const Point middle = winCenter();
    return {middle + Point(-220, -200), middle + Point(-130, -30), middle + Point(130, 30), middle + Point(220, 200)};
}

bool TutorialBlockScene::init() {
    BaseInit();
    holdPoint_ = add(Sprite::create("view/BattleTutorial/asset/holdPoint.png"), strokePoints().front());
    ribbon_ = CCMotionStreak2::create(999, 15, 15, color::White, "battle/texture/line2_ptrn1_light.png");
    LoaderLibrary lessonNodes;
    lessonLayout::addLessonNodes(lessonNodes);
    guide_ = OverlayAnimation::read<TutorialBlockCCBLayer>("view/BattleTutorial/TutorialBlock.ccbi", "TutorialLayer",
                                                           lessonNodes);
    addChild(ribbon_);
    addChild(guide_);
    enableTouch(0);
    scheduleUpdate();
    return true;
}

void TutorialBlockScene::update(float) {
    // If a node could not be created, the scene closes on its first update instead of waiting for
    // a lesson that cannot run.
    const bool complete = guide_ && holdPoint_ && ribbon_;
    if (complete && step_ != Step::Done && !guide_->isFinished()) return drawRibbon();
    unscheduleUpdate();
    // The backdrop is still up after a traced stroke, since lifting the finger in the last step no
    // longer hides it.
    battle().setBBGVisibleAndOpacity(false, 0);
    director().popScene();
}

void TutorialBlockScene::drawRibbon() {
    const auto points = strokePoints();
    const size_t segment = frame_ / kFramesPerSegment;
    if (frame_ == 0) ribbon_->reset();
    if (segment + 1 < points.size()) {
        const float share = static_cast<float>(frame_ % kFramesPerSegment + 1) / kFramesPerSegment;
        ribbon_->setPosition(points[segment] + (points[segment + 1] - points[segment]) * share);
    }
    holdPoint_->setPosition(points.front());
    frame_ = (frame_ + 1) % kFramesPerRound;
}

bool TutorialBlockScene::onTouchBegan(const Touch& touch) {
    follow(touch.location);
    return true;
}

void TutorialBlockScene::onTouchEnded(const Touch&) {
    if (step_ != Step::Done) setHeld(false);
}

void TutorialBlockScene::follow(Point finger) {
    const auto points = strokePoints();
    const Point cut = points[2] - points[1];
    const Point way = finger - points[1];
    // The first two corners are about 192 apart and the two reaches add up to 180, so one touch
    // position cannot pass both tests.
    if (step_ == Step::Hold && finger.distance(points[0]) <= kHoldReach) setHeld(true);
    if (step_ == Step::Approach && way.length() <= kApproachReach) step_ = Step::Cut;
    // The projection onto the cut counts only progress along it, not how far the finger strays
    // sideways.
    if (step_ == Step::Cut && way.dot(cut) / cut.length() > kCutLength) step_ = Step::Done;
}

void TutorialBlockScene::setHeld(bool held) {
    step_ = held ? Step::Approach : Step::Hold;
    if (holdPoint_) holdPoint_->setVisible(!held);
    battle().setBBGVisibleAndOpacity(held, held ? kHeldBackdropOpacity : 0);
    ResetScreenShot();
}
