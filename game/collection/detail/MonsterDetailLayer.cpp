/*
 * Shows a grimoire full screen over another screen: picture, stars, facts and, for an owned one, a
 * favourite button. It opens with a single record or with a list to browse by arrow or drag, and
 * both ways end in `showDetail`. `picture_` must be set before that call, since the background
 * setup puts it on the sprite. A favourite change goes to the server first, and the model, the
 * button and the database follow only when it succeeds. The header and the tab menu are hidden
 * meanwhile and shown again on leaving.
 */
#include "game/collection/detail/MonsterDetailLayer.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/detail/GrimoireFactsPanel.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/photos/TextureUtil.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// The facts lie between the background and the stars, the menu above those, and an error dialog on
// top of them all.
constexpr int kBackgroundZ = -10;
constexpr int kBackgroundTag = 200;
constexpr int kStarsZ = 101;
/// The star layer's, whose top is the window's.
constexpr float kStarsHeight = 100;
constexpr int kMenuZ = 110;
constexpr int kErrorDialogZ = 1000;
constexpr int kTouchPriority = -127;

constexpr Size kFavoriteButtonSize{170, 90};
constexpr int kGoldRarity = 5;
constexpr int kPictureAttempts = 3;
constexpr float kPictureFadeSeconds = 2;
/// A drag of this length fades the picture out, and a longer one goes to the next record.
constexpr float kBrowseDistance = 180;

/// A damaged download is thrown away and fetched again.
Texture* loadPicture(int grimoireId) {
    // The cached file is deleted after the last failure too, so a later opening does not start
    // from the same bad file. Callers must expect null.
    for (int attempt = 0; attempt < kPictureAttempts; ++attempt) {
        if (Texture* texture = TextureUtil::getTexture(ImageStore::getGirlImage(grimoireId))) return texture;
        std::remove(ImageStore::getGrimoireCachePath(grimoireId).c_str());
    }
    return nullptr;
}

/// Changes the stored row itself, which knows more than the model does.
bool storeFavorite(const GrimoireModel& copy) {
    DaoHolderGrimoires* owned = DaoHolderGrimoires::create();
    return owned && owned->transaction([&] {
        // Stops at the first row that cannot be written and hands false to the transaction. If no
        // row has this number, the result is true and nothing is written.
        return std::ranges::all_of(owned->getHolderGrimoires({}, copy.getSeqNo()), [&](DtoHolderGrimoires* row) {
            row->convDto(&copy);
            return owned->replaceHolderGrimoire(row);
        });
    });
}

}  // namespace

MonsterDetailLayer* MonsterDetailLayer::openOverScreen(Node* screen) {
    Node* parent = screen->getParent();
    // The tag marks an open popup, so a second request, such as a double tap, gets null instead of
    // another layer. Callers must check for it.
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    MonsterDetailLayer* popup = create();
    popup->replaceLayer(screen);
    parent->addChild(popup, kZOrder, kTag);
    return popup;
}

void MonsterDetailLayer::initialize() {
    setHeadline("HlPicturebookGrimoire.png");
    // A start value until a record is shown, whose rarity then picks the background.
    setBackgroundCCBI(1);
    stars_ = addPinned(Node::create(), kStarsZ, fromTopLeft(0, -kStarsHeight));
    facts_ = add(GrimoireFactsPanel::create(), {0, 0});

    menu_ = add(Menu::create(), {0, 0}, kMenuZ);
    previousArrow_ = pin(addArrow(-1, bind(this, &MonsterDetailLayer::leftMenu_Tapped)), fromTopLeft(65, -400),
                         fromTopLeft(625, -400));
    nextArrow_ = pin(addArrow(1, bind(this, &MonsterDetailLayer::rightMenu_Tapped)), fromTopRight(-25, -400));
    enableTouch(kTouchPriority);
}

// `direction` is -1 for the left arrow and 1 for the right. It mirrors the picture and makes it
// sway outwards first.
MenuItem* MonsterDetailLayer::addArrow(float direction, MenuCallback tapped) {
    // Called once for each button state, because a node can have only one parent.
    const auto picture = [direction] {
        Sprite* arrow = Sprite::create("stateless/Button/Arrow.png");
        if (!arrow) return arrow;
        arrow->setFlipX(direction < 0);
        const auto sway = [](float distance) { return easeInOut(moveBy(0.279f, {distance, 0}), 2); };
        // The two moves cancel out, so the arrow does not drift however long it repeats.
        arrow->runAction(repeatForever(sequence(sway(10 * direction), sway(-10 * direction))));
        return arrow;
    };
    // The empty node is the disabled picture: disabling an arrow at the end of the list makes it
    // vanish.
    MenuItem* item = CCMenuItemSpriteWithTapSE::create(picture(), picture(), Node::create(), std::move(tapped));
    // Doubles the area that takes the touch, not the picture.
    item->setContentSize(item->getContentSize() * 2);
    // Stays hidden unless a list is opened, as a single record has no neighbours.
    item->setVisible(false);
    return menu_->add(item, {});
}

