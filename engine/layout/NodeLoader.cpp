/*
 * Maps the class names written in layout files to the loaders that make their nodes. Plain entries
 * default-construct the class, while colour layers and menus use loaders that adjust the new node
 * before handing it on. The library holds a Ref to each loader, and lookup is by exact name.
 */
#include "engine/layout/NodeLoader.h"

#include "engine/core/Immortal.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

/// In a layout a colour layer shows without being told to.
template <class T>
class OpaqueLoader : public LoaderOf<T> {
    Node* createNode() const override {
        Node* layer = make<T>();
        // The file's own "opacity" is applied to the finished node afterwards, so it still
        // overrides this.
        layer->setOpacity(255);
        return layer;
    }
};

/// In a layout a menu starts where every other node does.
class MenuLoader : public LoaderOf<Menu> {
    Node* createNode() const override {
        Node* menu = Menu::create();
        menu->setPosition({});
        return menu;
    }
};

}  // namespace

// One instance serves the whole process, so a loader added here is seen by each reader built with
// the default library.
LoaderLibrary& LoaderLibrary::shared() {
    return immortal<LoaderLibrary>();
}

LoaderLibrary::LoaderLibrary()
    : loaders_{
          {"Node", LoaderOf<Node>::loader()},
          {"Layer", LoaderOf<Layer>::loader()},
          {"LayerColor", make<OpaqueLoader<LayerColor>>()},
          {"LayerGradient", make<OpaqueLoader<LayerGradient>>()},
          {"Sprite", LoaderOf<Sprite>::loader()},
          {"Scale9Sprite", LoaderOf<Scale9Sprite>::loader()},
          {"Label", LoaderOf<LabelTTF>::loader()},
          {"BitmapLabel", LoaderOf<LabelBMFont>::loader()},
          {"Particles", LoaderOf<ParticleSystem>::loader()},
          {"Menu", make<MenuLoader>()},
          {"MenuItem", LoaderOf<MenuItemSprite>::loader()},
          {"Button", LoaderOf<ControlButton>::loader()},
      } {}

void LoaderLibrary::add(const std::string& className, NodeLoader* loader) {
    loaders_[className] = loader;
}

void LoaderLibrary::remove(const std::string& className) {
    loaders_.erase(className);
}

// The pointer is borrowed: the library keeps the reference, so removing or replacing the name may
// free the loader. An unknown name gives null.
NodeLoader* LoaderLibrary::find(const std::string& className) const {
    const auto found = loaders_.find(className);
    return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace engine
