/*
 * Carries out what a skill describes through its flags and `Create...` members. A member's skill
 * runs in one call, receiver after receiver. An enemy's skill takes two: `EnemyBeginSkill` draws
 * the targets and sends particles to them, then `EnemyAttackSkill` applies the effect to the same
 * list. Values and statuses are pulled from the skill and handed to the party, members or enemies,
 * and the skill's effects are queued with delays that match the particles' flight.
 */
#include "game/battle/units/skills/SkillExecution.h"

#include <algorithm>
#include <numeric>

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/enemies/EnemyObject.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/skills/AttackSkills.h"
#include "game/battle/units/skills/OperationSkills.h"

using namespace engine;
using enum SkillBase::EmissionKind;

namespace {

/// In seconds: what follows a thrown particle waits for it to arrive; a member's boon shows almost at once.
constexpr float kFlightDelay = UnitParticles::kFlightTime;
constexpr float kBoonDelay = 0.1f;

// Works for whatever has an `AddStatus`: the party, a member or an enemy. Each status is moved
// out, so the receiver takes ownership and a list serves one receiver only; callers create a new
// list for each target.
template <class Receiver>
void AddUnitStatus(Receiver& receiver, NewStatuses statuses) {
    for (auto& status : statuses) receiver.AddStatus(std::move(status));
}

void grantToParty(const UnitBase& user, const SkillBase& skill) {
    if (skill.m_isGrantStatus) AddUnitStatus(playerManager(), skill.CreateMultiStatusForHpBar(user));
}

// `afflictSelector` calls this for each skill with the block flag, also for one that only lays a
// status on the selector. The cast lets such a skill pass without effect.
void changeBlocks(const SkillBase& skill) {
    if (const auto* operation = dynamic_cast<const BlockOperationSkill*>(&skill)) operation->Process();
}

// Unlike `actOnParty`, this does not call `ApplyUnitStatus` after granting.
void moveGauge(const UnitBase& user, const SkillBase& skill) {
    const auto* operation = dynamic_cast<const CCGageOperationSkill*>(&skill);
    if (!operation) return;
    operation->Process();
    grantToParty(user, skill);
}

void actOnParty(const UnitBase& user, SkillBase& skill, float delay) {
    PlayerManager& party = playerManager();
    // A skill that does not heal returns 0 here, and no recovery is started.
    if (const int recovery = skill.CreateRecoveryPoint(user.data)) party.SetRecovery(recovery, delay);
    grantToParty(user, skill);
    if (skill.m_isCureStatus) party.RecoveryStatusToMaster(skill.GetRecoveryStatus());
    // Comes after both the grant and the cure, so that the party applies the set of statuses that
    // results from them.
    party.ApplyUnitStatus();
    skill.PlayEffectAnimation({party.getHpBarPoint(), Group, delay});
}

// A member's skill

void EnemyVariousPointSkill(PlayerObject& user, SkillBase& skill, UnitList& targets) {
    targets = enemyManager().GetSkillTarget(&skill);
    for (UnitBase* target : targets) {
        auto* enemy = dynamic_cast<EnemyObject*>(target);
        if (!enemy) continue;
        if (!ExclusiveUnitStatus(enemy->data.statuses, StatusKind::DeleyAttack)) {
            enemy->AddTurnCount(skill.CreateVariousPoint());
        }
        // Outside the check above: an enemy whose turn count was left alone still gets the
        // statuses, the effect and the particle.
        if (skill.m_isGrantStatus) AddUnitStatus(*enemy, skill.CreateMultiStatusForEnemys(user));
        const Point position = enemy->data.sprite->getPosition();
        skill.PlayEffectAnimation({position, Unit});
        user.SetAtkParticle(position);
    }
}

/// Deals the skill's damage, if it has any, and answers the enemies that it has reached.
UnitList reachEnemies(const UnitData& user, SkillBase& skill) {
    const auto hitAmong = [&](const UnitList& candidates) -> UnitList {
        return UnitDamager(candidates).SetSkillDamage(user, &skill, skill.m_isUseDefence, skill.m_isUseAttribute);
    };
    EnemyManager& enemies = enemyManager();
    // The first matching flag decides. A counter picks from those who attacked, even if the colour
    // flag is set too, and a colour skill deals damage whatever `m_isDamageTarget` says. Only
    // after these two does a harmless skill merely choose its targets.
    if (skill.m_isCounterAttack) {
        return hitAmong(unitsOfColor(playerManager().getAttackers(), skill.GetCounterTargetAttribute()));
    }
    if (skill.m_isAttributeEnemyTarget) return hitAmong(enemies.GetAttriUnitArray(skill.getSkillData().effectColor));
    if (!skill.m_isDamageTarget) return enemies.GetSkillTarget(&skill);
    return enemies.SetSkillDamage(user, &skill, skill.m_isUseDefence, skill.m_isUseAttribute);
}

void actOnEnemies(PlayerObject& user, SkillBase& skill, UnitList& targets) {
    // Written before `reachEnemies`, which hands this same data to the damage code. Each use
    // overwrites the flags of the last, so a single-target skill clears `kAttackAll`.
    user.data.attackFlags = skill.m_isAllTarget ? UnitData::kAttackAll : 0;
    if (skill.m_isTurnCountChange) {
        EnemyVariousPointSkill(user, skill, targets);
        return;
    }

    targets = reachEnemies(user.data, skill);
    for (UnitBase* enemy : targets) {
        if (skill.m_isGrantStatus) AddUnitStatus(*enemy, skill.CreateMultiStatusForEnemys(user));
        const Point position = enemy->data.sprite->getPosition();
        if (skill.m_isDamageTarget) user.SetAtkParticle(position);
        skill.PlayEffectAnimation({position, Hit, kFlightDelay});
        // The same delay as the effect above, and as long as a particle's flight, so damage and
        // effect wait for the particle to arrive.
        enemy->SetDamageWait(kFlightDelay);
    }
    // When `m_isWideEffectOnly` is set, `EmitterEffects` drops the single effects queued in the
    // loop, and this one is all that shows. If no enemy was reached, nothing plays at the centre.
    if (skill.m_isAllTarget && !targets.empty()) {
        skill.PlayEffectAnimation({.position = enemyManager().GetEnemysCentrePoint(),
                                   .kind = Group,
                                   .delay = kFlightDelay,
                                   .allTargets = true});
    }
}

UnitList chooseMembers(PlayerObject& user, const SkillBase& skill) {
    // The user alone comes before a grimoire type, and a type before the record's colour, so a
    // skill with several of these flags follows the first.
    if (skill.m_isSelfTarget) return {&user};
    if (skill.m_isTypeTarget) return playerManager().GetSameTypePlayers(skill.GetTargetType());
    return playerManager().GetAttriUnitArray(skill.getSkillData().effectColor);
}

void actOnMembers(PlayerObject& user, SkillBase& skill, UnitList& targets) {
    PlayerManager& party = playerManager();
    const Node* layer = party.getMemberLayer();
    // Replaces the enemies that `actOnEnemies` may have left: after a skill that serves both, the
    // caller finds the members in `targets`.
    targets = chooseMembers(user, skill);
    for (UnitBase* member : targets) {
        // Under `m_isHelperOnly` the other members miss just the status; the cure and the effect
        // below still reach them.
        if (skill.m_isGrantStatus && (!skill.m_isHelperOnly || member->data.isHelper)) {
            AddUnitStatus(*member, skill.CreateMultiStatusForPlayer(user));
        }
        party.ApplyUnitStatus();
        if (skill.m_isCureStatus) party.RecoveryStatusToTarget(skill.GetRecoveryStatus(), member);
        const Point position = layer->convertToWorldSpace(member->data.sprite->getPosition()) - layer->getPosition();
        skill.PlayEffectAnimation({position, Unit, kBoonDelay});
    }
}

// An enemy's skill

/// A binding spares the members who could cure it.
std::vector<int> GetRecoveryUnitIndex(const SkillBase& skill, const UnitList& candidates) {
    // Pairs an effect id of the enemies' table in SkillFactory.cpp with the active skill id that
    // cures it: 20 binds attacks and 1000 frees them, 30 binds skills and 2000 frees them. A
    // change to those ids has to be made here as well.
    struct Remedy {
        int enemyEffect, memberEffect;
    };
    static constexpr Remedy kAttackBinding{20, 1000}, kSkillBinding{30, 2000};

    std::vector<int> spared;
    for (const Remedy& remedy : {kAttackBinding, kSkillBinding}) {
        if (skill.getSkillData().effectId != remedy.enemyEffect) continue;
        for (int i = 0; i < std::ssize(candidates); ++i) {
            // The index is a place in `candidates`, not in the party. If an enemy uses effect 20
            // and the candidates' skills are 300, 1000 and 10, the result is {1}.
            if (candidates[i]->data.skill.effectId == remedy.memberEffect) spared.push_back(i);
        }
    }
    return spared;
}

// An attack type from 1 to 3 is itself the number of targets, capped by the candidates: type 3
// with two candidates gives 2. Type 6 takes them all, and other types, such as 0 or 4, hit nobody.
int GetEnemySkillTargetCount(const SkillBase& skill, const UnitList& candidates) {
    constexpr int kMostByNumber = 3, kEverybody = 6;
    const int type = skill.getSkillData().attackType;
    const int available = static_cast<int>(candidates.size());
    if (type == kEverybody) return available;
    return type >= 1 && type <= kMostByNumber ? std::min(type, available) : 0;
}

void afflictMembers(const EnemyObject& user, SkillBase& skill, const UnitList& targets) {
    for (UnitBase* target : targets) {
        auto* member = dynamic_cast<PlayerObject*>(target);
        // Only a `PlayerObject` has skill points to lose, but the status and the effect below go
        // to any target.
        if (member && skill.m_isTurnCountChange) member->SetMpDamage(skill.CreateVariousPoint());
        if (skill.m_isGrantStatus) AddUnitStatus(*target, skill.CreateMultiStatusForPlayer(user));
        const Point halfPicture(0, target->data.sprite->getContentSize().height / 2);
        // Moves the effect down from the value label by half the picture's height: 40 units for a
        // picture 80 high.
        skill.PlayEffectAnimation({target->data.valueLabel->getPosition() - halfPicture, Unit, kFlightDelay});
    }
}

void afflictSelector(const EnemyObject& user, SkillBase& skill) {
    changeBlocks(skill);
    grantToParty(user, skill);
    skill.PlayEffectAnimation({battle().getSelectBlockUI()->GetPosition(), Unit});
    playerManager().ApplyUnitStatus();
}

// `GetEnemySkillTarget`, `EnemyBeginSkill` and `EnemyAttackSkill` all ask this, so the drawing and
// the use of targets agree on which skills need them.
bool aimsAtMembers(const SkillBase& skill) {
    return skill.m_isMemberTarget && !skill.m_isEnemyTarget;
}

}  // namespace

