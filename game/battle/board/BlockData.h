#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/battle/board/BlockShapes.h"
#include "game/collection/records/ColorAttribute.h"

class b2Body;

/// The bits of a block's `ability`.
enum BlockAbility : unsigned {
    kAbilityAllAttack = 1,  ///< The party attacks every enemy.
    kAbilityHeart = 2,
    kAbilityOneWay = 4,  ///< To be cut from the second check point to the first.
    kAbilityCutTwice = 8,
    kAbilityCutThrice = 16,
    kAbilityTime = 32,  ///< Gives cutting time back.
};

/// The bits of a command's `brokenState`.
enum BrokenState : unsigned {
    kBrokenReentered = 1,  ///< The blade left the block half-cut and came back: no combo.
    kBrokenClean = 2,      ///< The party counts these as critical breaks.
    kBrokenLast = 4,       ///< Every other block of the turn had already broken.
};

/// What a broken block tells the party. A failed block sends one that is all zero.
struct BlockCommand {
    unsigned ability = 0;
    int color = kColorNone;
    int shape = kShapeNone;
    float bonus = 0;
    unsigned brokenState = 0;
    /// Blocks broken in a row, this one included.
    int continuity = 0;

    bool operator==(const BlockCommand&) const = default;
};

/// The record of an object on the board, of a cell of the queue, and of a block that is about to be shot.
struct BlockData {
    enum class Kind { None, Blade, Block, Debris, CheckPoint, OutSensor, Message };
    static constexpr int kNoBlade = -1;

    Kind kind = Kind::None;
    /// On the board it is invisible, and follows the body in points and degrees.
    engine::Ref<engine::Sprite> sprite;
    /// The parent of the marks of the block's abilities.
    engine::Ref<engine::Sprite> icon;
    b2Body* body = nullptr;
    /// The blade that touched the object first; a blade's own index.
    int bladeIndex = kNoBlade;
    /// Also where the block's colour, shape and ability are kept.
    BlockCommand command;
    /// The blade's contacts that are open now.
    int touchCount = 0;
    /// The blade's contacts since the last reset.
    int touchTotal = 0;
    int listIndex = 0;
    /// Seconds for which a launched block waits before it moves.
    float sleepTime = 0;

    // The launch, as a shoot file gives it. Objects on the board leave these at zero.
    engine::Point linearVelocity;
    float angularVelocity = 0;
    engine::Point position;
    float rotation = 0;

    engine::Point GetPos() const { return sprite->getPosition(); }
    void UpdateSpritePos();
    void UpdateSpriteAngle();
    void UpdateIcon();
    /// Ends the body's contacts at once. Does nothing without a body.
    void DestroyBody();
    /// Takes the sprite and the icon off their parents and lets go of them.
    void removeSprites();

    bool isTouched() const { return touchTotal > 0; }
    /// Whether the object answers to that blade: it is the first, or the same as before.
    bool acceptsBlade(int index) const { return bladeIndex == kNoBlade || bladeIndex == index; }
    void beginTouch() { ++touchCount, ++touchTotal; }
    void endTouch() { touchCount = std::max(touchCount - 1, 0); }
    void clearTouches() { touchCount = touchTotal = 0; }
};

/// Gives a block that is a heart and nothing else the heart's colour.
void SetAbilityBlockKind(BlockData* block);
/// Null unless the ability is exactly all-attack or heart.
engine::Texture* CreateAbilityIconTexture(unsigned ability);
/// Hidden when the ability has no texture.
engine::Sprite* CreateAbilityIconSprite(unsigned ability);
/// Adds all-attack or heart, each once in ten times, and answers the icon for the result.
engine::Sprite* CreateRandomAbility(BlockData* block);
std::vector<BlockData*> GetSomeKindBlockData(int color, const std::vector<BlockData*>& blocks);
