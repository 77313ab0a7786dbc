/*
 * Shows a treasure picture with either one message or a row for each kind of grimoire received.
 * Both factories lead to one init, which sizes the board, builds the parts without positions and
 * leaves their placing to layOut. A row's tile carries an index into shown_, through which a tap
 * opens that record's detail over the running scene. The OK button and the back key can close the
 * dialog only after the button has faded in.
 */
#include "game/battle/flow/result/TresureDialog.h"

#include <map>

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/effects/AnimationManager.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kBoard[] = "stateless/Base/BlackWindow.png";
constexpr float kBoardWidth = 608;
constexpr float kMessageHeight = 520;
constexpr float kListHeight = 400, kRowHeight = 120;
constexpr int kPictureTag = 1000, kLabelTag = 1001;
constexpr int kPictureZ = 4, kLabelZ = 5, kThumbZ = 6;
constexpr int kMessagePriority = -129, kListPriority = -128;
// Length of the OK button's fade-in in seconds; the button takes no taps until it ends.
constexpr float kShowOkAfter = 1.2f;

/// Android's labels come out seven points smaller, so they ask for more.
float fontSize(float onAndroid, float elsewhere) {
    return targetPlatform() == Platform::Android ? onAndroid : elsewhere;
}

// From the board's top and bottom, and from the picture.
constexpr float kPictureBelowTop = 140, kOkAboveBottom = 75, kMessageBelowPicture = 130, kFirstRowBelowPicture = 140;
constexpr float kRowX = -250;

}  // namespace

TresureDialog* TresureDialog::createTresureBox(MenuCallback tapped, const std::string& text) {
    return make<TresureDialog>(std::move(tapped), text, RefVector<GrimoireModel>{}, false);
}

// The flag, not the list's length, picks the form: an empty list still gives the list form, 400
// high and without rows.
TresureDialog* TresureDialog::createTresureBox(MenuCallback tapped, const RefVector<GrimoireModel>& grimoires) {
    return make<TresureDialog>(std::move(tapped), std::string(), grimoires, true);
}

bool TresureDialog::init(MenuCallback tapped, const std::string& text, const RefVector<GrimoireModel>& grimoires,
                         bool listsGrimoires) {
    // One line stands for one kind, not one copy. Target ids 7, 7 and 9 make two lines, so the
    // board is 400 + 2 * 120 = 640 high.
    const size_t lines = listsGrimoires ? getGrimoireMsg(grimoires).size() : 0;
    const Size size{kBoardWidth,
                    listsGrimoires ? kListHeight + kRowHeight * static_cast<float>(lines) : kMessageHeight};
    initEmpty(size, kDimColor, listsGrimoires ? kListPriority : kMessagePriority);
    board = add(Sprite::create(kBoard), winCenter(), kBoardZ);
    ajustBoardSprite(board, size);
    // Creates okMenu_, which layOut and actionShowing use without a check, so it must run before
    // both.
    setTresureBox(std::move(tapped));
    if (listsGrimoires) {
        setIconSpriteWithMessageAndGrimoires(grimoires);
    } else {
        setIconSpriteWithMessage(text);
    }
    layOut();
    actionShowing(board, size);
    return true;
}

void TresureDialog::setTresureBox(MenuCallback tapped) {
    auto* ok = CCMenuItemSpriteWithTapSE::create("stateless/Button/OK.png", {160, 60}, std::move(tapped));
    ok->setTag(DialogButton::Ok);
    okMenu_ = addMenu({ok});
    okMenu_->setTouchPriority(kMenuPriority);
    buttonMenu = okMenu_;
}

void TresureDialog::setIconSpriteWithMessage(const std::string& text) {
    picture_ = contentLayer->add(Sprite::create(getLocaleImagePath("Map/Tresure.png")), {}, kPictureZ, kPictureTag);
    auto* label = LabelFactory::create(text, fontSize(43, 34), {kBoardWidth * 0.9f, fontSize(282, 216)},
                                       TextAlign::Center, VerticalAlign::Center);
    message_ = contentLayer->add(label, {}, kLabelZ, kLabelTag);
}

std::vector<std::pair<int, std::string>> TresureDialog::getGrimoireMsg(const RefVector<GrimoireModel>& grimoires) {
    // The map merges copies of a kind and sorts by id, so ids 9, 7, 7 come out as 7 with a count
    // of 2, then 9 with a count of 1, whatever order they arrived in.
    std::map<int, int> counts;
    for (const GrimoireModel* grimoire : grimoires) ++counts[grimoire->getTargetId()];
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& [kind, count] : counts) {
        const std::string name = LocalDBUtil::getGrimoireName(kind);
        lines.emplace_back(
            kind, count == 1 ? localizedFormat("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_GRIMOIRE", name)
                             : localizedFormat("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_GRIMOIRES", name, count));
    }
    return lines;
}