void MonsterDetailLayer::layOut() {
    facts_->layOut();
    // The file name depends on the orientation, so this loads the other background after a turn of
    // the device.
    setBackgroundCCBI(shown_ ? shown_->getRare() : 1);
}

void MonsterDetailLayer::setBackgroundCCBI(int rarity) {
    HeaderLayer::getInstance()->setVisible(false);
    TabMenuLayer::getInstance()->setVisible(false);

    const std::string file = format(
        byOrientation("view/MonsterDetail/MonsterDetailBG_%d_PL.ccbi", "view/MonsterDetail/MonsterDetailBG_%d_LS.ccbi"),
        std::max(rarity, 1));
    // Stores the new name and compares the old one in a single step. The same rarity in the same
    // orientation keeps the running background; otherwise it is replaced.
    if (std::exchange(backgroundFile_, file) != file) {
        if (background_) background_->removeFromParent();
        CCBManager::getInstance()->addLoader("MonsterDetailBG", CCBILayerLoader<CCBIMonsterDetailAnimation>::loader());
        background_ = CCBManager::getInstance()->readFile<CCBIMonsterDetailAnimation>(file);
        if (!background_) return;
        addChild(pin(background_, fromCenter()), kBackgroundZ, kBackgroundTag);
        if (auto* timelines = background_->getCCBAnimationManager()) {
            timelines->runAnimationsForSequenceNamed("Default Timeline");
        }
    }
    // Runs even when the background was kept, because the picture may have changed.
    if (!monster()) return;
    monster()->setVisible(picture_);
    if (!picture_) return;
    monster()->setTexture(picture_);
    // The visible part must follow the new picture's size, which may differ from that of the last
    // one.
    monster()->setTextureRect({{0, 0}, picture_->getContentSize()});
}

void MonsterDetailLayer::showBookDetail(BookComModel* model, bool canTouch) {
    closesOnTouch_ = canTouch;
    if (!model) return;
    picture_ = loadPicture(model->getTargetId());
    // Without a picture the record is not shown at all; the failure is reported with its id
    // instead.
    if (picture_) return showDetail(model);
    ErrorReport::ErrorReportWrapper::create()->sendErrorToServer(
        "MonsterDetailLayer::showBookDetail(BookComModel *model, bool _canTouch)", 0, "fail load image, id : %d",
        model->getTargetId());
}

void MonsterDetailLayer::showBookDetail(GrimoireModel* model, bool canTouch, bool showFavorite) {
    // Kept for the favourite button, which needs the sequence number and the current state. The
    // call with two arguments goes to the overload for `BookComModel`.
    ownedCopy_ = model;
    showBookDetail(model, canTouch);
    if (model && showFavorite) resetFavoriteImage(model->getIsFavorite());
}

void MonsterDetailLayer::showBookDetail(const RefVector<GrimoireModel>& models) {
    if (models.empty()) return;
    // A touch must not close the popup here, since its end also finishes a drag.
    closesOnTouch_ = false;
    browsed_ = models;
    browsedPictures_.clear();
    // Loads all pictures up front, so browsing does not wait. A failed one still takes its place
    // as null, which keeps the indices of both lists equal.
    for (const auto& model : models) browsedPictures_.emplace_back(loadPicture(model->getTargetId()));
    previousArrow_->setVisible(true);
    nextArrow_->setVisible(true);
    browseTo(0);
}

void MonsterDetailLayer::browseTo(int index) {
    // Lets callers pass the neighbouring index unchecked; beyond either end nothing happens.
    if (index < 0 || index >= std::ssize(browsed_)) return;
    index_ = index;
    picture_ = browsedPictures_[index];
    showDetail(browsed_[index]);
    previousArrow_->setEnabled(index > 0);
    nextArrow_->setEnabled(index + 1 < std::ssize(browsed_));
}

void MonsterDetailLayer::showDetail(BookComModel* model) {
    shown_ = model;
    facts_->showDetailLabels(model);
    showStars(model->getRare());
    setBackgroundCCBI(model->getRare());
    // Comes after the background setup, which may have replaced the background. Old actions are
    // stopped first, so that a fade still running cannot mix with the new one.
    if (!monster()) return;
    monster()->stopAllActions();
    monster()->setOpacity(0);
    monster()->runAction(fadeIn(kPictureFadeSeconds));
}

