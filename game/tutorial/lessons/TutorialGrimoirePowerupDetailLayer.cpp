/*
 * Leads the player through one powerup in two phases. While Choosing, the script's Call unlocks
 * the first visible, selectable tile of the base's colour, and the finger moves from there to
 * Action once something is selected. beforePowerup and endLevelup bracket the powerup through
 * poweringUp_; endLevelup then switches to Done, locks the page and lets the script go on, after
 * which scriptCallback replaces the scene. Layout changes restore locks and finger from phase_ and
 * allowedTag_.
 */
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/powerup/PowerupRules.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

using namespace engine;

namespace {

constexpr int kFingerOnTileZ = 9999999;
constexpr int kFingerOnActionZ = 99999999;
constexpr Point kFingerOnTile{-50, 50};

}  // namespace

void TutorialGrimoirePowerupDetailLayer::setTutorialLayer() {
    if (backButton) backButton->setEnabled(false);
    disableThumbnail();
    player_ = lesson::setUpPlayer(TutorialGrimoirePowerupLayer::kScript);
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { scriptCallback(); }));
    // Must be set before the script resumes: scriptCallback reads the phase to tell a request to
    // unlock from the signal to leave.
    phase_ = Phase::Choosing;
    lesson::resume(player_);
    grid_->setSortMenuEnable(false);
}

void TutorialGrimoirePowerupDetailLayer::scriptCallback() {
    if (phase_ == Phase::Choosing) return enableThumbnail();
    // Both Call and End lead here once the phase is Done, so the flag lets the scene be replaced a
    // single time.
    if (std::exchange(leaving_, true)) return;
    director().replaceScene(TutorialPremiumGachaScene::scene());
}

void TutorialGrimoirePowerupDetailLayer::disableThumbnail() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        tile->setGrayout(true);
        tile->setEnabled(false);
    }
}

void TutorialGrimoirePowerupDetailLayer::enableThumbnail() {
    // Cleared first, so that when no tile qualifies the tag stays -1, taps are refused and no tile
    // gets a finger.
    allowedTag_ = -1;
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const int tag = tile->getTag();
        // The tag is used as an index into records. With 3 records, tags 0 to 2 pass, while -1 and
        // 3 are skipped.
        if (!tile->isVisible() || tag < 0 || tag >= std::ssize(records)) continue;
        const GrimoireModel& grimoire = *records[tag];
        if (grimoire.getColorAttr() != base_->getColorAttr() || !isSelectable(grimoire)) continue;
        allowedTag_ = tag;
        tile->setGrayout(false);
        tile->setEnabled(true);
        break;
    }
    fingerPotisionReflesh();
}

void TutorialGrimoirePowerupDetailLayer::lockAllButAllowed() {
    if (!grid_) return;
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        // Once the phase is Done even the allowed tile falls through and is locked like the rest.
        if (tile->getTag() == allowedTag_ && phase_ == Phase::Choosing) continue;
        // A checked tile keeps its colour, so the chosen sacrifice stays visible although it no
        // longer takes taps.
        tile->setGrayout(!tile->isChecked());
        tile->setEnabled(false);
    }
}

void TutorialGrimoirePowerupDetailLayer::thumb_Tapped(int index) {
    if (phase_ != Phase::Choosing || index != allowedTag_) return;
    GrimoirePowerupDetailLayer::thumb_Tapped(index);
}

void TutorialGrimoirePowerupDetailLayer::reflectInfoData() {
    GrimoirePowerupDetailLayer::reflectInfoData();
    if (poweringUp_ && finished_ && !isSynthesising()) {
        // The figures have settled. Without a level-up no window follows, and the lesson goes on from here.
        runAction(call(bind(this, &TutorialGrimoirePowerupDetailLayer::checkLevelupShown)));
        return;
    }
    if (phase_ == Phase::Choosing && allowedTag_ >= 0) fingerPotisionReflesh();
}

void TutorialGrimoirePowerupDetailLayer::checkLevelupShown() {
    // The state is tested again because this runs as an action: a level-up window may have opened
    // since, or endLevelup may have cleared poweringUp_.
    if (poweringUp_ && finished_ && !isSynthesising() && !levelupWindow_) endLevelup();
}