void TresureDialog::setIconSpriteWithMessageAndGrimoires(const RefVector<GrimoireModel>& grimoires) {
    picture_ = contentLayer->add(Sprite::create(getLocaleImagePath("Map/Tresure.png")), {}, kPictureZ, kPictureTag);
    DaoHolderGrimoires* owned = DaoHolderGrimoires::create();
    int index = 0;
    for (const auto& [kind, text] : getGrimoireMsg(grimoires)) {
        // Always found, because the kinds were taken from this same list; that is why getSeqNo()
        // below needs no null check. Further copies of the kind count in the text, but only the
        // first one can be opened.
        GrimoireModel* first = nullptr;
        for (GrimoireModel* grimoire : grimoires) {
            if (grimoire->getTargetId() == kind) {
                first = grimoire;
                break;
            }
        }
        // The copy as it is now owned; the reply's record when the table does not have it.
        GrimoireModel* record = first;
        if (owned) {
            const DaoHolderGrimoires::List rows = owned->getHolderGrimoires(kind, first->getSeqNo());
            if (!rows.empty()) record = rows.front()->convGrimoireModel();
        }
        // shown_ and rows_ grow together, and index is the position in both. Skipping an entry in
        // one would make a tap open the wrong record.
        shown_.push_back(record);
        rows_.push_back(contentLayer->add(getGrimoireNode(record, text, index), {}, kLabelZ));
        ++index;
    }
}

Node* TresureDialog::getGrimoireNode(GrimoireModel* record, const std::string& text, int index) {
    Node* row = Node::create();
    // At 110 high in steps of kRowHeight, rows stand 10 points apart. The label starts at 150 and
    // is (547.2 - 150) * 0.9, about 357 wide, so it ends inside the row.
    const Size size{kBoardWidth * 0.9f, 110};
    row->setContentSize(size);
    row->setAnchorPoint(anchor::Left);
    ThumbImageLayer* thumbnail = getThumbnail(record);
    // thumb_pressed looks this number up in shown_.
    thumbnail->setTag(index);
    row->add(thumbnail, {0, 0}, kThumbZ);
    auto* label = LabelFactory::create(text, fontSize(32, 25), {(size.width - 150) * 0.9f, 106}, TextAlign::Left,
                                       VerticalAlign::Center);
    label->setAnchorPoint(anchor::BottomLeft);
    row->add(label, {150, 0}, kLabelZ, kLabelTag);
    return row;
}

ThumbImageLayer* TresureDialog::getThumbnail(GrimoireModel* record) {
    ThumbImageLayer* tile = tiles::create(*record);
    tile->setTarget(bind(this, &TresureDialog::thumb_pressed), bind(this, &TresureDialog::thumb_longPressed));
    // Before the dialog, which swallows every touch.
    tile->setTouchPriority(kMenuPriority);
    return tile;
}

void TresureDialog::thumb_pressed(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    // One detail at a time: while one hangs on the running scene under this tag, further taps do
    // nothing.
    if (director().getRunningScene()->getChildByTag(kDetailTag)) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::create();
    detail->showBookDetail(static_cast<BookComModel*>(shown_[index]));
    // One below the dialog's own value, since a lower number is served first.
    detail->setTouchPriority(getTouchPriority() - 1);
    // Out of sight and reach until the detail closes.
    detail->replaceLayer(this);
    director().getRunningScene()->addChild(detail, 100000, kDetailTag);
}

// Places everything from the screen's centre and can be run again at any time. With a boardSize
// height of 640 the picture stands 180 above the centre, the rows at 40 above and 80 below, and OK
// 245 below. The picture and message are checked because the list form makes no message.
void TresureDialog::layOut() {
    if (!board) return;
    const Point centre = winCenter();
    board->setPosition(centre);
    const float height = boardSize.height;
    okMenu_->setPosition(centre + Point(0, -height / 2 + kOkAboveBottom));
    const Point picture = centre + Point(0, height / 2 - kPictureBelowTop);
    if (picture_) picture_->setPosition(picture);
    if (message_) message_->setPosition(picture + Point(0, -kMessageBelowPicture));
    for (size_t i = 0; i < rows_.size(); ++i) {
        // Rounding down keeps the rows' left edge on a whole point when the centre falls on a
        // fraction.
        rows_[i]->setPosition(
            {std::floor(centre.x + kRowX), picture.y - kFirstRowBelowPicture - kRowHeight * static_cast<float>(i)});
    }
}

void TresureDialog::actionShowing(Node* sprite, Size size) {
    DialogLayer::actionShowing(sprite, size);
    okMenu_->setVisible(false);
    okMenu_->setEnabled(false);
    okMenu_->setOpacity(0);
    // The fade runs on the menu, so its opacity must reach the button inside it.
    okMenu_->setCascadeOpacityEnabled(true);
    // The button and okReady_ are released in the same step, so a tap and the back key start to
    // work together.
    okMenu_->runAction(sequence(show(), fadeIn(kShowOkAfter), call(bind(this, [this] {
                                    okMenu_->setEnabled(true);
                                    okReady_ = true;
                                }))));
    if (picture_) {
        AudioManager::getInstance()->playSE("sounds/RankUpSE");
        AnimationManager::setFadeInMoveAnimation(picture_, 1, {0, 40});
    }
}

// An open detail gets the key first and this dialog stays. Without one, the key acts as in the
// base class once okReady_ is set; before that it closes nothing. Whenever the dialog stays, it is
// pushed to UserModel again.
void TresureDialog::onBackKeyClicked() {
    if (Node* detail = director().getRunningScene()->getChildByTag(kDetailTag)) {
        UserModel::getInstance()->pushDialog(this);
        if (auto* popup = dynamic_cast<MonsterDetailLayer*>(detail)) popup->keyBackClicked();
        return;
    }
    if (okReady_) {
        DialogLayer::onBackKeyClicked();
        return;
    }
    UserModel::getInstance()->pushDialog(this);
}
