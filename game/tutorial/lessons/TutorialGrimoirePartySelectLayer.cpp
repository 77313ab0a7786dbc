/*
 * Narrows the member choice to the one tile tagged kLessonTile and then to Action. showList hooks
 * the script's Call event, lets the base show the grid, locks the other tiles and lets the script
 * run on. The first Call puts a finger on the tile, and a tap that checks the tile moves the
 * finger to Action. Once the base has closed this layer on the server's reply, the formation
 * screen beside it is told that the party was edited.
 */
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr int kFingerZ = 99999999;
constexpr int kFingerOnActionZ = 9999;
constexpr Point kFingerOnTile{-70, 20};
constexpr float kFingerTilt = 20;

}  // namespace

TutorialGrimoirePartySelectLayer::TutorialGrimoirePartySelectLayer(ScriptPlayer* player) : player_(player) {}

void TutorialGrimoirePartySelectLayer::showList(int partyCost) {
    if (player_) {
        // Registered before lesson::resume below, so that a Call raised as soon as the script runs
        // on is not missed.
        player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { pagingTappedEditParty(); }));
    }
    GrimoirePartySelectLayer::showList(partyCost);
    if (backButton) backButton->setEnabled(false);
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (tile->getTag() == kLessonTile) continue;
        tile->setGrayout(true);
        tile->setEnabled(false);
    }
    if (StringUtil::toInt(userModel->getTutorial_flg()) == TutorialFlag::FirstMapLesson) setTutoiralStatusEditParty();
    grid_->setSortMenuEnable(false);
    lesson::resume(player_);
}

void TutorialGrimoirePartySelectLayer::setTutoiralStatusEditParty() {
    step_ = 0;
    TutorialTabMenuLayer::getInstance()->setEnableAllTabMenu(false);
    actionButton_->setEnabled(false);
    resetButton_->setEnabled(false);
}

void TutorialGrimoirePartySelectLayer::pagingTappedEditParty() {
    // The counter goes up on every Call but just the first acts, so later Calls of the script do
    // not add a second finger.
    if (step_++ != 0) return;
    ThumbImageLayer* tile = grid_ ? grid_->getThumbnailOf(kLessonTile) : nullptr;
    if (!tile || !tile->isVisible()) return;
    FingerPointerSprite* finger = FingerPointerSprite::create();
    finger->setAnchorPoint(anchor::BottomLeft);
    finger->setPosition(kFingerOnTile);
    finger->setRotation(kFingerTilt);
    // As a child of the tile the finger takes its position in the tile's own coordinates and moves
    // with it.
    tile->addChild(finger, kFingerZ);
    finger_ = finger;
}

void TutorialGrimoirePartySelectLayer::thumb_Tapped(int index) {
    ThumbImageLayer* tapped = grid_->getThumbnailOf(index);
    if (!tapped || tapped->isGrayout() || index != kLessonTile) return;
    GrimoirePartySelectLayer::thumb_Tapped(index);
    // The base may turn the tap down; the check mark tells whether it took the tile.
    if (!tapped->isChecked()) return;
    // Chosen: the tile is done with, and Action is all that is left.
    tapped->setEnabled(false);
    actionButton_->setEnabled(true);
    resetButton_->setEnabled(false);
    // finger_ is weak, so it reads as null if the finger has already gone with its tile.
    if (FingerPointerSprite* shown = finger_) shown->removeFromParent();
    FingerPointerSprite* finger = FingerPointerSprite::create();
    finger->setAnchorPoint(anchor::BottomLeft);
    actionButton_->addChild(finger, kFingerOnActionZ);
    finger_ = finger;
}

void TutorialGrimoirePartySelectLayer::successSetParty(TransferDataModel* reply) {
    // The base call may take this layer off its parent and drop the last reference, yet
    // getParent() is read afterwards.
    const Ref<TutorialGrimoirePartySelectLayer> keep = this;
    TutorialGrimoirePartyFormationLayer* formation = nullptr;
    // Searched before the base call, because a closed layer has no parent left through which to
    // find its siblings.
    for (Node* sibling : getParent() ? getParent()->getChildren() : RefVector<Node>()) {
        if (auto* screen = dynamic_cast<TutorialGrimoirePartyFormationLayer*>(sibling)) formation = screen;
    }
    GrimoirePartySelectLayer::successSetParty(reply);
    // The base closes the choice only when the party has changed, on the server and here.
    if (getParent() || !formation) return;
    formation->setEditedPartyFormation(true);
}
