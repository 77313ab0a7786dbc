/*
 * Overlays a picture with a slightly larger additive copy that lights up briefly at random
 * intervals. `onEnter` starts a chain in which `glint` schedules its own next run.
 */
#include "game/ui/effects/CCFlashSprite.h"

using namespace engine;

namespace {

constexpr float kGlintTime = 0.06f;

}  // namespace

CCFlashSprite* CCFlashSprite::create(const std::string& imagePath) {
    return createWithFrame(SpriteFrame::create(imagePath));
}

CCFlashSprite* CCFlashSprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithFrame(spriteFrameCache().spriteFrameByName(frameName));
}

CCFlashSprite* CCFlashSprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = make<CCFlashSprite>();
    const Size size = frame->getRect().size;
    // The sprite itself is given no picture, so it takes its size from the frame and passes
    // opacity and colour on to its children.
    sprite->setContentSize(size);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setCascadeColorEnabled(true);
    sprite->add(Sprite::createWithSpriteFrame(frame), size.center());

    sprite->glint_ = sprite->add(Sprite::createWithSpriteFrame(frame), size.center());
    sprite->glint_->setBlendFunc(BlendFunc::additive());
    sprite->glint_->setScale(1.02f);
    sprite->glint_->setOpacity(0);
    return sprite;
}

void CCFlashSprite::onEnter() {
    Sprite::onEnter();
    // Without this, entering again could leave an earlier chain running beside the new one.
    stopAllActions();
    glint();
}

void CCFlashSprite::glint() {
    // Draws of 0 to 19 give 1 to 2.9 seconds, longer than a glint's 0.12.
    const float pause = 1 + randomBelow(20) / 10.f;
    glint_->runAction(sequence(fadeIn(kGlintTime), fadeOut(kGlintTime)));
    runAction(sequence(delay(pause + kGlintTime), call(bind(this, &CCFlashSprite::glint))));
}
