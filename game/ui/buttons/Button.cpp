/*
 * Shows a text over a picture and calls back when a touch begins and ends inside the content size.
 * `init` makes both children, so the setters need it to have run, and touches arrive only between
 * `onEnter` and `onExit`.
 */
#include "game/ui/buttons/Button.h"

#include "game/ui/labels/LabelFactory.h"

using namespace engine;

bool Button::init() {
    setAnchorPoint(anchor::Center);
    label_ = add(LabelFactory::create("", 24, {}, TextAlign::Center, VerticalAlign::Center), {}, 10);
    image_ = add(Sprite::create(), {}, 0);
    return true;
}

void Button::setText(const std::string& text) {
    label_->setString(text);
}

void Button::setText(const std::string& text, const std::string& font, float size) {
    label_->setString(text);
    label_->setFontName(font);
    label_->setFontSize(size);
}

const std::string& Button::getText() const {
    return label_->getString();
}

void Button::setImageFile(const std::string& path) {
    setImageTexture(textureCache().addImage(path));
}

void Button::setImageTexture(Texture* texture) {
    if (!texture) return;
    image_->setTexture(texture);
    image_->setTextureRect(texture->getBounds());
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    // The new size does not stretch the picture, which keeps its texture's bounds and is only
    // centered again.
    if (Texture* texture = image_->getTexture()) image_->setTextureRect(texture->getBounds());
    label_->setPosition(size.center());
    image_->setPosition(size.center());
}

void Button::onEnter() {
    Node::onEnter();
    touchDispatcher().addTargetedDelegate(this, 0, true);
}

void Button::onExit() {
    touchDispatcher().removeDelegate(this);
    Node::onExit();
}

bool Button::onTouchBegan(const Touch& touch) {
    // The callback is checked here alone; `onTouchEnded` relies on a refused touch never reaching
    // it.
    return tapped_ && containsWorldPoint(touch.location);
}

void Button::onTouchEnded(const Touch& touch) {
    if (containsWorldPoint(touch.location)) tapped_(this);
}
