/*
 * Builds a block out of one or two welded parts and turns their separate fates into one result.
 * Each sub-step updates the parts, takes over the state that they all share and, on entering
 * BreakWait, counts the break, shows its messages and hands a command to the board. The parts call
 * back in between: activate claims the block for one part, didCutThrough frees it again and keeps
 * the pose, and DidFailBlockParts fails the whole block. The group's own record supplies shape and
 * list index, while the first part's carries the command.
 */
#include "game/battle/board/blocks/BlockGroup.h"

#include <numeric>

#include "game/battle/board/blocks/SpecialBlockParts.h"
#include "game/battle/board/effects/BlockMessage.h"
#include "game/battle/board/physics/PhysicsFactory.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/effects/BattleEffectManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;
using LogStatus = BlockManager::LogStatus;
using Message = BlockMessage::MESS_TYPE;

namespace {

/// The breaks of a turn climb through the sounds of these numbers, and stay at the last.
constexpr int kFirstBreakSound = 5;
constexpr int kLastBreakSound = 11;
constexpr int kSwordEffectZ = 1000;

void playSound(const std::string& name) {
    AudioManager::getInstance()->playSE(name);
}

/// The colour in which a block continues the turn's chain; none when it does not.
int chainColor(const PlayerComboData& cuts, int color) {
    // A cut that was followed by a failure ends the chain, so nothing continues it.
    if (cuts.cutColors.empty() || cuts.failedAfter.back()) return kColorNone;
    const int last = cuts.cutColors.back();
    // A rainbow block takes on the last colour, and after a rainbow cut a block of another colour
    // continues the chain in its own.
    if (color == kColorRainbow) return last;
    return color == last || last == kColorRainbow ? color : kColorNone;
}

bool isLastOfTurn(const PlayerComboData& cuts) {
    const int broken = std::accumulate(cuts.count.begin(), cuts.count.begin() + kColorRainbow + 1, 0);
    // The breaking block's command goes to the board only after this test, so with five blocks
    // shot, four counted ones make it the last.
    return broken == std::ssize(battle().getShotBlocks()) - 1;
}

void noteForLesson(bool TutorialBattleState::*event) {
    if (battle().tutorialState.storyRunning) battle().tutorialState.*event = true;
}

}  // namespace

BlockGroup* BlockGroup::Create(Layer* layer, int color, Point position, float angle, int shape, unsigned ability,
                               float sleepTime) {
    if (!isBoardShape(shape)) return nullptr;
    std::unique_ptr<BlockGroup> group(new BlockGroup(layer, color, shape));
    for (int index = 1; index <= GetCreateCount(shape); ++index) {
        auto part = SpecialBlockParts::isSpecial(ability) ? std::make_unique<SpecialBlockParts>(*group)
                                                          : std::make_unique<BlockParts>(*group);
        part->Create(layer, color, position, angle, shape, index, sleepTime);
        group->parts.push_back(std::move(part));
    }
    // Both calls loop over the parts, so they come after the last one is added.
    group->SetAvility(ability);
    group->JointParts();
    return board().AddBlock(std::move(group));
}

BlockGroup::BlockGroup(Layer* layer, int color, int shape) : layer_(layer) {
    data_.kind = BlockData::Kind::Block;
    data_.command = {.color = color, .shape = shape};
    // No part exists yet, so CreateHitEffect reads the shape from the group's own record set
    // above.
    CreateHitEffect();
}

BlockGroup::~BlockGroup() = default;

void BlockGroup::CreateHitEffect() {
    const int shape = data_.command.shape;
    effectCenter =
        CreateBox2DLoalCenterPosFromFile(blockShapeFile(shape), format("block%d_1_break1", shape), BLOCK_SCALE[shape]);
}

void BlockGroup::JointParts() {
    // Starts at the second part, so a block of one part gets no joint.
    for (size_t i = 1; i < parts.size(); ++i) weld(GetBlockDataPtr()->body, parts[i]->GetBlockDataPtr()->body);
}

void BlockGroup::Destroy() {
    // The first part calls DidThroughBlock before the second is destroyed, so the touches of both
    // can still be read.
    for (const auto& part : parts) part->Destroy();
    DestroySwordEffect();
}

// What is passed on to the parts

