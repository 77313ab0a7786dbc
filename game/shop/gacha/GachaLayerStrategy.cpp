/*
 * Runs the tab menu's own gacha tap handler as an action on that menu.
 */
#include "game/shop/gacha/GachaLayerStrategy.h"

#include "game/home/shell/TabMenuLayer.h"

using namespace engine;

void GachaLayerStrategy::show() {
    TabMenuLayer* tabs = TabMenuLayer::getInstance();
    tabs->runAction(call(bind(tabs, &TabMenuLayer::gachaMenu_Tapped)));
}
