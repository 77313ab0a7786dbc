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

namespace {

/// The backdrops that nearly every menu screen shows, in both orientations, stay decoded from one screen to the next,
/// whatever the map's purges of unused textures drop.
void keep(Texture* picture) {
    static auto& kept = *new RefVector<Texture>;
    if (picture && std::ranges::find(kept, picture, &Ref<Texture>::get) == kept.end()) kept.push_back(picture);
}

}  // namespace

void MenuBackground::showPicture() {
    removeAllChildren();
    Sprite* picture = add(Sprite::create(byOrientation(portrait_, landscape_)), winCenter());
    if (picture) keep(picture->getTexture());
    // The other one is decoded beside the frames, so that a turn of the window finds it ready.
    if (Texture* turned = textureCache().addImage(byOrientation(landscape_, portrait_))) {
        keep(turned);
        Renderer::shared().preload(*turned);
    }
}
