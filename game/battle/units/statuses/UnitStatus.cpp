/*
 * Runs a single status: its counter, its icon and the effects it shows when it acts. The icon
 * hangs on a holder layer, which is created with the status and reaches the stage through
 * `SetDrawNode`. Particles go to that layer too, but sheet animations go to the party's member
 * layer, so `effects_` has to keep track of both.
 */
#include "game/battle/units/statuses/UnitStatus.h"

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/effects/EffectCatalog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusList.h"

using namespace engine;

namespace {

constexpr int kHolderZ = 1000;
constexpr int kAnimationZ = 100000;
constexpr float kBlinkSeconds = 0.5f;
constexpr int kBlinkOpacity = 64;

void showPartyStatusesOnSelector() {
    // Looks at the party's whole list and not at the status that triggered the call, so a status
    // shows here only once it is in that list.
    SelectBlockUI4* selector = battle().getSelectBlockUI();
    selector->SetAllGray(IsSetNoColorUi(playerManager().getStatuses()));
    selector->SetScrollLock(IsSetNoSelectUi(playerManager().getStatuses()));
}

}  // namespace

UnitStatus::UnitStatus(const std::string& iconFile) : holderLayer_(Layer::create()) {
    CreateIcon(iconFile);
}

void UnitStatus::CreateIcon(const std::string& file) {
    m_icon_filename = file;
    icon_ = Sprite::create(file);
    // The status works without its picture.
    if (!icon_) icon_ = Sprite::create();
    holderLayer_->addChild(icon_);

    turnLabel_ = icon_->add(LabelBMFont::create(), icon_->getContentSize().at(0.5f, 0.5f));
    turnLabel_->setFntFile("Fnt_alphabet.fnt");
    turnLabel_->setVisible(false);
}

void UnitStatus::Update() {
    effects_.removeFinished();
    // Starts a new blink only when the last has ended; otherwise each sub-step would pile another
    // action onto the icon. One blink takes a second, down to 64 and back to 255.
    if (m_turn_counter == 1 && !icon_->isRunningActions()) {
        icon_->runAction(sequence(fadeTo(kBlinkSeconds, kBlinkOpacity), fadeTo(kBlinkSeconds, 255)));
    }
}

void UnitStatus::Destroy() {
    // Runs again from the destructor after a list has called it, so each step here has to bear
    // repetition.
    holderLayer_->removeFromParent();
    effects_.removeAll();
}

void UnitStatus::InitTurnCounter(int turns) {
    m_turn_counter = turns;
    turnLabel_->setString(std::to_string(turns));
    showPartyStatusesOnSelector();
}

void UnitStatus::SubTurnCounter() {
    // The guard keeps an endless status at -1 and an expired one at 0.
    if (m_turn_counter > 0) turnLabel_->setString(std::to_string(--m_turn_counter));
}

void UnitStatus::SetEndlessTurn() {
    // Being neither 0 nor 1, this value never counts as expired and never starts the blinking.
    m_turn_counter = kEndless;
    turnLabel_->setString("");
}

void UnitStatus::SetDrawNode(Node* node) {
    holderLayer_->setAnchorPoint({0, 0});
    node->addChild(holderLayer_, kHolderZ);
}

void UnitStatus::tintIcon() {
    // This kind has a picture for each colour.
    if (!is(StatusKind::HealAttack)) icon_->setColor(attributeColor(m_attribute));
}

void UnitStatus::SetEffectEmitter(Point position) {
    SetParticleEmitter(position);
    SetAnimationEmitter(position);
}

void UnitStatus::SetParticleEmitter(Point position) {
    using namespace battleEffect;
    // The receiver matters as well as the kind: poison shows particles on the party but an
    // animation on an enemy. Other combinations show nothing.
    if (is(StatusKind::BindAttack)) {
        effects_.addParticles(kSleepParticles, holderLayer_, position, kFrontZ);
    } else if (is(StatusKind::Damage) && m_receive_status == StatusReceiver::Party) {
        effects_.addParticles(kPartyPoisonParticles, holderLayer_, position, kFrontZ);
    } else if (is(StatusKind::BindSkill) && m_receive_status == StatusReceiver::Member) {
        effects_.addParticles(kSealParticles, holderLayer_, position + kSealOffset, kFrontZ);
    }
}

void UnitStatus::SetAnimationEmitter(Point position) {
    if (is(StatusKind::Paralyze)) {
        PlayAnimation(battleEffect::kParalysis, position);
    } else if (is(StatusKind::Damage) && m_receive_status == StatusReceiver::Enemy) {
        PlayAnimation(battleEffect::kPoison, position);
    }
}

void UnitStatus::PlayAnimation(const SheetAnimation& animation, Point position) {
    // Taking the holder layer off the stage does not reach this layer, which is why `Destroy` also
    // clears `effects_`.
    effects_.addAnimation(animation, playerManager().getMemberLayer(), position, kAnimationZ);
}