void TestPlayerBeginSkill(PlayerObject* user, SkillBase* skill, UnitList& targets) {
    // Asked once, before any receiver is served, so a skill of chance works as a whole or not at
    // all. On failure `targets` keeps its old content.
    if (!skill->IsCanEmitterSkill()) return;
    if (skill->m_isEnemyTarget) actOnEnemies(*user, *skill, targets);
    if (skill->m_isMemberTarget) actOnMembers(*user, *skill, targets);
    if (skill->m_isPartyTarget) {
        // What a drain takes reaches the party only when its hit has landed.
        actOnParty(*user, *skill, dynamic_cast<DrainAttackSkill*>(skill) ? kFlightDelay : kBoonDelay);
    }
    if (skill->m_isBlockOperation) changeBlocks(*skill);
    if (skill->m_isGageOperation) moveGauge(*user, *skill);
}

void GetEnemySkillTarget(const SkillBase* skill, UnitList& targets) {
    if (!aimsAtMembers(*skill)) return;

    const int color = skill->getSkillData().effectColor;
    const UnitList candidates = skill->m_isExceptAttributeTarget ? playerManager().GetExceptAttriUnitArray(color)
                                                                 : playerManager().GetAttriUnitArray(color);
    // Counted before the spared are taken out, so fewer may be hit: type 3 with four candidates,
    // two of them spared, hits 2. If all are spared, `targets` ends up empty.
    const int count = GetEnemySkillTargetCount(*skill, candidates);
    const std::vector<int> spared = GetRecoveryUnitIndex(*skill, candidates);
    targets.clear();
    for (const int index : GetRandomTargetNoArray(count, static_cast<int>(candidates.size()), spared)) {
        targets.push_back(candidates[index]);
    }
}

