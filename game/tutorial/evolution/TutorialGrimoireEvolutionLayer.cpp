/*
 * Drives the evolution lesson by keeping the list of the base class and the script player in step.
 * The owned grimoires are fetched and stored first, then the base builds its list, a target is
 * picked by its serial and the tiles are locked while the script talks. The script's first call
 * opens the target's tile, a tap on it leads to the detail view, and the script's end closes the
 * screen. targetSerial_ and step_ carry the state between these steps; relock reads both to
 * restore the locks when the grid, the page or the orientation changes.
 */
#include "game/tutorial/evolution/TutorialGrimoireEvolutionLayer.h"

#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/SendRecvManager.h"
#include "game/home/shell/MapScene.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/evolution/TutorialGrimoireEvolutionDetailLayer.h"
#include "game/tutorial/lessons/LessonScript.h"

using namespace engine;

namespace {

// Must equal the number of tiles that the grid puts on a page, since changeThumbPage divides a
// list index by it to find the page.
constexpr int kTilesPerPage = 20;
constexpr int kDetailZ = 20;
constexpr int kFingerZ = 99999999;
constexpr Point kFingerOnTile{-70, 20};
constexpr float kFingerRotation = 20;
constexpr int kCanEvolve = static_cast<int>(EvolutionVerdict::Can);

}  // namespace

void TutorialGrimoireEvolutionLayer::initialize() {
    GrimoireEvolutionLayer::initialize();
    player_ = lesson::setUpPlayer(kScript);
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { pagingTappedEvolution(); }));
    // The lesson ends with its script, whichever screen shows then.
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { finishTutorial(); }));
}

// Rewinds the counter only: taps on the target are refused again until the script's next call,
// which then counts as the first.
void TutorialGrimoireEvolutionLayer::setCurrentTutoiralStatus(int flag) {
    if (flag == TutorialFlag::FirstGachaLesson) step_ = 0;
}

// ---- The owned grimoires

void TutorialGrimoireEvolutionLayer::showList() {
    SendRecvManager::request(this, "grimoire/gears", {}, bind(this, &TutorialGrimoireEvolutionLayer::successGetGears));
}

// A failed request is sent again at once, while a reply that cannot be stored, or is null, goes
// through the dialog, whose tap leads back to the same request. The base list is asked for only
// after the store has succeeded.
void TutorialGrimoireEvolutionLayer::successGetGears(int code, TransferDataModel* reply) {
    if (code != ResultCode::Success) return showList();
    if (!updateLocalGears(reply)) return showGachiErrorDialog(reply ? reply->getHeader() : ResultCode::Fatal);
    GrimoireEvolutionLayer::showList();
}

bool TutorialGrimoireEvolutionLayer::updateLocalGears(TransferDataModel* reply) {
    return reply && LocalDBUtil::updateLocalGears(reply);
}

void TutorialGrimoireEvolutionLayer::showGachiErrorDialog(int code) {
    LoadingLayer::hideLoadingLayer();
    // A reply whose grimoires could not be stored answered 0; the dialog says what went wrong.
    showModalError(code == ResultCode::Success ? ResultCode::Fatal : code,
                   bind(this, &TutorialGrimoireEvolutionLayer::failConnectonDialog_Tapped));
}

void TutorialGrimoireEvolutionLayer::failConnectonDialog_Tapped() {
    showList();
}

void TutorialGrimoireEvolutionLayer::successGetGrimoireList(TransferDataModel* reply) {
    GrimoireEvolutionLayer::successGetGrimoireList(reply);
    notifications().post(kListShownNotice);
    changeThumbPage();
}

// ---- The target

int TutorialGrimoireEvolutionLayer::targetIndex() const {
    // The index is looked up from the serial at each use, because a rebuilt list can hold the same
    // grimoire at another place.
    if (!grid_) return -1;
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    for (int index = 0; index < std::ssize(records); ++index) {
        if (records[index]->getSeqNo() == targetSerial_) return index;
    }
    return -1;
}

