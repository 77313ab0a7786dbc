#pragma once

#include <string>

#include "engine/Engine.h"

/// The pieces that the setting panels pushed over a battle share: a board at the panel's centre, menus at its origin,
/// pictures that darken while pressed and the arrows that step a value.
namespace SettingPanel {

/// The picture of the arrows; it points up, and the down arrows are turned round.
inline constexpr char kArrow[] = "Scenario/Demo_Shared/Assets/Dialog/dialog_arrow.png";
inline constexpr char kOkButton[] = "ja/Button/OK.png";
inline constexpr int kUp = 1;
inline constexpr int kDown = -1;

/// The board, its menus and its words, as every panel has them.
inline constexpr engine::Size kPanelSize{600, 640};
inline constexpr engine::Color4 kGreyPanel{200, 200, 200, 180};
inline constexpr int kMenuZ = 100;
inline constexpr char kFont[] = "arial";
inline constexpr float kTitleSize = 45;
inline constexpr float kOkY = -250;

/// A board of `size` centred on the panel's origin, behind the controls.
engine::LayerColor* addBoard(engine::Node* panel, engine::Color4 colour, engine::Size size);
/// An empty menu at the panel's origin.
engine::Menu* addMenu(engine::Node* panel, int zOrder = 0);
/// A button of the picture whose pressed image is the same picture, darkened.
engine::MenuItemSprite* pressable(const std::string& picture, engine::MenuCallback tapped);
/// An arrow whose tag is the direction of its step.
engine::MenuItemSprite* addArrow(engine::Menu* menu, int direction, engine::Point position,
                                 engine::MenuCallback tapped);
/// Steps a value within `low` to `high`, going round at both ends.
int wrapped(int value, int low, int high);

}  // namespace SettingPanel
