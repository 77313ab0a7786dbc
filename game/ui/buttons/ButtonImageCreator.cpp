/*
 * Builds button pictures by putting a stretched frame and an icon into an empty sprite.
 * `createForType` chooses the set of frames, `init` checks that they load, and the getters all end
 * in `compose`, differing in the frame and the scale they pass.
 */
#include "game/ui/buttons/ButtonImageCreator.h"

using namespace engine;

namespace {

constexpr float kPressedScale = 1.1f;

Sprite* compose(const std::string& framePath, Node* icon, Size size, float scale = 1) {
    Scale9Sprite* frame = Scale9Sprite::create(framePath);
    // An icon file that cannot be loaded arrives here as a null icon, and the null result is
    // passed on to the caller.
    if (!frame || !icon) return nullptr;
    frame->setContentSize(size);

    Sprite* image = Sprite::create();
    image->setContentSize(size);
    // The outer sprite shows nothing itself; cascading lets a fade or tint set on it reach the
    // frame and the icon.
    image->setCascadeOpacityEnabled(true);
    image->setCascadeColorEnabled(true);
    for (Node* part : {static_cast<Node*>(frame), icon}) {
        // Multiplies the scale a part already has, so an icon at 0.5 becomes 0.55 when pressed.
        // The outer size stays as asked, and the enlarged parts reach past its edges.
        part->setScale(part->getScaleX() * scale, part->getScaleY() * scale);
        image->add(part, size.center());
    }
    return image;
}

}  // namespace

ButtonImageCreator* ButtonImageCreator::create(const std::string& normalPath, const std::string& selectPath,
                                               const std::string& disablePath) {
    return make<ButtonImageCreator>(normalPath, selectPath, disablePath);
}

ButtonImageCreator* ButtonImageCreator::createForType(BUTTON_TYPE type) {
    switch (type) {
        case BUTTON_TYPE::Base: return ButtonImageCreator::create();
        case BUTTON_TYPE::Frame: return FrameButtonImageCreator::create();
        case BUTTON_TYPE::RedFrame: return RedFrameButtonImageCreator::create();
    }
    return nullptr;
}

bool ButtonImageCreator::init(const std::string& normalPath, const std::string& selectPath,
                              const std::string& disablePath) {
    normalPath_ = normalPath;
    selectPath_ = selectPath;
    disablePath_ = disablePath;
    // Stops at the first frame that fails, which makes the whole creation fail.
    return textureCache().addImage(normalPath) && textureCache().addImage(selectPath) &&
           textureCache().addImage(disablePath);
}

Sprite* ButtonImageCreator::getNormalSprite(Node* icon, Size size) const {
    return compose(normalPath_, icon, size);
}

Sprite* ButtonImageCreator::getSelectSprite(Node* icon, Size size) const {
    return compose(selectPath_, icon, size, kPressedScale);
}

Sprite* ButtonImageCreator::getDisableSprite(Node* icon, Size size) const {
    return compose(disablePath_, icon, size);
}

Sprite* ButtonImageCreator::getNormalSprite(const std::string& iconPath, Size size) const {
    return getNormalSprite(Sprite::create(iconPath), size);
}

Sprite* ButtonImageCreator::getSelectSprite(const std::string& iconPath, Size size) const {
    return getSelectSprite(Sprite::create(iconPath), size);
}

Sprite* ButtonImageCreator::getDisableSprite(const std::string& iconPath, Size size) const {
    return getDisableSprite(Sprite::create(iconPath), size);
}
