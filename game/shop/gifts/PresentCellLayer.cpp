/*
 * Builds one row: a frame, a button and a note come with the constructor, and setPresentModel then
 * hangs the gift's own picture, frame and footer on it. Those nodes come from the gift, so the row
 * takes them off again when its gift changes. The index given to setTag reaches the button, from
 * which a tap handler can tell the row.
 */
#include "game/shop/gifts/PresentCellLayer.h"

#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

enum Depth { kFrameZ = 0, kButtonZ = 1, kImageZ = 10, kPictureFrameZ = 20, kFooterZ = 30, kNoteZ = 40 };

constexpr Point kPicturePosition{-220, 0};
constexpr Point kNotePosition{60, 10};
constexpr Point kButtonPosition{210, -55};
constexpr Size kNoteBox{400, 130};

}  // namespace

PresentCellLayer::PresentCellLayer(const MenuCallback& tapped, const std::string& picture, Size buttonSize) {
    add(SpriteUtil::createScalableSprite(FrameType::ABlack, kFrameSize), {0, 0}, kFrameZ);
    button_ = CCMenuItemSpriteWithTapSE::createLocalized(picture, buttonSize, tapped);
    menu_ = add(Menu::create(button_), kButtonPosition, kButtonZ);
    note_ = add(LabelFactory::create("", 24, kNoteBox, TextAlign::Left, VerticalAlign::Top), kNotePosition, kNoteZ);
}

// Null just empties the row. The note is not touched here; it is set apart with setNote.
void PresentCellLayer::setPresentModel(PresentModel* gift) {
    if (gift_) {
        for (Node* part :
             {static_cast<Node*>(gift_->getImage()), static_cast<Node*>(gift_->getFrame()), gift_->getFooter()}) {
            // A part that by now hangs on another parent is left there.
            if (part && part->getParent() == this) part->removeFromParent();
        }
    }
    gift_ = gift;
    if (!gift) return;
    Sprite* image = gift->getImage();
    if (image) add(image, kPicturePosition, kImageZ);
    if (Sprite* frame = gift->getFrame()) add(frame, kPicturePosition, kPictureFrameZ);
    if (Node* footer = gift->getFooter()) {
        // With a picture 100 high after scaling, the footer's top edge lies 25 below the picture's
        // middle.
        const float imageHeight = image ? image->getScaledSize().height : 0;
        footer->setAnchorPoint(anchor::Top);
        add(footer, kPicturePosition + Point(0, -imageHeight / 4), kFooterZ);
    }
}

void PresentCellLayer::setNote(const std::string& text) {
    note_->setString(text);
}

bool PresentCellLayer::isEnabledChild(PresentCellTypeChild child) const {
    return child == Button && button_->isEnabled();
}

void PresentCellLayer::setEnabledChild(PresentCellTypeChild child, bool enabled) {
    if (child == Button) button_->setEnabled(enabled);
}

void PresentCellLayer::setTag(int index) {
    CCAndroidLayer::setTag(index);
    menu_->setTag(index);
    button_->setTag(index);
}