// The draw is random, so the caller has to pass this very list on to `EnemyAttackSkill`. A second
// draw could strike other members than those the particles flew to.
void EnemyBeginSkill(EnemyObject* user, SkillBase* skill, UnitList& targets) {
    if (!aimsAtMembers(*skill)) return;
    GetEnemySkillTarget(skill, targets);
    for (const UnitBase* member : targets) {
        user->SetAtkParticle(member->data.valueLabel->getPosition(), attributeColor(user->data.colorAttr));
    }
}

void EnemyAttackSkill(EnemyObject* user, SkillBase* skill, const UnitList& targets) {
    // A skill aimed at members does not also act on the party here. Blocks and gauge are checked
    // on their own below, so they can come on top of either.
    if (aimsAtMembers(*skill)) {
        afflictMembers(*user, *skill, targets);
    } else if (skill->m_isPartyTarget && !skill->m_isEnemyTarget) {
        actOnParty(*user, *skill, kFlightDelay);
    }
    if (skill->m_isBlockOperation) afflictSelector(*user, *skill);
    if (skill->m_isGageOperation) moveGauge(*user, *skill);
}

void SwordBeginSkill(const SkillBase* skill) {
    if (skill->m_isPartyTarget) playerManager().ApplyUnitStatus();
}

// Draws without putting back. For count 2, size 4 and {1} excluded, the pool is {0, 2, 3}; picking
// place 1 draws 2 and leaves {0, 3}, and then place 0 draws 0, giving {2, 0}. `size` must not be
// negative.
std::vector<int> GetRandomTargetNoArray(int count, int size, const std::vector<int>& excluded) {
    std::vector<int> remaining(size);
    std::iota(remaining.begin(), remaining.end(), 0);
    // Erases by value, not by place, so earlier removals do not shift later ones. A repeated index
    // or one out of range changes nothing.
    for (const int index : excluded) std::erase(remaining, index);

    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !remaining.empty()) {
        const auto pick = remaining.begin() + randomBelow(static_cast<int>(remaining.size()));
        // Copied before the erase, which invalidates the iterator.
        drawn.push_back(*pick);
        remaining.erase(pick);
    }
    return drawn;
}
