#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ui/layout/CCBILayer.h"

/// Reads layout files as `CCBILayer`s, and registers the classes that the files name:
///
///     CCBManager::getInstance()->addLoader("Fusion", CCBILayerLoader<FusionLayer>::loader());
///     auto* layer = CCBManager::getInstance()->readFile<FusionLayer>("view/Gacha/Fusion.ccbi");
class CCBManager {
public:
    static CCBManager* getInstance();

    /// Replaces an earlier loader of that class name in the shared library.
    void addLoader(const std::string& name, engine::NodeLoader* loader);
    void deleteLoader(const std::string& name);
    /// Unregisters every name that has been added.
    void deleteLoaders();

    /// The autoreleased layer; a root of another class is wrapped in a new `T`. A file that cannot be read is reported
    /// to the server and gives null.
    template <class T = CCBILayer>
    T* readFile(const std::string& path) {
        engine::Node* root = readRoot(path);
        if (!root) return nullptr;
        T* layer = dynamic_cast<T*>(root);
        if (!layer) {
            layer = engine::make<T>();
            if (!layer) return nullptr;
            layer->addChild(root);
        }
        layer->setCCBAnimationManager(engine::LayoutAnimator::of(root));
        return layer;
    }

private:
    CCBManager();
    static engine::Node* readRoot(const std::string& path);

    std::vector<std::string> loaderNames_;
};

/// Tells the server, as coming from `place`, that a layout file could not be read.
void reportUnreadableLayout(const std::string& place, const std::string& path);