void TutorialGrimoirePowerupDetailLayer::removeFinger() {
    if (FingerPointerSprite* shown = finger_) shown->removeFromParent();
    finger_ = nullptr;
}

void TutorialGrimoirePowerupDetailLayer::pointAt(Node* target, Point anchorPoint, Point place, int zOrder) {
    // Taking the old finger away first keeps at most one on the page, and a null target simply
    // leaves none.
    removeFinger();
    if (!target) return;
    // On the target itself, so that the finger follows it through every layout.
    FingerPointerSprite* finger = FingerPointerSprite::create();
    finger->setAnchorPoint(anchorPoint);
    finger->setPosition(place);
    target->addChild(finger, zOrder);
    finger_ = finger;
}

void TutorialGrimoirePowerupDetailLayer::fingerPotisionReflesh() {
    if (phase_ != Phase::Choosing || isSynthesising()) return removeFinger();
    // A selection outranks the tile: with one sacrifice chosen the finger goes to Action, and with
    // none it returns to the allowed tile.
    if (getSelectionCount() > 0 && actionButton_) {
        return pointAt(actionButton_, anchor::BottomLeft, {}, kFingerOnActionZ);
    }
    // The tag is -1 until the script's Call. Testing it first also keeps grid_ untouched when a
    // layout comes before the grid exists.
    ThumbImageLayer* tile = allowedTag_ >= 0 ? grid_->getThumbnailOf(allowedTag_) : nullptr;
    if (!tile || !tile->isVisible()) return removeFinger();
    pointAt(tile, anchor::Left, kFingerOnTile, kFingerOnTileZ);
}

void TutorialGrimoirePowerupDetailLayer::beforePowerup() {
    poweringUp_ = true;
    removeFinger();
}

void TutorialGrimoirePowerupDetailLayer::endLevelup() {
    // The end can be reached through checkLevelupShown as well as through the base's own call. The
    // first to arrive clears the flag and the others return here.
    if (!std::exchange(poweringUp_, false)) return;
    GrimoirePowerupDetailLayer::endLevelup();
    // Set before the script goes on, so that its next event leaves for the gacha instead of
    // unlocking a tile again.
    phase_ = Phase::Done;
    removeFinger();
    disableThumbnail();
    if (resetButton_) resetButton_->setEnabled(false);
    if (actionButton_) actionButton_->setEnabled(false);
    // Without a player, or with one that has already ended, no End event would come, so the lesson
    // moves on directly.
    if (!player_) return scriptCallback();
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { scriptCallback(); }));
    if (player_->hasEnded()) return scriptCallback();
    lesson::resume(player_);
}

void TutorialGrimoirePowerupDetailLayer::showInvalidDialog(const std::string& key) {
    removeFinger();
    GrimoirePowerupDetailLayer::showInvalidDialog(key);
}

void TutorialGrimoirePowerupDetailLayer::showInvalidDialog(int code) {
    removeFinger();
    GrimoirePowerupDetailLayer::showInvalidDialog(code);
}

void TutorialGrimoirePowerupDetailLayer::invalidDialog_ButtonTapped() {
    // The lesson has no way back: the same powerup is asked for again.
    if (sacrifices_.empty()) sacrifices_ = powerup::sacrificeString(grid_->getBookModels(), selection_);
    serverAccessForPowerup(sacrifices_);
}

void TutorialGrimoirePowerupDetailLayer::errorDialog_ButtonTapped() {
    // The level table failed, so the grid is not built yet and the list is still the one given.
    if (base_ && !grid_) showGrimoireList(list_, RefVector<GrimoireModel>(owned_), base_.get(), chosenTile_);
}

void TutorialGrimoirePowerupDetailLayer::setPortraitLayout() {
    setContentSize(winSize());
    GrimoirePowerupDetailLayer::setPortraitLayout();
    // Comes after the base layout, so that the lesson's locks have the last word on the tiles.
    lockAllButAllowed();
    fingerPotisionReflesh();
}

void TutorialGrimoirePowerupDetailLayer::setLandscapeLayout() {
    setContentSize(winSize());
    GrimoirePowerupDetailLayer::setLandscapeLayout();
    lockAllButAllowed();
    fingerPotisionReflesh();
}