void TutorialGrimoireEvolutionLayer::changeThumbPage() {
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    int found = -1;
    for (int index = 0; index < std::ssize(records); ++index) {
        const GrimoireModel* grimoire = records[index];
        if (grimoire->getTargetId() != kTargetGrimoireId || grimoire->getEvolutionFlg() != kCanEvolve) continue;
        // A later list must offer a higher serial than the last target. Starting from -1,
        // candidates 12, 31 and 25 lead to 31; when the list is built again 31 itself is passed
        // over, and with nothing above it found stays -1 and the lesson finishes.
        if (grimoire->getSeqNo() <= targetSerial_) continue;
        if (found < 0 || grimoire->getSeqNo() > records[found]->getSeqNo()) found = index;
    }
    if (found < 0) return finishTutorial();
    targetSerial_ = records[found]->getSeqNo();
    // Index 43 gives 43 / 20 = 2, the third page, as pages count from 0.
    grid_->showThumbnail(found / kTilesPerPage);
    if (backButton) backButton->setEnabled(false);
    disableThumbnail();
    grid_->setSortMenuEnable(false);
    step_ = 0;
    lesson::resume(player_);
}

void TutorialGrimoireEvolutionLayer::pagingTappedEvolution() {
    // Only the first call opens the target. Later calls just raise the counter, which relock takes
    // as "already open".
    if (step_++ == 0) enableThumbnail();
}

void TutorialGrimoireEvolutionLayer::disableThumbnail() {
    if (!grid_) return;
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        tile->setGrayout(true);
        tile->setEnabled(false);
    }
}

void TutorialGrimoireEvolutionLayer::enableThumbnail() {
    // The old finger goes first, so repeated calls from relock never leave two. The new one is a
    // child of the tile and moves with it.
    removeFinger();
    ThumbImageLayer* tile = grid_ ? grid_->getThumbnailOf(targetIndex()) : nullptr;
    if (!tile || !tile->isVisible()) return;
    tile->setGrayout(false);
    tile->setEnabled(true);
    FingerPointerSprite* finger = FingerPointerSprite::create();
    finger->setAnchorPoint(anchor::BottomLeft);
    finger->setPosition(kFingerOnTile);
    finger->setRotation(kFingerRotation);
    tile->addChild(finger, kFingerZ);
    finger_ = finger;
}

void TutorialGrimoireEvolutionLayer::removeFinger() {
    if (FingerPointerSprite* shown = finger_) shown->removeFromParent();
    finger_ = nullptr;
}

void TutorialGrimoireEvolutionLayer::relock() {
    // Before a target is chosen there is nothing to guard, so layout changes during loading leave
    // the list alone.
    if (targetSerial_ < 0 || !grid_) return;
    if (backButton) backButton->setEnabled(false);
    grid_->setSortMenuEnable(false);
    disableThumbnail();
    // Past the first call the target stays open to the touch, on whatever page shows.
    if (step_ > 0 && !opening_) enableThumbnail();
}

void TutorialGrimoireEvolutionLayer::resetThumbPagingLayer() {
    GrimoireEvolutionLayer::resetThumbPagingLayer();
    // Takes the place of the grid's paging callback, so it has to mark the tiles itself before it
    // locks them.
    grid_->setPagingTarget(bind(this, [this](PageChange change) {
        markTiles(change);
        relock();
    }));
    relock();
}

void TutorialGrimoireEvolutionLayer::tapThumbnailcallback(int index) {
    // Checked here as well as on the tiles: there must be a target, the script must have called,
    // and the index must be the target's.
    if (targetSerial_ < 0 || step_ == 0 || index != targetIndex()) return;
    GrimoireEvolutionLayer::tapThumbnailcallback(index);
}

void TutorialGrimoireEvolutionLayer::showEvolutionDetail(const RefVector<GrimoireModel>& materials,
                                                         GrimoireModel* result) {
    if (!opening_) return;
    // The lesson pays for the evolution.
    opening_->setEvolutionPrice(0);
    removeFinger();
    openOver(TutorialGrimoireEvolutionDetailLayer::CreateWithGrimoiresData(this, opening_, result, materials),
             kDetailZ);
}

void TutorialGrimoireEvolutionLayer::finishTutorial() {
    // Reached from the script's end and from a list without a target; whichever comes first does
    // the work and the other returns here.
    if (std::exchange(finished_, true)) return;
    if (player_) {
        player_->removeWhenEnded = false;
        player_->removeFromParent();
    }
    // The list has no way back of its own in the lesson, so it closes with it.
    const Ref<TutorialGrimoireEvolutionLayer> self = this;
    if (getParent()) closeScreen();
    notifications().post(kFinishNotice);
}

void TutorialGrimoireEvolutionLayer::setPortraitLayout() {
    GrimoireEvolutionLayer::setPortraitLayout();
    relock();
}

void TutorialGrimoireEvolutionLayer::setLandscapeLayout() {
    GrimoireEvolutionLayer::setLandscapeLayout();
    relock();
}