BlockData* BlockGroup::GetBlockDataPtr() {
    return firstPart().GetBlockDataPtr();
}

void BlockGroup::SetAvility(unsigned ability) {
    for (const auto& part : parts) part->SetAvility(ability);
    ability_ = ability;
}

void BlockGroup::ClearTouchFlags() {
    for (const auto& part : parts) part->ClearTouchFlags();
}

void BlockGroup::Draw() {
    for (const auto& part : parts) part->Draw();
}

void BlockGroup::EffectDraw() {
    for (const auto& part : parts) part->EffectDraw();
}

b2Vec2 BlockGroup::GetPosition() const {
    return firstPart().GetPosition();
}

float BlockGroup::GetAngle() const {
    return firstPart().GetAngle();
}

b2Vec2 BlockGroup::GetLinearVelocity() const {
    return firstPart().GetLinearVelocity();
}

float BlockGroup::GetAngularVelocity() const {
    return firstPart().GetAngularVelocity();
}

float BlockGroup::getGravityScale() const {
    return firstPart().getGravityScale();
}

void BlockGroup::SetLinearVelocity(const b2Vec2& velocity) {
    for (const auto& part : parts) part->SetLinearVelocity(velocity);
}

void BlockGroup::SetAngularVelocity(float spin) {
    for (const auto& part : parts) part->SetAngularVelocity(spin);
}

void BlockGroup::SetGravityScale(float scale) {
    for (const auto& part : parts) part->SetGravityScale(scale);
}

void BlockGroup::SetTransform(const b2Vec2& position, float angle) {
    for (const auto& part : parts) part->SetTransform(position, angle);
}

void BlockGroup::SetMassData(const b2MassData* mass) {
    for (const auto& part : parts) part->SetMassData(mass);
}

// The sub-step

void BlockGroup::SuperUpdate() {
    for (const auto& part : parts) {
        part->Update(data_.listIndex);
        // Counts each part's arrival, so that a cross plays the sound once, when its second part
        // gets there.
        if (part->entered(BlockState::DeadWait) && ++deadWaitCount == parts.size()) playFinishingSound();
    }
    CheckState();
    // Runs before didBreak, whose sword effect needs the last entry of brokenParts.
    SetBreakIndex();
    if (entered(BlockState::BreakWait)) didBreak();
}

void BlockGroup::CheckState() {
    const BlockState first = firstPart().getState();
    // While one part of a cross is in BreakWait and the other still in Wait, the group keeps its
    // old state, so the break is not counted early.
    if (std::all_of(parts.begin(), parts.end(), [first](const auto& part) { return part->is(first); })) state_ = first;
}

void BlockGroup::SetBreakIndex() {
    for (const auto& part : parts) {
        const bool listed = std::count(brokenParts.begin(), brokenParts.end(), part.get()) > 0;
        if (part->is(BlockState::BreakWait) && !listed) brokenParts.push_back(part.get());
    }
}

bool BlockGroup::IsAllPartsDead() const {
    return std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part->isDestroy(); });
}

bool BlockGroup::IsAllPartsPreparationBreak() const {
    return std::all_of(parts.begin(), parts.end(), [](const auto& part) { return part->isPrepared(); });
}

// What the parts report

bool BlockGroup::activate(int partIndex) {
    if (activePart != kNoPart) return false;
    activePart = partIndex;
    return true;
}

void BlockGroup::didCutThrough(const BlockParts& part) {
    breakPosition = part.GetPosition();
    breakAngle = part.GetAngle();
    // Frees the block, so that the blade can go on to the other part of a cross.
    activePart = kNoPart;
}

void BlockGroup::holdAtBreakPose(BlockParts& part) const {
    part.SetTransform(breakPosition, breakAngle);
}

void BlockGroup::DidFailBlockParts() {
    for (const auto& part : parts) part->SetFail();
    activePart = kNoPart;
    playSound("sounds/EDGE_SE13_L");
    board().SetBlockCommand(bladeIndex(), {});
    logFate(LogStatus::Failure);
    state_ = BlockState::Fail;
}

void BlockGroup::DidThroughBlock() {
    const auto isTouched = [](const auto& part) { return part->GetBlockDataPtr()->isTouched(); };
    // A block whose fate is already logged gets no second line, and one that was touched is not
    // logged as ignored.
    if (!fateLogged_ && std::none_of(parts.begin(), parts.end(), isTouched)) logFate(LogStatus::Ignored);
}

