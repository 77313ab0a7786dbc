/*
 * Copies a body's place and angle to the sprites, releases both, and picks abilities with their
 * icons. The physics world owns the body, which is held here by a plain pointer, while the sprites
 * are held by references.
 */
#include "game/battle/board/BlockData.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "game/battle/board/physics/Metres.h"

using namespace engine;

namespace {

void placeAt(Node& node, const b2Body& body) {
    node.setPosition(toPoints(body.GetPosition()));
}

// The sign flips because Box2D counts angles counterclockwise and sprites clockwise: a quarter
// turn of the body becomes -90 degrees.
void turnWith(Node& node, const b2Body& body) {
    node.setRotation(-toDegrees(body.GetAngle()));
}

}  // namespace

void BlockData::UpdateSpritePos() {
    placeAt(*sprite, *body);
}

void BlockData::UpdateSpriteAngle() {
    turnWith(*sprite, *body);
}

void BlockData::UpdateIcon() {
    placeAt(*icon, *body);
    turnWith(*icon, *body);
}

// Box2D reports the ends of contact inside this call, while `body` is still set. It must not run
// from a contact callback, when the world is locked.
void BlockData::DestroyBody() {
    if (body) body->GetWorld()->DestroyBody(body);
    body = nullptr;
}

void BlockData::removeSprites() {
    for (Ref<Sprite>* node : {&sprite, &icon}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
}

void SetAbilityBlockKind(BlockData* block) {
    if (block->command.ability == kAbilityHeart) block->command.color = kColorPink;
}

Texture* CreateAbilityIconTexture(unsigned ability) {
    return ability == kAbilityAllAttack || ability == kAbilityHeart ? textureCache().addImage("Dummy.png") : nullptr;
}

Sprite* CreateAbilityIconSprite(unsigned ability) {
    Sprite* icon = Sprite::create();
    Texture* texture = CreateAbilityIconTexture(ability);
    icon->setVisible(texture && icon->initWithTexture(texture));
    return icon;
}

// The array's other eight entries are zero, so eight draws in ten add nothing. The draw joins the
// bits already there: 4 with a heart gives 6, which is neither recoloured nor given a visible
// icon.
Sprite* CreateRandomAbility(BlockData* block) {
    constexpr std::array<unsigned, 10> kDraws{kAbilityAllAttack, kAbilityHeart};
    block->command.ability |= kDraws[randomBelow(kDraws.size())];
    SetAbilityBlockKind(block);
    return CreateAbilityIconSprite(block->command.ability);
}

std::vector<BlockData*> GetSomeKindBlockData(int color, const std::vector<BlockData*>& blocks) {
    std::vector<BlockData*> matches = blocks;
    std::erase_if(matches, [color](const BlockData* block) { return block->command.color != color; });
    return matches;
}
