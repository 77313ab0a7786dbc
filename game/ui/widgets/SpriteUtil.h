#pragma once

#include "engine/Engine.h"

/// The game's nine-slice frames. Those marked "sheet" need their sprite sheet loaded.
enum class FrameType {
    ABlack = 0,
    ALight = 1,
    ABorder = 2,
    BBlack = 3,  ///< The usual board.
    BLight = 4,
    BBorder = 5,
    CBlack = 6,
    CLight = 7,
    CBorder = 8,
    CHalfBlack = 9,
    D = 10,
    DPurple = 11,
    E = 12,  ///< The board of plain messages.
    LargeButton = 13,
    HeaderRightTop = 14,
    HeaderRightUnder = 15,
    HeaderLeft = 16,
    Chocolate = 17,
    Mana = 18,
    GrimoireOut = 19,  ///< Sheet, and so are the six that follow.
    Grimoire1 = 20,
    Grimoire2 = 21,
    Grimoire3 = 22,
    Grimoire4 = 23,
    Grimoire5 = 24,
    Grimoire6 = 25,
    GrimoireMask = 26,
    CellDailyFree = 27,  ///< Sheet, and so are all that follow.
    CellNormal = 28,
    CellRed = 29,
    CellGreen = 30,
    CellBlue = 31,
    CellPurple = 32,
    CellYellow = 33,
};

namespace SpriteUtil {

/// At its picture's own size. Null for a type that is not known and for a picture that is missing.
engine::Scale9Sprite* createScalableSprite(FrameType type);
engine::Scale9Sprite* createScalableSprite(FrameType type, engine::Size size);

/// Shows the whole texture on a sprite that a layout has placed and sized. Does nothing without either.
void showTexture(engine::Sprite* sprite, engine::Texture* texture);
/// The plate in the player's language that names the rarity of a grimoire just drawn or evolved; null if missing.
engine::Texture* rarityPlate(int rarity);

}  // namespace SpriteUtil
