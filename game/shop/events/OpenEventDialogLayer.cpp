/*
 * Shows the picture of a newly opened event in a one-button dialog and lets it spring up to full
 * size. Create checks the picture's path before building anything, Init fills the dialog, and
 * layOut places its parts for each orientation, restarting an opening movement that is still
 * running.
 */
#include "game/shop/events/OpenEventDialogLayer.h"

#include "game/data/files/ImageStore.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kNoEventImage[] = "stateless/Base/MenuBackground.png";
constexpr Size kDialogSize{608, 608};
constexpr Size kPictureSize{560, 400};
constexpr Size kPortraitBoard{610, 610};
constexpr Size kLandscapeBoard{610, 560};
constexpr float kLandscapeDrop = 25;
constexpr float kGrowTime = 0.666f;
constexpr int kGrowTag = 7301;

}  // namespace

OpenEventDialogLayer* OpenEventDialogLayer::Create(const MenuCallback& tapped, int eventId) {
    const std::string picture = ImageStore::getOpenEventImage(eventId);
    // This path means that there is no picture for the event, so no dialog is made.
    if (picture == kNoEventImage) return nullptr;
    auto* dialog = make<OpenEventDialogLayer>();
    return dialog->Init(tapped, picture) ? dialog : nullptr;
}

bool OpenEventDialogLayer::Init(const MenuCallback& tapped, const std::string& picturePath) {
    if (!DialogLayer::init(kDialogSize, CCLocalizedString("MASSAGE_EVENT_DIALOG_TITLE"), tapped,
                           ZQDialogType::OneButton)) {
        return false;
    }
    picture_ = Sprite::create(picturePath);
    if (!picture_) return false;
    picture_->setContentSize(kPictureSize);
    contentLayer->add(picture_, winCenter());
    if (messageLabel) messageLabel->setColor(color::Yellow);
    growPicture();
    return true;
}

void OpenEventDialogLayer::growPicture() {
    // Stopping a running one first keeps two scalings from working on the picture at once when
    // layOut restarts it.
    picture_->stopActionByTag(kGrowTag);
    picture_->setScale(0.5f);
    Action* grow = easeElasticOut(scaleTo(kGrowTime, 1));
    grow->setTag(kGrowTag);
    picture_->runAction(grow);
}

void OpenEventDialogLayer::layOut() {
    if (!picture_ || !board) return;
    const bool landscape = isWindowLandscape();
    const Size boardSize = landscape ? kLandscapeBoard : kPortraitBoard;
    const float drop = landscape ? kLandscapeDrop : 0;
    const Point centre = winCenter();
    // A board with running actions is still opening, so its movement starts again with the size
    // for the new orientation.
    const bool opening = board->isRunningActions();
    if (opening) {
        board->stopAllActions();
        actionShowing(board, boardSize);
    } else {
        ajustBoardSprite(board, boardSize);
    }
    board->setPosition(centre - Point(0, drop));
    picture_->setPosition(centre - Point(0, drop));
    // Halfway between the picture's top, half of its 400 above the centre, and the board's top:
    // 252.5 above the centre in portrait, and in landscape 240 less the drop of 25, so 215.
    const float middle = ((centre.y + 200) + (centre.y + boardSize.height / 2)) / 2;
    if (messageLabel) messageLabel->setPosition(centre.x, middle - drop);
    if (buttonMenu) buttonMenu->setPosition(centre.x, centre.y - boardSize.height / 2 + (landscape ? 45 - drop : 50));
    if (picture_->getActionByTag(kGrowTag)) {
        growPicture();
    } else {
        picture_->setScale(1);
        if (!landscape) picture_->setOpacity(255);
    }
}
