/*
 * Runs one part of a block from its first touch to its end. The contact callbacks gather touches
 * and count those of the out sensor, and Wait judges them during the Puzzle state: a full cut
 * leads through BreakWait, Break and DeadWait to Dead, a bad stroke to Fail. Wait also gives the
 * group the pose that BreakWait holds, and Break goes on only when all parts of the group are
 * prepared.
 */
#include "game/battle/board/blocks/BlockParts.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "game/battle/board/blade/InputManager.h"
#include "game/battle/board/blade/StrokeMotionDetecter.h"
#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/board/drawing/BlockMesh.h"
#include "game/battle/board/effects/BreakBlock.h"
#include "game/battle/board/effects/FlareTargets.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"

using namespace engine;
using Kind = BlockData::Kind;

namespace {

constexpr int kSpriteZ = 30;
/// How far outside the window a block may fly and still come back.
constexpr float kDeadLineMargin = 2000;
constexpr float kDebrisSpeed = 22;

/// The even pieces fly upwards and the odd ones downwards.
BlockBase::Motion debrisMotion(int piece) {
    // Piece 0 gets 0 to 179 degrees, piece 1 gets 180 to 359, and piece 2 comes round to the first
    // half again.
    const float direction = toRadians(static_cast<float>(180 * piece + randomBelow(180)));
    const b2Vec2 velocity(kDebrisSpeed * std::cos(direction), kDebrisSpeed * std::sin(direction));
    return {velocity, 5.f * static_cast<float>(randomBelow(5)), 1};
}

void fadeFromHalf(Node* node) {
    node->setOpacity(128);
    node->runAction(fadeTo(0.5f, 0));
}

}  // namespace

BlockParts::BlockParts(BlockGroup& group) : group_(group) {}
BlockParts::~BlockParts() = default;

void BlockParts::Create(Layer* layer, int color, Point position, float angle, int shape, int partIndex,
                        float sleepTime) {
    if (data_.body) return;
    layer_ = layer;
    partIndex_ = partIndex;
    data_.kind = Kind::Block;
    data_.command = {.color = color, .shape = shape, .bonus = BLOCK_BONUS.at(shape)};
    data_.sleepTime = sleepTime;
    data_.sprite = addAnchor(layer, kSpriteZ);
    data_.sprite->setColor(attributeColor(color));
    data_.icon = addAnchor(layer, kSpriteZ);

    data_.body = adopt(physicsFactory().CreateShape(format("block%d_%d", shape, partIndex), position, angle));
    // Stays out of the simulation until countDownSleep enables it.
    data_.body->SetEnabled(false);
    for (b2Fixture* fixture = data_.body->GetFixtureList(); fixture; fixture = fixture->GetNext()) ++fixtureCount;

    CreateCheckPoint(shape);
    createMeshes();
    Update(0);
}

void BlockParts::CreateCheckPoint(int shape) {
    int number = 0;
    for (CheckPoint& point : checkPoints) {
        point.Create(this, layer_, format("block%d_%d_sensor%d", shape, partIndex_, ++number));
    }
}

void BlockParts::createMeshes() {
    const int shape = data_.command.shape;
    const int color = data_.command.color;
    const std::string texture = BlockMesh::textureName(shape, color);
    mainDraw = std::make_unique<BlockMesh>(format("block%d.obj", shape), texture, BlockMesh::lookOf(color));
    // This mesh shows the whole shape, so in a cross only the first part draws it; the input mesh
    // below is one per part.
    mainDraw->setVisible(partIndex_ == 1);
    inputDraw =
        std::make_unique<BlockMesh>(format("block%d_input%d.obj", shape, partIndex_), texture, BlockMesh::Look::Glow);
    inputDraw->setVisible(false);
    effectDraw = std::make_unique<BlockMesh>(format("block%d_effect1.obj", shape), format("block%d_glw1.png", shape),
                                             BlockMesh::Look::Glow);
    effectDraw->setVisible(partIndex_ == 1);
}

void BlockParts::Destroy() {
    if (partIndex_ == 1) group_.DidThroughBlock();
    // The detector keeps plain pointers to the parts of its lines, so it has to drop this one.
    board().getStrokeDetector().forget(this);
    for (CheckPoint& point : checkPoints) point.Destroy();
    BlockBase::Destroy();
    flares.DestroyEmitter();
}

// Contacts

