/*
 * Assembles one friend row from a frame, a rule, a tile, five labels and an optional menu, and
 * keeps them placed and tagged together. The factories run init first, which builds all but the
 * menu, and then add the buttons; each of the two steps ends in layOut, which reads every position
 * from placement. Setters write through to the labels and the text getters read back from them, so
 * the labels are the only store of the words. The tag is shared by the row, its buttons and its
 * tile, which lets a tap on any of them be traced to the entry.
 */
#include "game/social/cells/FriendCellLayer.h"

#include "game/collection/grids/Tiles.h"
#include "game/collection/records/BookComModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

// From its place to the frame's right edge.
constexpr Size kBarSize{480, 34};
// The rank is set flush right in this box: from its left edge at x 127 it ends at 277, inside the
// frame's edge at 305.
constexpr Size kRankBox{150, 30};
/// A name comes from other players: it keeps to one line of its 28 points, up to the rank, and shrinks to fit there.
constexpr float kNameSize = 28, kNameHeight = 34;
// Measured from the menu's own place: with the menu at x 235, the left button stands at 135.
constexpr float kSecondButtonX = -100;

enum Depth {
    kFrameZ = 10,
    kBarZ = 11,
    kMenuZ = 11,
    kThumbZ = 20,
    kNameZ = 30,
    kRankZ = 40,
    kInfo1Z = 50,
    kInfo2Z = 60,
    kKindZ = 70
};

LabelFactory* addLabel(Node* cell, float size, Point anchor, int zOrder, Size box = {},
                       TextAlign align = TextAlign::Left, VerticalAlign vertical = VerticalAlign::Top) {
    LabelFactory* label = LabelFactory::create(" ", size, box, align, vertical);
    label->setAnchorPoint(anchor);
    cell->addChild(label, zOrder);
    return label;
}

}  // namespace

FriendCellLayer* FriendCellLayer::createWithSingleButtonName(Button button) {
    FriendCellLayer* cell = create();
    cell->addButtons(nullptr, button);
    return cell;
}

FriendCellLayer* FriendCellLayer::createWithTwoButtonNames(Button first, Button second) {
    FriendCellLayer* cell = create();
    cell->addButtons(&first, second);
    return cell;
}

// The parts must all exist before layOut, which uses them unchecked. Only the menu may still be
// missing then, as the buttons come later or not at all.
bool FriendCellLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    frame = SpriteUtil::createScalableSprite(FrameType::ABlack, kFrameSize);
    addChild(frame, kFrameZ);
    bar = SpriteUtil::createScalableSprite(FrameType::ABorder, kBarSize);
    bar->setAnchorPoint({0, 0.5f});
    addChild(bar, kBarZ);

    thumb_ = ThumbImageLayer::create();
    addChild(thumb_, kThumbZ);
    name_ = addLabel(this, kNameSize, {0, 0.5f}, kNameZ, {}, TextAlign::Left, VerticalAlign::Center);
    rankLabel_ = addLabel(this, 24, {0, 0.5f}, kRankZ, kRankBox, TextAlign::Right);
    information1_ = addLabel(this, targetPlatform() == Platform::Android ? 27 : 20, {0, 0.5f}, kInfo1Z);
    information2_ = addLabel(this, 28, {0, 0.5f}, kInfo2Z);
    kind_ = addLabel(this, 20, {1, 0.5f}, kKindZ);
    layOut();
    return true;
}

// The usual button takes slot 1 even when it is alone, so getButton(0) is null in a row with one
// button. `first` is read only during this call.
void FriendCellLayer::addButtons(const Button* first, const Button& second) {
    menu = Menu::create();
    const auto make = [&](const Button& button, Point place, int index) {
        buttons_[index] = CCMenuItemSpriteWithTapSE::createLocalized(button.picture, button.size, button.tapped);
        menu->add(buttons_[index], place);
        // A tag set on the row before its buttons existed did not reach them, so they pick it up
        // here.
        buttons_[index]->setTag(getTag());
    };
    make(second, {0, 0}, 1);
    if (first) make(*first, {kSecondButtonX, 0}, 0);
    addChild(menu, first ? getZOrder() + 10 : kMenuZ);
    // init laid the row out without a menu; this second pass gives the menu its place.
    layOut();
}

// The pointer is kept raw, so the owner must hold the grimoire for as long as the row may hand it
// out. Null clears the pointer but leaves the tile showing what it did.
void FriendCellLayer::setGrimoireModel(const BookComModel* grimoire) {
    grimoire_ = grimoire;
    if (!grimoire) return;
    tiles::show(*thumb_, *grimoire);
    // The level shows even where the picture may not.
    tiles::showLevel(*thumb_, grimoire->getLevel(), grimoire->getMaxLevel());
    thumb_->setFooterLabelHidden(false);
}

// An empty text becomes a single space. The getters return the label's string as it stands, so a
// row without a text gives " " and not "": test for that when checking for no words.
void FriendCellLayer::setText(LabelFactory* label, const std::string& text) {
    label->setString(text.empty() ? " " : text);
}

void FriendCellLayer::setPlayerName(const std::string& text) {
    setText(name_, text);
}

std::string FriendCellLayer::getPlayerName() const {
    return name_->getString();
}

// The number is kept beside the label, because the label holds only the localized phrase.
void FriendCellLayer::setRank(int rank) {
    rank_ = rank;
    setText(rankLabel_, localizedFormat("WORD_PLAYER_RANK", rank));
}

void FriendCellLayer::setPlayerInfomation1(const std::string& text) {
    setText(information1_, text);
}

std::string FriendCellLayer::getPlayerInfomation1() const {
    return information1_->getString();
}

void FriendCellLayer::setPlayerInfomation2(const std::string& text) {
    setText(information2_, text);
}

std::string FriendCellLayer::getPlayerInfomation2() const {
    return information2_->getString();
}

void FriendCellLayer::setFriendKind(const std::string& text) {
    setText(kind_, text);
}

std::string FriendCellLayer::getFriendKind() const {
    return kind_->getString();
}

// Both checks matter: a slot stays null where the row has no such button, and the tile is null
// until init has made it.
void FriendCellLayer::setTag(int tag) {
    CCAndroidLayer::setTag(tag);
    for (CCMenuItemSpriteWithTapSE* button : buttons_) {
        if (button) button->setTag(tag);
    }
    if (thumb_) thumb_->setTag(tag);
}

void FriendCellLayer::setTarget(ThumbImageLayer::TouchCallback tapped, ThumbImageLayer::TouchCallback longPressed) {
    thumb_->setTarget(std::move(tapped), std::move(longPressed));
}

void FriendCellLayer::setParentScrollView(ScrollView* view) {
    thumb_->setParentScrollView(view);
}

// Can be run again at any time, as it sets absolute places and adds nothing. A subclass that
// changes placement has to call it for the change to show.
void FriendCellLayer::layOut() {
    thumb_->setPosition(placement.thumbnail);
    name_->setPosition(placement.name);
    // The name's width is the gap up to the rank: 127 - (-150) = 277 with the default places. It
    // follows when either of them is moved.
    name_->setDimensions({placement.rank.x - placement.name.x, kNameHeight});
    rankLabel_->setPosition(placement.rank);
    information1_->setPosition(placement.information1);
    information2_->setPosition(placement.information2);
    bar->setPosition(placement.bar);
    kind_->setPosition(placement.kind);
    if (menu) menu->setPosition(placement.menu);
}
