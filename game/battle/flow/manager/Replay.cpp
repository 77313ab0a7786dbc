// The battle manager's headlines, and the camera that follows the replay of a perfect stroke.

#include "game/battle/board/BlockBase.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/physics/Metres.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/manager/BattleLayers.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/script/layout/CCBManager.h"

using namespace engine;

namespace {

/// In sub-steps.
constexpr int kHeadlineCooldown = 5;
constexpr float kHeadlinePitch = 60;
/// From the top right corner to the newest headline.
constexpr Point kHeadlineInset{320, 100};

constexpr float kCameraTime = 0.5f;
/// The share of the way to the blade that the camera goes while several blocks are left.
constexpr float kCameraFollow = 0.05f;
constexpr float kLastBlockZoom = 0.2f;

// The effect removes itself when its animation ends. An effect that is not active after loading
// comes back as null, which createHeadlineEffect tests for.
SPlayer::CCBHandlerNode* playOnce(const std::string& file) {
    SPlayer::CCBHandlerNode* effect = SPlayer::CCBManager::sharedManager()->createNodeWithHandler(file);
    effect->isAutoRemoveOnFinish(true);
    return effect->active() ? effect : nullptr;
}

}  // namespace

// Shows a headline at once only when none is on screen and the cooldown has run out. Otherwise it
// joins the queue that updateHeadlines empties one at a time.
void BattleManager::AddHeadlineEffect(const std::string& file) {
    if (headlineCooldown_ == 0 && shownHeadlines_.empty()) return createHeadlineEffect(file);
    waitingHeadlines_.push_back(file);
}

void BattleManager::updateHeadlines() {
    // Counting down before the test lets the next headline out on the fifth call after the last
    // one: 5 becomes 4, 3, 2, 1 and then 0, which passes.
    if (headlineCooldown_ > 0) --headlineCooldown_;
    if (headlineCooldown_ > 0 || waitingHeadlines_.empty()) return;
    createHeadlineEffect(waitingHeadlines_.front());
    // The pop has to follow the call, which holds a reference to this very string. A file that
    // gave no effect is dropped too and not tried again.
    waitingHeadlines_.pop_front();
}

void BattleManager::createHeadlineEffect(const std::string& file) {
    SPlayer::CCBHandlerNode* headline = playOnce(file);
    if (!headline) return;
    // A headline keeps its callback's target alive, and the battle must not outlive its scene.
    headline->setAnimationCompletedCallback([manager = Weak(this)](Node* node) {
        if (manager) manager->RemoveHeadlineEffect(node);
    });
    board_->getBlockLayer()->addChild(headline);
    shownHeadlines_.push_back(headline);
    headlineCooldown_ = kHeadlineCooldown;
    updateHeadlineEffectPosition();
}

void BattleManager::RemoveHeadlineEffect(Node* node) {
    std::erase(shownHeadlines_, node);
    updateHeadlineEffectPosition();
}

void BattleManager::updateHeadlineEffectPosition() {
    // The list runs from oldest to newest. With three headlines the offsets are 120, 60 and 0, so
    // the newest sits at the inset and the older ones are pushed down.
    size_t newer = shownHeadlines_.size();
    for (Node* headline : shownHeadlines_) {
        headline->setPosition(winSize().at(1, 1) - kHeadlineInset - Point(0, kHeadlinePitch * --newer));
    }
}

// Runs at the end of a stroke. With blocks cut, the sensors start their replay, and without any
// they forget the stroke and the camera goes home.
void BattleManager::SetCameraEffect() {
    const size_t cut = GetBreakBlockCount();
    for (int index = 0; const auto& sensor : sensors_) {
        sensor->DestroySensor();
        if (cut > 0) {
            sensor->StartReplay(index);
        } else {
            sensor->forgetStroke();
        }
        ++index;
    }
    if (cut == 0) return ResetCameraEffect();
    // The camera follows the replay only if each block of the shot was cut. Without this flag
    // CameraEffectUpdate returns at once.
    if (cut == shotBlocks_.size()) allCut_ = true;
}

void BattleManager::CameraEffectUpdate() {
    if (!allCut_) return;
    const auto waiting = board_->CreateBreakWaitBlockList();
    // Stores the new count and compares it with the old one, so the camera moves only when a block
    // has gone. Counts of 3, 3, 2 move it twice. Restarting the actions in each sub-step would
    // keep the eased move from getting anywhere, and the title would be added again and again.
    if (std::exchange(watchedBlocks_, waiting.size()) == waiting.size()) return;

    if (waiting.empty()) {
        const Point place(winCenter().x, winSize().height - 200);
        battleLayer_->add(playOnce("view/BattleEffect/Titles/Perfect.ccbi"), place, battleZ::Perfect);
    } else if (waiting.size() == 1) {
        // The offset from the last block to the centre of the screen brings that block to the
        // middle.
        MoveCamera(winCenter() - toPoints(waiting.front()->GetPosition()), kLastBlockZoom, kCameraTime, kCameraTime);
    } else {
        MoveCamera((winCenter() - GetSensorPos()) * kCameraFollow, 0, kCameraTime, kCameraTime);
    }
}

void BattleManager::MoveCamera(Point target, float zoom, float scaleTime, float moveTime) {
    const auto move = [=](Node* layer, Point position, float scale) {
        // A move still under way would go on setting position and scale against the new one.
        layer->stopAllActions();
        layer->runAction(spawn(easeBackInOut(moveTo(moveTime, position)), scaleTo(scaleTime, scale)));
    };
    // The shift grows with the scale, as distances inside the layer do. At zoom 0.2 a target of
    // 100 becomes a shift of 120 at scale 1.2, and the layers behind get 120 * 0.1 = 12 at scale
    // 1.1.
    const Point shift = target * (1 + zoom);
    move(board_->getBlockLayer(), shift, 1 + zoom);
    // What lies further back moves less.
    for (Node* layer : {groundLayer_, enemyManager().getEnemyLayer()}) move(layer, shift * (zoom / 2), 1 + zoom / 2);
}

// Clearing the watched count along with the flag makes the next perfect stroke start its
// comparison from zero.
void BattleManager::ResetCameraEffect() {
    allCut_ = false;
    watchedBlocks_ = 0;
    MoveCamera({}, 0, kCameraTime, kCameraTime);
}
