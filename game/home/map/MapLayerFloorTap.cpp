// From a tap on a floor to the helper choice, or to the reason why the player cannot go.

#include "game/collection/swords/SwordListLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/script/story/StoryUtil.h"
#include "game/social/helpers/SelectHelperLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr Size kChoiceSize{600, 500};

}  // namespace

// A tap passes through two phases here: `tappedFloor_` is set while the request runs, and after
// that `helperRefusal_` counts as long as its dialog still has a parent. The weak reference alone
// would not do, as a dialog taken off the screen may still be alive.
bool MapLayer::isOpenHelper() const {
    return tappedFloor_ || (helperRefusal_ && helperRefusal_->getParent());
}

void MapLayer::onFloorTouchUp(Node* item) {
    const MapScene* home = getMapScene();
    // `tappedFloor_` doubles as the lock: a second tap during a request is dropped, so a reply can
    // only belong to the floor that is held.
    if (!isFloorTapped_ || isFriendOpend_ || tappedFloor_ || !home || home->isEventLayerOpen()) return;
    // The button carries its floor as user object. The `Ref` keeps that floor alive even if the
    // model is rebuilt before the reply comes.
    tappedFloor_ = item->getUserObject<DungeonFloorModel>();
    // The battle is noted at the tap, before the server has answered, and as one outside the event
    // dungeons.
    model_->setBattle({tappedFloor_->getScenarioID(), tappedFloor_->getBranch(), false});

    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    request->setTarget(bind(this, &MapLayer::successGetHelper), bind(this, &MapLayer::failGetHelper),
                       bind(this, &MapLayer::invalidAccessToken));
    request->asyncConnection("map/helper", {{"dungeon_id", std::to_string(tappedFloor_->getDungeonId())}});
}

/// Answers the floor that was tapped; null when the home scene has gone meanwhile.
Ref<DungeonFloorModel> MapLayer::endHelperRequest() {
    LoadingLayer::hideLoadingLayer();
    // Emptying the field here, before any outcome is shown, lets floors be tapped again and leaves
    // `isOpenHelper` to the refusal dialog alone.
    const Ref<DungeonFloorModel> floor = std::exchange(tappedFloor_, nullptr);
    return getMapScene() ? floor : nullptr;
}

void MapLayer::successGetHelper(TransferDataModel* reply) {
    const Ref<DungeonFloorModel> floor = endHelperRequest();
    if (!floor) return;
    // The two full-storage codes get dialogs that offer a remedy; every other refusal gets the
    // general error message.
    switch (reply->getHeader()) {
        case ResultCode::Success:
            StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());
            getMapScene()->openScreen(
                SelectHelperLayer::create(floor, reply, floor->getFieldId(), floor->getDugeonModel()->getDungeonName()),
                MapScene::kHelperChoiceZ);
            break;
        case ResultCode::BookshelfFull: return showBoxFull();
        case ResultCode::TooManySwords: return showTooManySwords();
        default: helperRefusal_ = showModalError(reply->getHeader(), {}, onHomeScene(MapScene::kMessageZ));
    }
}

void MapLayer::failGetHelper() {
    // The overlay is hidden and the tap released even when the home scene has gone; only the
    // message is left out then.
    if (!endHelperRequest()) return;
    helperRefusal_ =
        showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), {}, onHomeScene(MapScene::kMessageZ));
}

void MapLayer::invalidAccessToken() {
    if (!endHelperRequest()) return;
    helperRefusal_ = showModalMessage(CCLocalizedString("MESSAGE_INVALID_ACCESSTOKEN"),
                                      bind(this, &MapLayer::returnTitle), onHomeScene(MapScene::kMessageZ));
}

void MapLayer::showBoxFull() {
    // The scene is looked up when the button is pressed, not when the dialog opens, since it may
    // have gone in between.
    const auto chosen = [this](int button) {
        if (MapScene* home = getMapScene()) home->openBookshelfRemedy(button, this);
    };
    helperRefusal_ =
        modal::showBookshelfFull(this, bind(this, chosen), onHomeScene(MapScene::kMenuDialogZ, kChoiceSize));
}

void MapLayer::showTooManySwords() {
    const auto chosen = [this](int button) {
        MapScene* home = getMapScene();
        // Only the second button leads to the sword list; with any other, nothing happens here.
        if (home && button == DialogButton::Second) home->openScreen(SwordListLayer::create());
    };
    helperRefusal_ =
        modal::showTooManySwords(this, bind(this, chosen), onHomeScene(MapScene::kMenuDialogZ, kChoiceSize));
}
