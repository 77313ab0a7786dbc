/*
 * Puts the picture, the floors' marks and the icons on one layer and keeps them in step with the
 * model. A refresh clears everything and asks the server for the friends; floors and icons are
 * placed when the reply or its failure comes in. From then on update decides on each frame which
 * marks show. A mark is known by its user object, the floor, so that a new one can replace it.
 * After a won battle openTreasureBox plays the opening, and jumpToNextScenario marks the floor
 * cleared and reveals what follows.
 */
#include "game/home/map/MapLayer.h"

#include "game/data/files/ImageStore.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/CCBigImage.h"
#include "game/home/map/FloorPicture.h"
#include "game/home/map/MapEffects.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/photos/CCAsyncSprite.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr Size kSizeWithoutPicture{1638.4f, 8192};

constexpr int kFloorZ = 100;
constexpr int kOpenedFloorZ = 110;
constexpr int kFriendZ = 110;
constexpr int kMyIconZ = 120;
constexpr int kFriendItemTag = 98989;

constexpr float kSmallestZoomWithLabels = 0.4f;
constexpr float kFocusSeconds = 0.5f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpHeight = 100;

constexpr char kNoPhoto[] = "MessageFacebookImage.png";
constexpr float kPhotoSide = 43;
constexpr float kPhotoMargin = 5;
constexpr Point kNextFriendOffset{-10, -10};

// The photo is only ever shrunk, and each side by its own factor: 86 by 43 becomes 43 by 43.
// Without a photo the bare frame is returned, without a frame null.
Sprite* createIcon(const std::string& frameFile, Sprite* photo) {
    Sprite* frame = Sprite::create(frameFile);
    if (!frame || !photo) return frame;
    const Size size = photo->getContentSize();
    photo->setScale(std::min(1.f, kPhotoSide / size.width), std::min(1.f, kPhotoSide / size.height));
    photo->setAnchorPoint(anchor::TopLeft);
    frame->add(photo, {kPhotoMargin, frame->getContentSize().height - kPhotoMargin});
    return frame;
}

}  // namespace

// ---- Building

bool MapLayer::init(MapLayerModel* model) {
    if (!CCAndroidLayer::init()) return false;
    reflesh(model);
    scheduleUpdate();
    return true;
}

void MapLayer::reflesh(MapLayerModel* model) {
    model_ = model;
    removeAllChildren();
    // The icon went with the other children; a pointer left here would be followed by
    // placeFloorsAndIcons.
    myIcon_ = nullptr;
    setStopChocoFlag(false);
    setMap();
    getExpansion();
}

void MapLayer::setMap() {
    picture_ = add(ImageStore::getMapTileImage(), {0, 0});
    setContentSize(picture_ ? picture_->getScaledSize() : kSizeWithoutPicture);
    if (!picture_) return;
    // Lies one step behind the tiles and is stretched to their size, so that a place whose tile is
    // not loaded shows a coarse view.
    Sprite* coarse = add(Sprite::create(ImageStore::getMapLowImage()), {0, 0}, picture_->getZOrder() - 1);
    if (!coarse) return;
    coarse->setAnchorPoint(anchor::BottomLeft);
    coarse->setScale(getContentSize().width / coarse->getContentSize().width,
                     getContentSize().height / coarse->getContentSize().height);
}

void MapLayer::stopMapTileLoading() {
    if (picture_) picture_->stopTilesLoadingThread();
}

void MapLayer::getExpansion() {
    const UserModel* user = UserModel::getInstance();
    Dictionary parameters{{"user_id", user->getGameUserId()}, {"sns", std::to_string(user->getSns())}};
    if (user->getSns() != Sns::Guest) {
        parameters.set("sns_id", user->getSnsId());
        parameters.set("access_token", user->getSnsAccessToken());
    }
    NetworkManager::send("map/expansion", std::move(parameters), bind(this, &MapLayer::successGetExpansion),
                         bind(this, &MapLayer::failGetExpansion));
}

void MapLayer::successGetExpansion(TransferDataModel* reply) {
    // The reply can come after the layer has left the home scene; it is then dropped.
    if (!getMapScene()) return;
    if (reply->succeeded()) {
        model_->setExpansion(reply);
    } else {
        showModalError(reply->getHeader(), {}, onHomeScene(MapScene::kMessageZ));
    }
    placeFloorsAndIcons();
}

void MapLayer::failGetExpansion() {
    if (!getMapScene()) return;
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), {}, onHomeScene(MapScene::kMessageZ));
    placeFloorsAndIcons();
}

MapScene* MapLayer::getMapScene() const {
    return findAncestor<MapScene>();
}

