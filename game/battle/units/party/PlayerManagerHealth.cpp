// The party's damage, recovery and statuses.
#include "engine/core/Saturating.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/effects/CCActionFactory.h"

using namespace engine;

namespace {

// Turns hits, heals and statuses into changes of the shared HP. A hit or a heal is first added to
// a pending sum, and each sub-step then moves a part of it into the HP: Dama drains damage while
// the party is in that state, and Recovery fills in whatever the state. Both use one drainStep, so
// the latest hit or heal sets the pace. Adding or removing a status changes only the list;
// ApplyUnitStatus must follow for the maximum HP, the clock, the board and the queue to feel it.
constexpr float kQuakeStep = 0.03f;
constexpr float kBarQuake = 5, kFieldQuake = 10;
constexpr float kIconScale = 1.35f;

// What kCureAll cures. A new harmful kind has to be entered here, or a full cure and a revival
// will leave it in place.
constexpr StatusKind kAilments[] = {
    StatusKind::BindSkill,         StatusKind::BindAttack,   StatusKind::Paralyze,      StatusKind::Damage,
    StatusKind::ReductionTimeRate, StatusKind::NoColorSkill, StatusKind::NoSelectSkill, StatusKind::ScreenInterference,
};

void shake(Node* node, float distance) {
    // Dama calls this in every sub-step. A quake begun during another would take the shaken
    // position for the place of rest, and the node would drift away.
    if (node->isRunningActions()) return;
    node->runAction(CCActionFactory::GetInstance()->CreateQuake(node->getPosition(), kQuakeStep, distance));
}

void cure(StatusList& statuses, int cureId) {
    // Loops over a copy, because DestroyStatusArray takes entries out of the list itself.
    for (const auto& status : StatusList(statuses)) {
        if (PlayerManager::CanRecoveryStatus(cureId, status.get())) DestroyStatusArray(statuses, status.get());
    }
}

}  // namespace

// HP

int PlayerManager::GetMaxHpApplyStatus() const {
    int sum = 0;
    for (const UnitBase* member : members) {
        // Each member's own rate applies to that member alone, and the fraction is cut off before
        // the next is added.
        sum = plusTruncated(sum, static_cast<float>(member->data.currentHp) * GetStatusHPRate(member->data.statuses));
    }
    // The sword's percentage is added to the party's rate, not multiplied with it: a rate of 1.5
    // and a bonus of 10 give 1.6. Members summing to 2000 then give 3200.
    return scaled(sum, GetStatusHPRate(statuses) + static_cast<float>(swordHpBonus) / 100);
}

void PlayerManager::refillHp() {
    maxHp = hp = GetMaxHpApplyStatus();
    UpdateHpBar();
}

void PlayerManager::UpdateHpBar() {
    // Without the test, a party with no maximum HP would divide by zero; it shows an empty bar
    // instead.
    hpBar->SetPercentage(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) * 100 : 0);
}

void PlayerManager::PlayerRevival() {
    hp = maxHp;
    shownDamage = pendingDamage = 0;
    // The HP is full already, so this is for the number and the sound. Recovery finds no room and
    // drops the points.
    SetRecovery(maxHp);
    RecoveryStatusToMaster(kCureAll);
    for (UnitBase* member : members) RecoveryStatusToTarget(kCureAll, member);
    // After the cures and the refill, so that the save holds the revived party.
    battle().WriteSaveData();
    state = PartyState::End;
}

// Damage

void PlayerManager::SetDamage(const UnitData& attacker) {
    BattleLog::Util::AttackLogEtoP(attacker);
    takeDamage(scaled(attacker.attackPoint, GetStatusDefenceRate(statuses, attacker)), attributeColor(kColorRed));
    battle().tutorialState.awaitPartyHit = false;
}

// Without `applyDefense` the points count as they are, which is how poison gets past the party's
// defence.
void PlayerManager::SetStatusDamage(const UnitData& source, bool applyDefense) {
    const int damage =
        applyDefense ? scaled(source.attackPoint, GetStatusDefenceRate(statuses, source)) : source.attackPoint;
    takeDamage(damage, attributeColor(source.colorAttr));
    for (const auto& status : statuses) {
        if (status->is(StatusKind::Damage)) status->SetParticleEmitter({0, 0});
    }
}

void PlayerManager::takeDamage(int damage, Color3 color) {
    // A hit that arrives during a drain joins what is left: 300 still pending and a new 200 show
    // as 500. With party damage off nothing is added, yet the state, the number and the sound
    // still follow.
    if (!battle().partyDamageOff) pendingDamage = engine::saturatingAdd(pendingDamage, damage);
    shownDamage = pendingDamage;
    drainStep = drainStepFor(shownDamage);
    state = PartyState::Dama;
    hpBar->CreateDamaEffect(shownDamage, color);
    AudioManager::getInstance()->playSE("sounds/EDGE_SE21");
}

