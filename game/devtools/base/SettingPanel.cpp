/*
 * Makes the nodes that setting panels share and wraps the values they step. The functions that
 * take a panel or menu attach the new node and return it for further setup, while a button from
 * pressable still has to be added to a menu.
 */
#include "game/devtools/base/SettingPanel.h"

using namespace engine;

namespace SettingPanel {

namespace {

constexpr Color3 kPressed{100, 100, 100};
constexpr float kArrowScale = 1.4f;

}  // namespace

LayerColor* addBoard(Node* panel, Color4 colour, Size size) {
    LayerColor* board = LayerColor::create(colour, size);
    board->setAnchorPoint(anchor::Center);
    // The anchor has to count for the position, so that the board's middle, not its corner, lies
    // on the panel's origin.
    board->setIgnoreAnchorPointForPosition(false);
    return panel->add(board, {}, -1);
}

Menu* addMenu(Node* panel, int zOrder) {
    Menu* menu = Menu::create();
    menu->setPosition({});
    panel->addChild(menu, zOrder);
    return menu;
}

MenuItemSprite* pressable(const std::string& picture, MenuCallback tapped) {
    Sprite* pressed = Sprite::create(picture);
    // The tint goes on a sprite of its own, so the normal image keeps its colours.
    pressed->setColor(kPressed);
    return MenuItemSprite::create(Sprite::create(picture), pressed, std::move(tapped));
}

MenuItemSprite* addArrow(Menu* menu, int direction, Point position, MenuCallback tapped) {
    MenuItemSprite* arrow = menu->add(pressable(kArrow, std::move(tapped)), position);
    // With the step in the tag, one callback can serve both arrows by reading its sender.
    arrow->setTag(direction);
    arrow->setScale(kArrowScale);
    if (direction == kDown) arrow->setRotation(180);
    return arrow;
}

int wrapped(int value, int low, int high) {
    // The overshoot is dropped, not carried over: with a range of 0 to 9, -1 gives 9, and 12 gives
    // 0 rather than 2.
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

}  // namespace SettingPanel
