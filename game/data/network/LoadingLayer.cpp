/*
 * Keeps a single overlay and moves it to whichever scene is running. Showing detaches it, attaches
 * it to the running scene, restarts its animation and then fits it to the window; hiding only
 * detaches it. Whether it is showing is therefore read from its parent and not from a flag.
 */
#include "game/data/network/LoadingLayer.h"

#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

/// Holds one reference for the life of the process.
LoadingLayer* instance = nullptr;

}  // namespace

bool LoadingLayer::init() {
    setColor({0, 0, 0});
    setOpacity(80);
    enableTouch(kTouchPriority);

    blocker_ = MenuItem::create();
    Menu* menu = add(Menu::create(blocker_), {0, 0});
    menu->setTouchPriority(kTouchPriority);

    CCBManager::getInstance()->addLoader("nowloading", CCBILayerLoader<CCBILayer>::loader());
    animation_ = CCBManager::getInstance()->readFile("view/NowLoading.ccbi");
    addChild(animation_);
    layOut();
    return true;
}

void LoadingLayer::layOut() {
    const Size window = winSize();
    setContentSize(window);
    blocker_->setContentSize(window);
    blocker_->setPosition(winCenter());
    // Sets the animation against the right edge: a window 960 wide and an animation 200 wide give
    // x = 760.
    if (animation_) animation_->setPositionX(window.width - animation_->getContentSize().width);
}

void LoadingLayer::showLoadingLayer() {
    if (!instance) {
        instance = make<LoadingLayer>();
        // No parent holds the overlay while it is hidden, so this reference keeps it alive between
        // shows.
        instance->retain();
    }
    // It may still hang in an earlier scene, and a node can have only one parent.
    instance->removeFromParentAndCleanup(false);
    Scene* scene = director().getRunningScene();
    if (!scene) return;
    scene->addChild(instance, kZOrder);
    if (instance->animation_)
        instance->animation_->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
    // Has to follow `addChild`, since it does nothing while the overlay has no parent. It catches
    // a window resized while the overlay was hidden.
    changeLayout();
}

void LoadingLayer::hideLoadingLayer() {
    if (!instance) return;
    instance->stopAllActions();
    instance->removeFromParentAndCleanup(false);
}

bool LoadingLayer::isShowing() {
    return instance && instance->getParent();
}

void LoadingLayer::changeLayout() {
    if (isShowing() && instance->getContentSize() != winSize()) instance->layOut();
}

LoadingLayer* LoadingLayer::getInstance() {
    return instance;
}

void LoadingLayer::setEnable(Node* node, bool enabled) {
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) {
            menu->setEnabled(enabled);
        } else {
            // The search stops at a menu, so menus nested inside another one are not switched.
            setEnable(child, enabled);
        }
    }
}

Scene* LoadingLayer::scene() {
    Scene* scene = Scene::create();
    scene->addChild(make<LoadingLayer>());
    return scene;
}