int BlockGroup::bladeIndex() const {
    for (const auto& part : parts) {
        if (const int index = part->bladeIndex(); index != BlockData::kNoBlade) return index;
    }
    return BlockData::kNoBlade;
}

void BlockGroup::logFate(LogStatus status) {
    board().AddBlockLog(status, *GetBlockDataPtr());
    fateLogged_ = true;
}

// The break

void BlockGroup::didBreak() {
    // A count of 0 gives EDGE_SE05, 3 gives EDGE_SE08, and 6 or more give EDGE_SE11.
    playSound(format("sounds/EDGE_SE%02d", std::min(kFirstBreakSound + battle().breakSoundCount++, kLastBreakSound)));

    PlayerManager& party = playerManager();
    if (!reentered) {
        party.AddCombo();
        party.CheckCCGageEvent();
    }
    // Counted for a re-entered block too, unlike the combo above.
    party.SetContinuityCount(party.GetContinuityCount() + 1);

    // A reference into the first part's record, so logFate below passes on what is filled in here.
    BlockCommand& command = GetBlockDataPtr()->command;
    command.continuity = party.GetContinuityCount();
    command.brokenState |= reentered ? kBrokenReentered : kBrokenClean;
    if (isLastOfTurn(party.getComboData())) command.brokenState |= kBrokenLast;

    // Reads the continuity and the broken state set above, and compares the colour with the cuts
    // before this one, so it stands between filling the command and sending it.
    CreateMessageBlock();
    board().SetBlockCommand(bladeIndex(), command);
    logFate(LogStatus::Success);
    SetSwordEffect();
}

void BlockGroup::CreateMessageBlock() {
    const BlockCommand& command = GetBlockDataPtr()->command;
    const Point here = firstPart().GetPos();
    const auto show = [&](Message type, int color, Point offset = {}) {
        return BlockMessage::Create(this, layer_, color, here + offset, type);
    };

    BlockMessage* first = show(reentered ? Message::Reentered : Message::Clean, command.color);
    if (command.color == kColorRainbow) {
        show(Message::Rainbow, command.color);
        noteForLesson(&TutorialBattleState::rainbowDone);
    }
    if (const int color = chainColor(playerManager().getComboData(), command.color)) {
        show(Message::ColorChain, color);
        noteForLesson(&TutorialBattleState::colorChainDone);
    }
    if (command.continuity > 1) {
        show(Message::Chain, command.color, {50, 50});
        first->setPos(here + Point(-50, -50));
    }
    if (command.brokenState & kBrokenLast) {
        show(Message::AllCut, command.color, {-30, 30});
        // setPos is absolute: for a chained block that is also the last, this replaces the offset
        // of -50, -50 from above.
        first->setPos(here + Point(-30, -30));
    }
}

void BlockGroup::SetSwordEffect() {
    using Type = BattleEffectManager::EffectType;
    const Type type = reentered ? Type::SwordTrail : Type::CriticalSwordTrail;
    swordEffect = BattleEffectManager::GetInstance()->GetEffect(type).node;
    const Point direction = brokenParts.back()->GetCheckPointVec();
    // The arguments are x, then y, so the angle is measured from the y axis towards the x axis: 0,
    // 1 gives 0 degrees and 1, 0 gives 90.
    swordEffect->setRotation(toDegrees(std::atan2(direction.x, direction.y)));
    layer_->add(swordEffect.get(), firstPart().GetPos(), kSwordEffectZ);
}

void BlockGroup::DestroySwordEffect() {
    // Null until the block breaks and again after this, so a second call does nothing.
    if (!swordEffect) return;
    swordEffect->removeFromParent();
    BattleEffectManager::GetInstance()->DetachEffect(swordEffect);
    swordEffect = nullptr;
}

void BlockGroup::playFinishingSound() const {
    // The heart sound replaces the other two, while the all-attack one is added to the usual
    // sound.
    if (ability_ & kAbilityHeart) return playSound("sounds/EDGE_SE18");
    playSound("sounds/EDGE_SE11");
    if (ability_ & kAbilityAllAttack) playSound("sounds/EDGE_SE20");
}
