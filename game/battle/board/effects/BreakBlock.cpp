/*
 * Builds the debris of a broken block and sees it through to its end. Each factory makes a physics
 * body, wraps it in a piece, gives that a mesh or a flat picture, and passes it to the board. The
 * sprite is there in both cases, and its scale and opacity drive the mesh too. During the puzzle
 * effect a waiting piece starts to fade, and it dies once it is over the dead line. Sparks and the
 * finish effect hang on the layer, so the piece keeps references to them and removes them itself.
 */
#include "game/battle/board/effects/BreakBlock.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/drawing/BlockMesh.h"
#include "game/battle/board/effects/BlockBreakCCBLayer.h"
#include "game/battle/board/effects/FlareTargets.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"

using namespace engine;

namespace {

constexpr float kFadeTime = 1;
constexpr float kFinishScale = 1.2f;
constexpr int kFinishZ = 100;
constexpr int kFlashZ = 999;
constexpr int kCrackZ = 1000;

std::string flashPicture(int color) {
    constexpr std::array kWords{"", "red", "blue", "green", "yellow", "purple", "heal", "heal", "heal"};
    // Colours 1 to 8 have a word, so 2 gives "Flare_blue.png" and 6 to 8 share the healing
    // picture. Zero, a negative number or 9 and above falls back to the empty word, which gives
    // "Flare_.png".
    return format("view/BattleEffect/Flare_%s.png", kWords[color > 0 && color < std::ssize(kWords) ? color : 0]);
}

}  // namespace

BreakBlock* BreakBlock::Create(Layer* layer, int color, Point position, float angle, int shape, int pieceIndex) {
    // Pieces count from 0 but the files from 1: shape 3 with index 0 takes the outline
    // "block3_1_break1" and the mesh "block3_break1.obj".
    const int number = pieceIndex + 1;
    b2Body* body = physicsFactory().CreateShape(format("block%d_1_break%d", shape, number), position, angle);
    std::unique_ptr<BreakBlock> piece(new BreakBlock(layer, color, body));
    // Draw looks up the mesh's scale by this shape. The flat factories leave it alone, because
    // Draw returns early without a mesh.
    piece->data_.command.shape = shape;
    piece->pieceIndex_ = pieceIndex;
    piece->meshDraw = std::make_unique<BlockMesh>(format("block%d_break%d.obj", shape, number),
                                                  BlockMesh::textureName(shape, color), BlockMesh::lookOf(color));
    return putOnBoard(std::move(piece));
}

BreakBlock* BreakBlock::Create(Layer* layer, int color, Point position, float angle, const std::string& name) {
    std::unique_ptr<BreakBlock> piece(
        new BreakBlock(layer, color, physicsFactory().CreateShape(name, position, angle)));
    piece->showPicture(name + ".png");
    piece->data_.sprite->setColor(attributeColor(color));
    return putOnBoard(std::move(piece));
}

BreakBlock* BreakBlock::Create(Layer* layer, int color, Point position, float angle, bool half) {
    const std::string file = format("BattleCard%db.png", color);
    const Texture* card = textureCache().addImage(file);
    Size size = card ? card->getContentSize() : Size(kPointsPerMetre, kPointsPerMetre);
    // Halved before the box and the texture rectangle are made, so that the outline and the
    // visible part of the card stay the same size.
    if (half) size.height /= 2;

    std::unique_ptr<BreakBlock> piece(new BreakBlock(layer, color, physicsFactory().CreateBox(size, position)));
    // The box is made without an angle, so the turn is set here. The transform takes metres, while
    // `position` is in points.
    piece->SetTransform(toMetres(position), angle);
    piece->showPicture(file);
    piece->data_.sprite->setTextureRect({{}, size});
    return putOnBoard(std::move(piece));
}

BreakBlock::BreakBlock(Layer* layer, int color, b2Body* body) : layer_(layer) {
    data_.kind = BlockData::Kind::Debris;
    data_.command.color = color;
    data_.sprite = addAnchor(layer, 0);
    data_.body = adopt(body);
}

BreakBlock::~BreakBlock() = default;

void BreakBlock::showPicture(const std::string& file) {
    data_.sprite->setVisible(data_.sprite->initWithFile(file));
}

// Ownership moves to the board here, so the pointer that the factories return must not be deleted
// by the caller.
BreakBlock* BreakBlock::putOnBoard(std::unique_ptr<BreakBlock> piece) {
    piece->followBody();
    piece->Update(0);
    return board().AddBlock(std::move(piece));
}

// The flight is stored where SetDefault will look for it. A call of GetDefault in between would
// overwrite it with the motion of the moment.
void BreakBlock::holdUntilReleased(const Motion& flight) {
    savedMotion_ = flight;
    freeze();
    disableCollisions(data_.body);
}

void BreakBlock::Destroy() {
    for (Node* emitter : emitters) emitter->removeFromParent();
    if (finishEffect) finishEffect->removeFromParent();
    BlockBase::Destroy();
}

// DeadWait runs first: a piece that it declares dead is no longer waiting, and gets no fade.
// Leaving the Wait state below makes the fade start only once.
void BreakBlock::Wait() {
    DeadWait();
    if (!is(BlockState::Wait) || !battle().is(BattleState::PuzzleEffect)) return;
    data_.sprite->runAction(fadeTo(kFadeTime, 0));
    state_ = BlockState::DeadWait;
    // One flash is enough for a whole block. Flat pieces keep the index -1 and so never show it.
    if (pieceIndex_ == 0) CreateFinishEffect();
}

void BreakBlock::DeadWait() {
    if (IsOverDeadLine(0, 0, winSize())) state_ = BlockState::Dead;
    followBody();
}

void BreakBlock::SuperUpdate() {
    // The sparks' only action is their flight, so they vanish on arrival. They stay on the layer
    // until Destroy.
    for (Node* emitter : emitters) emitter->setVisible(emitter->isRunningActions());
}

void BreakBlock::CreateFinishEffect() {
    finishEffect = layer_->add(Node::create(), GetPos(), kFinishZ);
    finishEffect->setScale(kFinishScale);
    // The flash is left out if its layout does not load; the crack is added either way.
    if (BlockBreakCCBLayer* flash = BlockBreakCCBLayer::load()) {
        flash->SetFlareTextuer(flashPicture(data_.command.color));
        finishEffect->add(flash, {}, kFlashZ);
    }
    finishEffect->add(ParticleSystem::create("view/BattleEffect/BlockCrack.plist"), {}, kCrackZ);
}

void BreakBlock::CreateEmitter() {
    for (const Point target : flare_targets::members(data_.command.color)) {
        ParticleSystem* sparks = layer_->add(ParticleSystem::createSun(), GetPos());
        sparks->setTexture(textureCache().addImage("fire.png"));
        // Targets come in world space, but the sparks move in the space of their parent layer.
        sparks->runAction(moveTo(0.3f, layer_->convertToNodeSpace(target)));
        emitters.push_back(sparks);
    }
}

void BreakBlock::Draw() {
    if (!meshDraw) return;
    // Scale and opacity come from the sprite, which is how the fade begun in Wait reaches the
    // mesh.
    const float scale = BLOCK_SCALE[data_.command.shape] * data_.sprite->getScale();
    meshDraw->draw({GetPos(), -BlockMesh::kHalfDepth, GetAngle(), scale, data_.sprite->getOpacity()});
}