void PlayerManager::sufferPoison() {
    const float damage = GetStatusDamageRate(statuses) * static_cast<float>(maxHp);
    if (damage <= 0) return;
    // Any poison costs at least 1 HP. A rate of 0.1 on 5000 HP takes 500, while 0.01 on 50 would
    // be 0.5 and takes 1.
    SetStatusDamage({.colorAttr = kColorGreen, .attackPoint = engine::saturatingCast(std::max(damage, 1.0f))}, false);
}

void PlayerManager::Dama() {
    shake(hpLayer, kBarQuake);
    shake(battle().getGroundLayer(), kFieldQuake);

    // One branch runs per sub-step, and defeat is judged only when the whole hit has drained. With
    // 100 HP, 250 pending, a step of 100 and no heal, the HP is 0 after the first sub-step, the
    // next two use up the rest, and the fourth calls faceDefeat. A heal that fills in meanwhile
    // can still save the party.
    if (pendingDamage > 0) {
        const int points = std::min(drainStep, pendingDamage);
        pendingDamage -= points;
        hp = std::max(hp - points, 0);
    } else if (hp <= 0) {
        faceDefeat();
    } else if (!hpBar->isShowingNumber()) {
        const bool enemiesActing = battle().is(BattleState::BattleEnemy) && enemyManager().is(EnemyPhase::Battle);
        state = enemiesActing ? PartyState::Status : PartyState::End;
    }
    UpdateHpBar();
}

void PlayerManager::faceDefeat() {
    int saviour = 0;
    // The index is used only after a true answer; it names the status that pays for the rescue.
    if (!IsOneSafeLife(statuses, &saviour)) {
        state = PartyState::Dead;
        return;
    }
    // The state stays Dama. With 1 HP the next sub-step passes the defeat test and waits for the
    // number to finish.
    hp = 1;
    hpBar->CreateLifeSafeEffect();
    // Used up, so one status saves the party once.
    DestroyStatusArray(statuses, statuses[saviour].get());
    SetPosOfUI();
}

void PlayerManager::forgetEnemy(UnitBase* enemy) {
    // Both lists hold plain pointers, which would dangle once the enemy is deleted. An enemy that
    // attacked more than once is listed as often, and every entry goes.
    std::erase(attackers, enemy);
    for (UnitBase* member : members) std::erase(member->targets, enemy);
}

int PlayerManager::GetTotalDamageWithAttribute(int color) const {
    int total = 0;
    for (const UnitBase* attacker : attackers) {
        const UnitData& record = attacker->data;
        if (record.colorAttr != color) continue;
        // Worked out anew from the attacker's present attack and the party's present defence, not
        // from a record of the hits. An enemy listed twice counts twice.
        total = plusTruncated(total, static_cast<float>(record.attackPoint) * GetStatusDefenceRate(statuses, record));
    }
    return total;
}

// Recovery

void PlayerManager::SetRecovery(int points) {
    // A heal that arrives while another fills in joins it, and the number shows all that is
    // pending.
    pendingRecovery = engine::saturatingAdd(pendingRecovery, points);
    drainStep = drainStepFor(pendingRecovery);
    hpBar->CreateRecoveryEffect(pendingRecovery);
    AudioManager::getInstance()->playSE("sounds/EDGE_SE19");
}

void PlayerManager::StartRecovery() {
    for (auto waiting = recoveries.begin(); waiting != recoveries.end();) {
        // Time is added before the test, so a heal with a delay of 0 starts in the next Update.
        // Heals that come due together add up.
        waiting->elapsed += subStepTime();
        if (waiting->elapsed < waiting->delay) {
            ++waiting;
            continue;
        }
        SetRecovery(waiting->point);
        waiting = recoveries.erase(waiting);
    }
}

void PlayerManager::Recovery() {
    if (pendingRecovery <= 0) return;
    const int points = std::min(drainStep, pendingRecovery);
    const int room = std::max(engine::saturatingSubtract(maxHp, hp), 0);
    // Once the step is larger than the room, the rest is dropped. At 950 of 1000 HP, with 300
    // pending and a step of 100, the HP rises by 50 and the other 250 are lost.
    pendingRecovery = points > room ? 0 : pendingRecovery - points;
    hp = engine::saturatingAdd(hp, std::min(points, room));
    UpdateHpBar();
}

