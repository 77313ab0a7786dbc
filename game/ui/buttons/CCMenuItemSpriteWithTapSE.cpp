/*
 * Makes menu buttons that sound when tapped and can grow while pressed. The variants that take an
 * icon path compose their pictures first and then use the one that takes three nodes. `selected`
 * and `unselected` work as a pair around the saved scale.
 */
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"

#include "game/ui/audio/AudioManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

CCMenuItemSpriteWithTapSE* CCMenuItemSpriteWithTapSE::create(Node* normal, Node* selected, Node* disabled,
                                                             MenuCallback tapped) {
    return make<CCMenuItemSpriteWithTapSE>(normal, selected, disabled, std::move(tapped));
}

CCMenuItemSpriteWithTapSE* CCMenuItemSpriteWithTapSE::create(Node* normal, Node* selected, MenuCallback tapped) {
    return create(normal, selected, nullptr, std::move(tapped));
}

CCMenuItemSpriteWithTapSE* CCMenuItemSpriteWithTapSE::create(const std::string& iconPath, Size size,
                                                             MenuCallback tapped, BUTTON_TYPE type) {
    const ButtonImageCreator* creator = ButtonImageCreator::createForType(type);
    // A missing creator still yields a button, only without pictures, so the caller gets no null
    // from this case.
    if (!creator) return create(nullptr, nullptr, nullptr, std::move(tapped));
    return create(creator->getNormalSprite(iconPath, size), creator->getSelectSprite(iconPath, size),
                  creator->getDisableSprite(iconPath, size), std::move(tapped));
}

CCMenuItemSpriteWithTapSE* CCMenuItemSpriteWithTapSE::createLocalized(const std::string& iconPath, Size size,
                                                                      MenuCallback tapped, BUTTON_TYPE type) {
    return create(getLocaleImagePath(iconPath), size, std::move(tapped), type);
}

void CCMenuItemSpriteWithTapSE::activate() {
    // Sounds before the base call, which runs the callback; a disabled button stays silent.
    if (isEnabled()) AudioManager::getInstance()->playSE(kTapSound);
    MenuItemSprite::activate();
}

void CCMenuItemSpriteWithTapSE::selected() {
    MenuItemSprite::selected();
    // A second call during the same press must not save the enlarged scale, or the button would
    // never shrink back.
    if (!scaleOnSelect || savedScale_) return;
    savedScale_ = getScale();
    setScale(selectedScale);
}

void CCMenuItemSpriteWithTapSE::unselected() {
    MenuItemSprite::unselected();
    if (!savedScale_) return;
    setScale(*savedScale_);
    savedScale_.reset();
}
