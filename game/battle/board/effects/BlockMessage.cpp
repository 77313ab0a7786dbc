/*
 * Shows one message about a break and later sends flares from its place to the party. Create puts
 * the message on the board and shows it at once. Wait then holds until the block is dead and the
 * party is in battle, and DeadWait runs the flares and a closing burst before the message itself
 * dies.
 */
#include "game/battle/board/effects/BlockMessage.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/effects/FlareTargets.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/effects/BattleEffectManager.h"
#include "game/battle/flow/effects/ComboNumEffectCCBILayer.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/script/layout/CCBHandlerNode.h"

using namespace engine;
using EffectType = BattleEffectManager::EffectType;

namespace {

constexpr const char* kExitTimeline = "OUT";
constexpr float kEffectScale = 1.4f;
constexpr int kChainZ = 10;
constexpr int kCleanZ = 11;

Node* pooled(EffectType type) {
    return BattleEffectManager::GetInstance()->GetEffect(type).node;
}

}  // namespace

BlockMessage* BlockMessage::Create(const BlockBase* owner, Layer* layer, int color, Point position, MESS_TYPE type) {
    // The board takes ownership here, so the pointer that is returned does not own the message.
    BlockMessage* message = board().AddBlock(std::unique_ptr<BlockMessage>(new BlockMessage(owner, layer)));
    message->data_.command.color = color;
    message->data_.sprite->setColor(attributeColor(color));
    message->setPos(position);
    // Comes last, because showing a message reads the colour and position set above.
    message->SetMessageType(type);
    return message;
}

// Keeps a weak watch instead of a pointer, since the owner may be destroyed first.
BlockMessage::BlockMessage(const BlockBase* owner, Layer* layer) : owner_(owner->watch()), layer_(layer) {
    data_.kind = BlockData::Kind::Message;
    data_.sprite = addAnchor(layer, 0);
    data_.body = adopt(physicsFactory().CreateSensorBox(1));
}

BlockMessage::~BlockMessage() = default;

void BlockMessage::SetMessageType(MESS_TYPE type) {
    switch (type) {
        case MESS_TYPE::Chain: return showChain();
        case MESS_TYPE::Clean: return showPooled(pooled(EffectType::CriticalTitle), kCleanZ);
        case MESS_TYPE::ColorChain:
            // Colour 3, for instance, reads ColorChain_3.ccbi.
            return CreateMessageCCBIEffect(format("view/BattleEffect/Titles/ColorChain_%d.ccbi", data_.command.color));
        case MESS_TYPE::Rainbow: return CreateMessageCCBIEffect("view/BattleEffect/Titles/RainbowSlash.ccbi");
        case MESS_TYPE::Reentered:
        case MESS_TYPE::AllCut: return;
    }
}

void BlockMessage::CreateMessageCCBIEffect(const std::string& file) {
    battle().AddHeadlineEffect(file);
}

void BlockMessage::showChain() {
    showPooled(pooled(EffectType::ComboNumber), kChainZ);
    // Stays null when the pooled effect was not a handler node or holds another kind of layer; the
    // number is then left alone.
    auto* number = effect_ ? dynamic_cast<ComboNumEffectCCBILayer*>(effect_->getNode()) : nullptr;
    if (!number) return;
    for (LabelBMFont* label : {number->getComboNum(), number->getComboNum_Sub()}) {
        // Both labels get the same text, such as "a4" after four breaks in a row.
        if (label) label->setString(format("a%d", playerManager().GetContinuityCount()));
    }
}

void BlockMessage::showPooled(Node* effect, int zOrder) {
    effect_ = dynamic_cast<SPlayer::CCBHandlerNode*>(effect);
    // An effect of another type is not added to the layer, and effect_ stays null for the later
    // steps.
    if (!effect_) return;
    effect_->setScale(kEffectScale);
    effect_->isAutoRemoveOnFinish(true, kExitTimeline);
    layer_->add(effect, GetPos(), zOrder);
}

void BlockMessage::Wait() {
    // Both conditions must hold in the same update; until then the message waits, however long its
    // block has been gone.
    if (!playerManager().is(PartyState::Battle) || !isOwnerDead()) return;
    state_ = BlockState::DeadWait;
    flares.CreateEmitter(layer_->convertToWorldSpace(GetPos()), flareTargets(), data_.command.color);
    burstPending = true;
}

void BlockMessage::DeadWait() {
    if (flares.UpdateEmitter()) return;
    // Passes here twice. The first time the flares have finished, the flag is taken and the burst
    // starts; once UpdateEmitter reports the end again, the flag is false and the message dies.
    if (std::exchange(burstPending, false)) {
        flares.CreateBurst(flareTargets());
    } else {
        state_ = BlockState::Dead;
    }
}

bool BlockMessage::isOwnerDead() const {
    const auto owner = owner_.lock();
    // An expired watch counts as dead, so a message whose owner has been freed still goes on to
    // its flares.
    return !owner || (*owner)->is(BlockState::Dead);
}

std::vector<Point> BlockMessage::flareTargets() const {
    std::vector<Point> targets = flare_targets::members(data_.command.color);
    // Pink flares fly to the HP bar as well as to the members.
    if (data_.command.color == kColorPink) targets.push_back(flare_targets::hpBar());
    return targets;
}

void BlockMessage::DestroyEmitter() {
    flares.DestroyEmitter();
    if (!effect_) return;
    effect_->playTimeline(kExitTimeline);
    BattleEffectManager::GetInstance()->DetachEffect(effect_);
    // Dropping the reference makes a second call skip the exit timeline and the detaching.
    effect_ = nullptr;
}

void BlockMessage::Destroy() {
    DestroyEmitter();
    BlockBase::Destroy();
}