void BlockParts::BeginContact(b2Contact* contact) {
    if (group_.isBusyWithOther(partIndex_)) return;
    if (IsTouchBlock(contact, Kind::OutSensor)) {
        // outCount is what touches now, outTotal what has touched so far.
        ++outCount;
        ++outTotal;
    }

    BlockBase* blade = IsTouchBlock(contact, Kind::Blade);
    if (!blade || !data_.acceptsBlade(blade->GetBlockDataPtr()->bladeIndex)) return;
    data_.bladeIndex = blade->GetBlockDataPtr()->bladeIndex;
    data_.beginTouch();
    battle().Touch_Block();
    // activate comes before the question about the battle state, so a touched part claims the
    // block in any state, and only the glow depends on Puzzle.
    if (is(BlockState::Wait) && group_.activate(partIndex_) && battle().is(BattleState::Puzzle)) {
        inputDraw->setVisible(true);
    }
}

void BlockParts::EndContact(b2Contact* contact) {
    if (group_.isBusyWithOther(partIndex_)) return;
    // A contact that began while the other part was busy was not counted, so its end can arrive at
    // 0.
    if (IsTouchBlock(contact, Kind::OutSensor)) outCount = std::max(outCount - 1, 0);
    BlockBase* blade = IsTouchBlock(contact, Kind::Blade);
    if (blade && blade->GetBlockDataPtr()->bladeIndex == data_.bladeIndex) data_.endTouch();
}

int BlockParts::bladeIndex() {
    // The check points keep records of their own, and the blade may have touched just one of
    // those.
    for (const BlockData* record : {&data_, checkPoints[0].GetBlockDataPtr(), checkPoints[1].GetBlockDataPtr()}) {
        if (record->bladeIndex != BlockData::kNoBlade) return record->bladeIndex;
    }
    return BlockData::kNoBlade;
}

void BlockParts::ClearTouchFlags() {
    data_.clearTouches();
    for (CheckPoint& point : checkPoints) point.ClearTouchFlags();
}

// The cut test

void BlockParts::CheckBlockBreak() {
    SetInSensorPoint();
    if (isCutThrough()) {
        reportCut();
        awaitBreak();
    } else {
        // Both ends were reached and the out sensor has touched the part, yet without sweeping the
        // whole of it.
        const bool tookShortCut = areBothEndsTouched() && outTotal > 0 && !isSweptWhole();
        judgeStroke(tookShortCut);
    }
}

void BlockParts::SetInSensorPoint() {
    // The flag is rebuilt below, and its old value shows whether a touch is new.
    const bool wasTouched = std::exchange(anyCheckPointTouched, false);
    for (CheckPoint& point : checkPoints) {
        if (!point.isTouched()) continue;
        anyCheckPointTouched = true;
        point.GetBlockDataPtr()->sprite->setColor({255, 0, 0});
        // Each check point is listed at its first touch, so the front is where the blade came in
        // and the back is the one it reached last.
        if (std::count(enteredOrder.begin(), enteredOrder.end(), &point) == 0) enteredOrder.push_back(&point);
    }
    if (anyCheckPointTouched && !wasTouched) {
        board().getStrokeDetector().SetStartBlock(this, enteredOrder.front()->GetPostionWithLocal());
    }
}

void BlockParts::reportCut() {
    const Point exit = enteredOrder.back()->GetPostionWithLocal();
    cutDirection_ = exit - enteredOrder.front()->GetPostionWithLocal();
    board().getStrokeDetector().SetOutBlock(this, exit);
}

void BlockParts::awaitBreak() {
    state_ = BlockState::BreakWait;
    inputDraw->setVisible(true);
}

void BlockParts::judgeStroke(bool miscut) {
    if (anyCheckPointTouched && CheckBlockBreaks()) group_.markReentered();

    const bool strayed = data_.isTouched() && outCount == 0;
    const bool cameBySide = data_.isTouched() && !anyCheckPointTouched;
    // A bad stroke does not count here while the group is busy with its other part.
    if (!(miscut || strayed || cameBySide) || group_.isBusyWithOther(partIndex_)) return;
    group_.DidFailBlockParts();
    board().getStrokeDetector().Reset();
}

// States

void BlockParts::Wait() {
    if (battle().is(BattleState::Puzzle)) CheckBlockBreak();
    follow();
    if (!entered(BlockState::BreakWait)) return;

    // Set before the test below, which asks this part too; in a cross the part cut second
    // therefore launches the flares for both.
    prepared = true;
    group_.didCutThrough(*this);
    if (group_.IsAllPartsPreparationBreak()) CreateEmitter();
}

void BlockParts::BreakWait() {
    freeze();
    // Repeated in each sub-step, since the pose changes when the other part of a cross is cut
    // through.
    group_.holdAtBreakPose(*this);
    data_.sprite->setBlendFunc(BlendFunc::additive());
    follow();
    if (battle().is(BattleState::PuzzleReplay)) state_ = BlockState::Break;
    // The burst waits until UpdateEmitter reports that the first flares are done.
    if (burstPending && !flaresRunning) CreateBurst();
}

