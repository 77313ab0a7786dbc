#include "game/ui/screens/MenuBackground.h"

#include "game/app/Notifications.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

MenuBackground::MenuBackground(std::string portrait, std::string landscape)
    : portrait_(std::move(portrait)), landscape_(std::move(landscape)) {
    notifications().addObserver(notice::kOrientationChanged, bind(this, &MenuBackground::showPicture));
}

void MenuBackground::onEnter() {
    Node::onEnter();
    showPicture();
}

void MenuBackground::showPicture() {
    removeAllChildren();
    add(Sprite::create(byOrientation(portrait_, landscape_)), winCenter());
}