modal::Options MapLayer::onHomeScene(int zOrder, Size size) const {
    return {.parent = getMapScene(), .zOrder = zOrder, .size = size};
}

/// A reveal, or the reply to an earlier request, may have placed some already: those are replaced.
void MapLayer::placeFloorsAndIcons() {
    while (Node* icon = getChildByTag(kFriendTag)) icon->removeFromParent();
    if (myIcon_) myIcon_->removeFromParent();
    // Must come before setMyIcon: addFloorButton takes the floor size from which iconOffset places
    // the player's icon.
    setDungeon();
    setMyIcon();
}

void MapLayer::setDungeon() {
    // A non-zero flag keeps floors and friends off the map; the player's icon is still placed.
    if (Value(UserModel::getInstance()->getTutorial_flg()).asInt() != 0) return;
    for (const auto& [id, dungeon] : model_->getDungeonList()) setFloor(*dungeon);
}

void MapLayer::setFloor(const DungeonModel& dungeon) {
    for (const auto& [key, floor] : dungeon.getFloors()) {
        // A hidden floor leaves no mark unless it is an uncleared last floor, which shows a closed
        // fort. The fort carries the floor too, so addFloorButton removes it once the floor opens.
        if (!addFloorButton(floor, kFloorZ) && floor->getIsLastFloor() && !floor->getIsCleared()) {
            Sprite* fort = add(FloorPicture::createClosedFort(*floor), floor->getPoint(), kFloorZ, kClosedFortTag);
            if (fort) fort->setUserObject(floor);
        }
        setFriendIcons(floor);
    }
}

/// In place of whatever stood for the floor. Null for a floor that is hidden.
FloorButton* MapLayer::addFloorButton(DungeonFloorModel* floor, int zOrder) {
    if (Node* former = findFloorMark(*floor)) former->removeFromParent();
    FloorPicture* picture = FloorPicture::getFloorImage(*floor);
    if (!picture) return nullptr;
    floorSize_ = picture->getContentSize();
    auto* button = make<FloorButton>(floor, picture, bind(this, &MapLayer::onFloorTouchUp));
    // setEnableIcons reaches only the marks that exist when it is called, so a new button takes
    // over the state it left.
    button->setEnabled(iconsEnabled_);
    button->setVisible(iconsVisible_);
    return add(button, floor->getPoint(), zOrder, kFloorTag);
}

/// The floor's button or its closed fort.
Node* MapLayer::findFloorMark(const DungeonFloorModel& floor) const {
    // Friend menus do not match, as the floor is on their item and not on the menu itself.
    for (Node* child : getChildren()) {
        if (child->getUserObject() == &floor) return child;
    }
    return nullptr;
}

/// From a floor to the first friend's icon; the player's stands as far on the other side.
Point MapLayer::iconOffset() const {
    // A picture 160 wide puts the first friend 100 to the right of the floor and the player 100 to
    // the left.
    return {floorSize_.width - 60, 0};
}

void MapLayer::setFriendIcons(DungeonFloorModel* floor) {
    Point position = floor->getPoint() + iconOffset();
    for (const std::string& snsId : floor->getFriendIdList()) {
        const std::string& url = floor->getFloorFriendModel(snsId)->pictureUrl;
        Sprite* icon =
            createIcon("stateless/Map/mif02.png", CCAsyncSprite::createWithImagePathCache(url, kNoPhoto, snsId));
        auto* item = CCMenuItemSpriteWithTapSE::create(icon, nullptr, bind(this, &MapLayer::onFriendIconTapped));
        item->setTag(kFriendItemTag);
        item->setUserObject(floor);

        Menu* menu = add(Menu::create(item), position, kFriendZ, kFriendTag);
        menu->setTouchPriority(FloorButton::kPriority);
        menu->setEnabled(iconsEnabled_);
        menu->setVisible(iconsVisible_);
        position += kNextFriendOffset;
    }
}

void MapLayer::setMyIcon() {
    Sprite* photo = CCAsyncSprite::createWithImagePath(model_->getMyImagePath(), kNoPhoto);
    myIcon_ = add(createIcon("stateless/Map/mif01.png", photo), model_->getMyPoint() - iconOffset(), kMyIconZ);
}

// ---- The view

void MapLayer::focusOnMyIcon(bool animated) {
    auto* view = findAncestor<ScrollView>();
    if (!view) return;
    // Brings the player's point to the middle of the window, as far as clamping allows: centre
    // (160, 240), point (500, 1000) and scale 0.5 give (-90, -260) before it.
    const Point offset = view->clampOffset(winCenter() - model_->getMyPoint() * getScale());
    animated ? view->setContentOffsetInDuration(offset, kFocusSeconds) : view->setContentOffset(offset);
}