void MonsterDetailLayer::showStars(int rarity) {
    stars_->removeAllChildren();
    const bool gold = rarity >= kGoldRarity;
    const char* picture = gold ? "stateless/Grimoire/StarGold.png" : "stateless/Grimoire/StarSilver.png";
    // Gold rarities show a single star. A rarity of 3 shows three silver ones, at 250, 280 and
    // 310.
    for (int star = 0; star < (gold ? 1 : rarity); ++star)
        stars_->add(Sprite::create(picture), {250.f + 30 * star, 70});
}

bool MonsterDetailLayer::canBrowse(float drag) const {
    // A drag to the right leads to the previous record and one to the left to the next. No
    // movement counts as neither.
    return drag > 0 ? index_ > 0 : drag < 0 && index_ + 1 < std::ssize(browsed_);
}

void MonsterDetailLayer::onTouchMoved(const Touch& touch) {
    const float drag = touch.location.x - touch.startLocation.x;
    if (!canBrowse(drag) || !monster()) return;
    monster()->stopAllActions();
    monster()->setPositionX(drag);
    // Opacity falls in step with the distance: 90 of 180 gives 127, and from 180 on it is 0.
    monster()->setOpacity(static_cast<int>(255 * (1 - std::min(std::abs(drag), kBrowseDistance) / kBrowseDistance)));
}

void MonsterDetailLayer::onTouchEnded(const Touch& touch) {
    if (closesOnTouch_) return backButton_Tapped();

    const float drag = touch.location.x - touch.startLocation.x;
    // The drag must be longer than the limit; exactly 180 only snaps back.
    if (canBrowse(drag) && std::abs(drag) > kBrowseDistance) browseTo(index_ + (drag > 0 ? -1 : 1));
    // `browseTo` may have changed the index, so the check is made anew. A plain tap on a picture
    // in its place returns here and so does not cut short a fade-in.
    if (!monster() || (monster()->getPositionX() == 0 && !canBrowse(drag))) return;
    monster()->stopAllActions();
    monster()->setPositionX(0);
    monster()->setOpacity(255);
}

void MonsterDetailLayer::resetFavoriteImage(bool isFavorite) {
    if (favoriteButton_) favoriteButton_->removeFromParent();
    // The button shows what a tap will do, not the present state: a favourite gets the picture for
    // removing.
    favoriteButton_ = CCMenuItemSpriteWithTapSE::createLocalized(
        isFavorite ? "Button/RemoveFAV.png" : "Button/AddFAV.png", kFavoriteButtonSize,
        bind(this, &MonsterDetailLayer::favoriteMenu_Tapped));
    menu_->addChild(pin(favoriteButton_, fromTopRight(-85, -167.5f), fromTopRight(-85, -93.5f)));
}

void MonsterDetailLayer::favoriteMenu_Tapped() {
    // Stays up until an answer comes; both callbacks take it down, so a new way out must do so
    // too.
    LoadingLayer::showLoadingLayer();
    // Sends the opposite of the present state and leaves the model alone, so a failure needs no
    // undoing.
    NetworkManager::send(
        "grimoire/set_favorite",
        {{"SEQ", format("%d", ownedCopy_->getSeqNo())}, {"is_favorite", ownedCopy_->getIsFavorite() ? "0" : "1"}},
        bind(this, &MonsterDetailLayer::successSetFavorite), bind(this, &MonsterDetailLayer::failSetFavorite));
}

void MonsterDetailLayer::successSetFavorite(TransferDataModel* reply) {
    // A reply that reports an error is treated like a lost connection, with the same message.
    if (reply->getHeader() != ResultCode::Success) return failSetFavorite();
    LoadingLayer::hideLoadingLayer();
    ownedCopy_->setIsFavorite(!ownedCopy_->getIsFavorite());
    resetFavoriteImage(ownedCopy_->getIsFavorite());
    // The row is written before the listener is told, so a listener that reads the database comes
    // after the write.
    storeFavorite(*ownedCopy_);
    favoriteChanged_();
}

void MonsterDetailLayer::failSetFavorite() {
    LoadingLayer::hideLoadingLayer();
    showErrorDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

void MonsterDetailLayer::showErrorDialog(const std::string& text) {
    showModalMessage(text, {}, {.zOrder = kErrorDialogZ, .size = {600, 300}});
}

void MonsterDetailLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    // Before the screen below is uncovered, which may want the tab menu hidden again.
    TabMenuLayer::getInstance()->setVisible(true);
    closeScreen();
}

// Also runs when the popup goes away by other means than the back key. The listener is called
// last, when the header is already back.
void MonsterDetailLayer::onExit() {
    ZQCommonLayer::onExit();
    HeaderLayer::getInstance()->setVisible(true);
    ended_();
}
