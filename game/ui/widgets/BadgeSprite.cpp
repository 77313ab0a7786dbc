/*
 * Builds a sprite that carries a text label as its child and tints both together. Both public ways
 * to create one end in createWithFrame, which hands out a badge only when frame and label exist.
 * The setters rely on that and use label_ without a test.
 */
#include "game/ui/widgets/BadgeSprite.h"

#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

BadgeSprite* BadgeSprite::create(const std::string& imagePath) {
    return createWithFrame(SpriteFrame::create(imagePath));
}

BadgeSprite* BadgeSprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithFrame(spriteFrameCache().spriteFrameByName(frameName));
}

BadgeSprite* BadgeSprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* badge = make<BadgeSprite>();
    badge->setDisplayFrame(frame);
    // A line breaks at every word.
    badge->label_ =
        badge->add(NumberLabelBMFont::createSmallLabel("0", 1, TextAlign::Left), frame->getRect().size.center(), 0, 0);
    if (!badge->label_) return nullptr;
    badge->label_->setContentSize({badge->label_->getContentSize().width, 400});
    return badge;
}

void BadgeSprite::setNumber(int number) {
    number_ = number;
    setString(StringUtil::intToString(number));
}

void BadgeSprite::setString(const std::string& text) {
    label_->setString(text);
}

void BadgeSprite::setEnabled(bool enabled) {
    const Color3 tint = enabled ? color::White : Color3(64, 64, 64);
    setColor(tint);
    // The label gets the tint by a call of its own, so that picture and count change together.
    label_->setColor(tint);
}