void MapLayer::stopFocusOnMyIcon() {
    if (auto* view = findAncestor<ScrollView>()) view->stopAllActions();
}

void MapLayer::update(float) {
    const auto* view = findAncestor<ScrollView>();
    if (!view) return;
    for (Node* child : getChildren()) {
        if (child->getTag() == kClosedFortTag) child->setVisible(view->isNodeVisible(child));
        if (child->getTag() != kFloorTag) continue;
        auto* button = static_cast<FloorButton*>(child);
        // Set anew on each frame, so a visibility given to a button elsewhere does not last. A
        // waiting button stays hidden until its opening has played.
        button->setVisible(iconsVisible_ && !button->isWaiting() && view->isNodeVisible(button));
        button->getPicture()->setLabelsVisible(getScale() >= kSmallestZoomWithLabels);
    }
}

void MapLayer::setEnableIcons(bool enable, bool withVisibility) {
    iconsEnabled_ = enable;
    if (withVisibility) iconsVisible_ = enable;
    for (Node* child : getChildren()) {
        if (!LayerUtill::setEnableControl(child, enable)) LayerUtill::setModal(child, enable);
        if (child->getTag() == kFriendTag) child->setVisible(iconsVisible_);
    }
    // Shows the change at once instead of on the next frame.
    update(0);
    // Despite its name this tells whether taps count: onFriendIconTapped ignores them while it is
    // false.
    isFloorTapped_ = enable;
}

void MapLayer::onFriendIconTapped(Node* item) {
    MapScene* home = getMapScene();
    if (isFloorTapped_ && home) home->showFriendDialog(item->getUserObject<DungeonFloorModel>());
}

// ---- After a won battle

void MapLayer::openTreasureBox(int scenarioId, int branch) {
    DungeonFloorModel* floor = model_->getFloorModelFromScenarioId(scenarioId, branch);
    if (!floor || !floor->getIsLastFloor() || floor->getIsCleared()) return;
    // A closed fort is a sprite and not a button, so a floor still out of reach does not open.
    if (!dynamic_cast<FloorButton*>(findFloorMark(*floor))) return;

    // A picture shows the floor as it is when it is made, so this one has to be made before the
    // flag is set, and the next one and the button while it is set.
    FloorPicture* guarded = FloorPicture::getFloorImage(*floor);
    floor->setIsCleared(true);
    FloorPicture* cleared = FloorPicture::getFloorImage(*floor);
    FloorButton* button = addFloorButton(floor, kOpenedFloorZ);
    floor->setIsCleared(false);  // The home scene marks the floor once it has revealed what follows.
    if (!guarded || !cleared || !button) return;

    add(MapEffects::createOpening(guarded, cleared), floor->getPoint(), kFloorZ);
    button->wait(MapEffects::kOpeningSeconds);
}

void MapLayer::jumpToNextScenario(int scenarioId, int branch) {
    const bool onMainPath = branch < 1;
    DungeonFloorModel* preceding = model_->getFloorModelFromScenarioId(scenarioId, onMainPath ? 0 : branch - 1);
    // Must precede the picture below, since isRevealed looks at the floor before. Scenario 5 with
    // branch 0 clears 5-0 and reveals 6-0; with branch 2 it clears 5-1 and reveals 5-2.
    if (preceding) preceding->setIsCleared(true);
    DungeonFloorModel* floor = model_->getFloorModelFromScenarioId(scenarioId + (onMainPath ? 1 : 0), branch);
    if (!floor) return;
    if (preceding && preceding->getBranch() == 0) model_->setCurrentScenarioId(scenarioId);

    // The effect needs a picture of its own, as addFloorButton makes another for the button.
    FloorPicture* copy = FloorPicture::getFloorImage(*floor);
    if (!copy) return;
    Callback<> then;
    if (onMainPath) then = bind(this, [this, scenarioId] { jumpToNextAnimation(scenarioId); });
    add(MapEffects::createReveal(copy, then), floor->getPoint(), kFloorZ);
    addFloorButton(floor, kFloorZ);
}

void MapLayer::jumpToNextAnimation(int scenarioId) {
    // The new point comes first: both the jump and the focus read it from the model.
    model_->setMyPoint(model_->getPointFromScenarioId(scenarioId + 1));
    if (myIcon_) {
        myIcon_->setVisible(true);
        myIcon_->runAction(jumpTo(kJumpSeconds, model_->getMyPoint() - iconOffset(), kJumpHeight, 1));
    }
    focusOnMyIcon(true);
}