void BlockParts::Break() {
    follow();
    // The effect phase makes a prepared block due even if CheckBlockBreaks does not hold, so none
    // is left over from the replay.
    const bool due = CheckBlockBreaks() || battle().is(BattleState::PuzzleEffect);
    if (!due || !group_.IsAllPartsPreparationBreak()) return;

    // The pieces belong to the whole shape, so a cross spawns them once.
    if (partIndex_ == 1) spawnDebris();
    data_.icon->setVisible(false);
    for (BlockMesh* mesh : {mainDraw.get(), inputDraw.get(), effectDraw.get()}) mesh->setVisible(false);
    state_ = BlockState::DeadWait;
}

void BlockParts::DeadWait() {
    // The part outlives its hidden meshes until its last flare is gone.
    if (flares.empty()) state_ = BlockState::Dead;
}

void BlockParts::SetFail() {
    state_ = BlockState::Fail;
    SetAngularVelocity(0);
    SetLinearVelocity({0, -1});
    disableCollisions(data_.body);

    fadeFromHalf(data_.sprite);
    fadeFromHalf(data_.icon);
    for (Node* mark : data_.icon->getChildren()) fadeFromHalf(mark);
    // The marks go last: 0.2 seconds of delay and 0.8 of fading end at 1.0, when the sprite has
    // been invisible for half a second.
    for (CheckPoint& point : checkPoints) {
        point.GetBlockDataPtr()->sprite->runAction(sequence(delay(0.2f), fadeTo(0.8f, 0)));
    }
}

void BlockParts::Fail() {
    follow();
    inputDraw->setVisible(false);
    effectDraw->setVisible(false);
    if (battle().entered(BattleState::PuzzleEffect)) setMotion({.gravityScale = 1});
}

void BlockParts::SuperUpdate() {
    // Before the effect phase a block may leave the window and return; during it, the window's
    // edge itself is the limit.
    const float margin = battle().is(BattleState::PuzzleEffect) ? 0 : kDeadLineMargin;
    if (IsOverDeadLine(margin, margin, winSize())) state_ = BlockState::Dead;
    countDownSleep();
    flaresRunning = flares.UpdateEmitter();
}

void BlockParts::follow() {
    followBody();
    for (CheckPoint& point : checkPoints) point.Update(data_.listIndex);
}

void BlockParts::countDownSleep() {
    if (data_.sleepTime > 0) {
        const float slowMotion = InputManager::GetInstance()->justPressed() ? BattleManager::kSlowGravityFactor : 1;
        data_.sleepTime -= PhysicsManager::kTimeStep * slowMotion;
    }
    // Stands outside the test above, so that a part without sleep is enabled too; Box2D ignores
    // the call when nothing changes.
    if (data_.sleepTime <= 0) data_.body->SetEnabled(true);
}

// Effects

void BlockParts::spawnDebris() {
    const int shape = data_.command.shape;
    for (int piece = 0; piece < BLOCK_BREAK_COUNT[shape]; ++piece) {
        BreakBlock* debris = BreakBlock::Create(layer_, data_.command.color, GetPos(), GetAngle(), shape, piece);
        debris->holdUntilReleased(debrisMotion(piece));
    }
}

std::vector<Point> BlockParts::flareTargets() const {
    std::vector<Point> targets = flare_targets::members(data_.command.color);
    if (flare_targets::heals(data_.command.color)) targets.push_back(flare_targets::hpBar());
    targets.push_back(flare_targets::criticalGauge());
    return targets;
}

void BlockParts::CreateEmitter() {
    std::vector<Point> targets = flareTargets();
    // The time bar is a target of the first flares alone, as CreateBurst asks flareTargets without
    // it.
    if (data_.command.ability & kAbilityTime) targets.push_back(flare_targets::timeBar());
    flares.CreateEmitter(layer_->convertToWorldSpace(GetPos()), targets, data_.command.color);
    burstPending = true;
}

void BlockParts::CreateBurst() {
    burstPending = false;
    flares.CreateBurst(flareTargets());
}

void BlockParts::Draw() {
    draw(*mainDraw);
}

void BlockParts::EffectDraw() {
    draw(*inputDraw);
    if (group_.IsAllPartsPreparationBreak()) draw(*effectDraw);
}

void BlockParts::draw(BlockMesh& mesh) const {
    const float scale = BLOCK_SCALE[data_.command.shape];
    // The opacity comes from the sprite, so the fade that SetFail starts there reaches the mesh
    // too.
    mesh.draw({GetPos(), -BlockMesh::kHalfDepth * scale, GetAngle(), scale, data_.sprite->getOpacity()});
}
