#include "game/tutorial/lessons/TutorialGrimoirePowerupLayer.h"

#include <algorithm>

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/lessons/TutorialGrimoirePowerupDetailLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

using namespace engine;

namespace {

constexpr int kScriptZ = 999999;
constexpr int kFingerZ = 99999999;
constexpr int kDetailZ = 9000;
constexpr float kUpsideDown = 180;
/// Where the upside-down hand's anchor stands from its fingertip at the top of its stroke.
constexpr Point kAnchorFromTip{65, -23};
/// The grimoires that a new player starts with, one of which the lesson powers up.
constexpr int kStarterIds[] = {1, 5, 9};

bool isStarter(const GrimoireModel* grimoire) {
    return grimoire && std::ranges::count(kStarterIds, grimoire->getTargetId()) > 0;
}

}  // namespace

void TutorialGrimoirePowerupLayer::setTutorialLayer() {
    if (backButton) backButton->setEnabled(false);
    disableThumbnail();
    player_ = lesson::setUpPlayer(kScript);
    if (!player_->getParent()) {
        Node* host = MapScene::SearchMapScene(this);
        (host ? host : this)->addChild(player_, kScriptZ);
    }
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { scriptCallback(); }));
    lesson::resume(player_);
    grid_->setSortMenuEnable(false);
}

void TutorialGrimoirePowerupLayer::scriptCallback() {
    enableThumbnail();
}

void TutorialGrimoirePowerupLayer::disableThumbnail() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        tile->setGrayout(true);
        tile->setEnabled(false);
    }
}

void TutorialGrimoirePowerupLayer::enableThumbnail() {
    allowed_.clear();
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const int tag = tile->getTag();
        if (!tile->isVisible() || tag < 0 || tag >= std::ssize(records) || !isStarter(records[tag])) continue;
        tile->setGrayout(false);
        tile->setEnabled(true);
        allowed_.push_back(tag);
    }
    fingerPotisionReflesh();
}

void TutorialGrimoirePowerupLayer::lockAllButAllowed() {
    if (!grid_) return;
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const bool allowed = std::ranges::count(allowed_, tile->getTag()) > 0;
        tile->setGrayout(!allowed);
        tile->setEnabled(allowed);
    }
}

void TutorialGrimoirePowerupLayer::fingerPotisionReflesh() {
    for (const Weak<FingerPointerSprite>& finger : fingers_) {
        if (FingerPointerSprite* shown = finger) shown->removeFromParent();
    }
    fingers_.clear();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (!tile->isVisible() || std::ranges::count(allowed_, tile->getTag()) == 0) continue;
        // On the list, where the grid does not clip it. The first row of tiles stands right under the title, so a
        // hand above the tile would rest on the title row: turned upside down, it points up at the tile from below,
        // over its foot, and bobs up onto its middle.
        FingerPointerSprite* finger = FingerPointerSprite::create();
        finger->setRotation(kUpsideDown);
        finger->setPosition(convertToNodeSpace(tile->convertToWorldSpace(tile->getContentSize().center())) +
                            kAnchorFromTip);
        addChild(finger, kFingerZ);
        fingers_.push_back(finger);
    }
}

void TutorialGrimoirePowerupLayer::thumb_Swiped(int) {
    lockAllButAllowed();
    fingerPotisionReflesh();
}

void TutorialGrimoirePowerupLayer::setPortraitLayout() {
    setContentSize(winSize());
    GrimoirePowerupLayer::setPortraitLayout();
    if (allowed_.empty()) return;
    lockAllButAllowed();
    runAction(call(bind(this, &TutorialGrimoirePowerupLayer::fingerPotisionReflesh)));
}

void TutorialGrimoirePowerupLayer::setLandscapeLayout() {
    setContentSize(winSize());
    GrimoirePowerupLayer::setLandscapeLayout();
    if (allowed_.empty()) return;
    lockAllButAllowed();
    runAction(call(bind(this, &TutorialGrimoirePowerupLayer::fingerPotisionReflesh)));
}

void TutorialGrimoirePowerupLayer::showPowerupDetail(ThumbImageLayer* tile, GrimoireModel* base) {
    if (!tile || std::ranges::count(allowed_, tile->getTag()) == 0 || !getParent()) return;
    TutorialGrimoirePowerupDetailLayer* detail = TutorialGrimoirePowerupDetailLayer::create();
    if (!detail) return;
    openOver(detail, kDetailZ);
    detail->showGrimoireList(this, grid_->getBookModels(), base, tile);
}