int PlayerManager::GetRecoveryPoint() const {
    int sum = 0;
    float factor = 1;
    for (const UnitBase* member : members) {
        const UnitData& record = member->data;
        sum = plusTruncated(sum, static_cast<float>(record.heal) * GetStatusResilienceRate(record.statuses));
        // Unlike the rate above, this one lifts everybody's healing, and such rates multiply.
        // Heals of 100 at an own rate of 1.5 and 200 at 1 sum to 350; one member's overall rate of
        // 2 makes that 700.
        factor *= GetStatusAllResilienceRate(record.statuses);
    }
    return scaled(sum, factor * GetStatusAllResilienceRate(statuses));
}

int PlayerManager::GetHealAttackTotalRecovery() const {
    int total = 0;
    for (const UnitBase* member : members) {
        for (const auto& status : member->data.statuses) {
            if (!status->is(StatusKind::HealAttack) || !comboData.isCut(status->m_attribute)) continue;
            const auto cuts = static_cast<float>(comboData.count[status->m_attribute]);
            // A member with a heal of 200, a rate of 0.5 and 3 cuts of the status's colour adds
            // 300. Several such statuses on one member add up.
            total =
                plusTruncated(total, static_cast<float>(member->data.heal) * status->m_attack_resilience_rate * cuts);
        }
    }
    return total;
}

bool PlayerManager::IsSameAttriHealAttackStatusExisted(int color) const {
    for (const UnitBase* member : members) {
        for (const auto& status : member->data.statuses) {
            if (status->is(StatusKind::HealAttack) && status->m_attribute == color) return true;
        }
    }
    return false;
}

// Statuses

void PlayerManager::AddStatus(std::unique_ptr<UnitStatus> status) {
    UnitStatus* added = acceptStatus(statuses, std::move(status), StatusReceiver::Party, hpBar->getLayer());
    // Null means that the status was dropped, so there is no icon to place.
    if (!added) return;
    added->getIcon()->setAnchorPoint(anchor::BottomLeft);
    added->getIcon()->setScale(kIconScale);
    SetStatusIconPos();
}

bool PlayerManager::RemoveStatus(UnitStatus* status) {
    DestroyStatusArray(statuses, status);
    return true;
}

void PlayerManager::AllRemoveStatus() {
    for (UnitBase* member : members) member->AllRemoveStatus();
    AllDestroyStatusArray(statuses);
}

void PlayerManager::ApplyUnitStatus() {
    battle().SetEndTimeRate(GetTransitionTimeRate(statuses));
    battle().clock().frozen = IsIgnoreTime(statuses);

    maxHp = GetMaxHpApplyStatus();
    // A lower maximum cuts the HP, but a higher one does not fill it. If the maximum falls from
    // 1500 to 1000, an HP of 1400 becomes 1000 and stays there when the maximum rises again.
    hp = std::min(hp, maxHp);
    UpdateHpBar();

    battle().getSelectBlockUI()->SetAllGray(IsSetNoColorUi(statuses));
    battle().getSelectBlockUI()->SetScrollLock(IsSetNoSelectUi(statuses));
    applyBlockStatuses();
}

void PlayerManager::applyBlockStatuses() {
    SetPlayerBlockAbility(statuses);
    board().CalcBlockSelectCount();
    battle().getSelectBlockUI()->ChangeCellPos();
}

bool PlayerManager::CanRecoveryStatus(int cureId, const UnitStatus* status) {
    // Id 0 cures nothing. A single kind is cured even if it is not among the ailments above.
    if (cureId != kCureAll) return cureId != 0 && status->is(static_cast<StatusKind>(cureId));
    return std::find(std::begin(kAilments), std::end(kAilments), status->m_status_flag) != std::end(kAilments);
}

void PlayerManager::RecoveryStatusToMaster(int cureId) {
    cure(statuses, cureId);
    ApplyUnitStatus();
}

void PlayerManager::RecoveryStatusToTarget(int cureId, UnitBase* unit) {
    // The party's derived values are not refreshed here, unlike in the cure of the party itself.
    cure(unit->data.statuses, cureId);
}

int PlayerManager::GetStatusSettingShape() const {
    for (const auto& status : statuses) {
        // The first status in the list with a valid shape wins.
        if (isBoardShape(status->m_block_shape)) return status->m_block_shape;
    }
    return 0;
}

std::vector<bool> PlayerManager::GetStatusRainbowFlags(int count) const {
    std::vector<bool> flags(std::max(count, 0));
    // The number of rainbows is fixed here, and the swaps below only move them. For 5 blocks and 2
    // rainbows, the first two flags start true, and exactly two are true at the end.
    std::fill_n(flags.begin(), std::min(count, GetRainbowCount(statuses)), true);
    for (int round = 0; round < count; ++round) {
        // The elements of vector<bool> are proxies for single bits, so they need its own static
        // swap.
        for (int i = 0; i < count; ++i) std::vector<bool>::swap(flags[i], flags[randomBelow(count)]);
    }
    return flags;
}
