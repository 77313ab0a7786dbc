/*
 * Builds the title and back button around a checker and places them again at each change of
 * layout.
 */
#include "game/devtools/base/DebugSceneBase.h"

#include "game/devtools/hub/TitleScene.h"

using namespace engine;

bool DebugSceneBase::init() {
    if (!CCAndroidLayer::init()) return false;
    title_ = LabelTTF::create(className(this), kFont, kFontSize);
    title_->setAnchorPoint({0, 0.5f});
    addChild(title_, -1);
    backItem_ = MenuItemLabel::create("[Back Title]", kFont, kFontSize, bind(this, &DebugSceneBase::backScene));
    backItem_->setAnchorPoint({0, 0.5f});
    Menu* menu = Menu::create(backItem_);
    menu->setPosition({});
    addChild(menu, -1);
    // Both labels must exist by now, since layOutFrame uses them directly.
    layOutFrame();
    return true;
}

void DebugSceneBase::backScene() {
    director().replaceScene(TitleScene::scene());
}

void DebugSceneBase::layOutFrame() {
    // The anchors are at the left middle, so the title's centre line lies 20 below the top edge.
    title_->setPosition({0, winSize().height - 20});
    backItem_->setPosition({0, 20});
}
