/*
 * Folds a holder's list into yes or no answers, rates, amounts and board rules, and also ages and
 * removes its statuses. Rates are products that start at 1, so an empty list leaves a value as it
 * was. Conditional rates read the party's HP or the board at the moment of the call, so the same
 * list can give another result later. `SubStatusTurnCounter` only counts down; expired statuses go
 * in a separate step, through `UpdateStatusArray` or `DestroyZeroCountStatusArray`. Removal always
 * calls `Destroy` itself, because another copy of the list may still share the status.
 */
#include "game/battle/units/statuses/StatusList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;
using enum StatusKind;

namespace {

/// `rate` is a field of a status, or a function of one.
template <class Rate>
float product(const StatusList& list, Rate rate) {
    float result = 1;
    for (const auto& status : list) result *= std::invoke(rate, *status);
    return result;
}

bool hasEnoughHp(const UnitStatus& status) {
    // The casts keep the fraction of the division. Reaching the bound is enough: 500 of 1000 HP
    // meets an `m_hp_percentage` of 0.5.
    return static_cast<float>(playerManager().getHp()) / static_cast<float>(playerManager().getMaxHp()) >=
           status.m_hp_percentage;
}

float attackRate(const UnitStatus& status) {
    const float rate = status.m_attack_rate;
    // A condition that does not hold yields 1, which drops out of the product.
    switch (status.m_status_flag) {
        // Applies the rate once per critical: 1.5 with a count of 2 gives 2.25, and a count of 0
        // gives 1.
        case UpAtkWhenCritical: return std::pow(rate, static_cast<float>(board().GetCriticalCount()));
        case UpAtkWhenPerfect: return board().GetLastBlockBrokenState(kBrokenLast) ? rate : 1;
        case UpAtkWhenMaxHP: return hasEnoughHp(status) ? rate : 1;
        default: return rate;
    }
}

float defenceRate(const UnitStatus& status) {
    return status.is(UpDefenceRateWhenMaxHP) && !hasEnoughHp(status) ? 1 : status.m_defence_rate;
}

// Asks for exactly full HP and does not read `m_hp_percentage`, unlike the attack and defence
// conditions.
float timeRate(const UnitStatus& status) {
    return status.is(ExtendTimeRateMaxHP) && playerManager().getHp() != playerManager().getMaxHp() ? 1
                                                                                                   : status.m_rate_time;
}

float takeDamage(const StatusList& list, float StatusRecord::*damage) {
    float sum = 0;
    for (const auto& status : list) {
        // Reads and clears the mark in one go, so asking changes the status: one left out by this
        // call counts in the next.
        if (!std::exchange(status->m_isSkipFirstEffect, false)) sum += (*status).*damage;
    }
    return sum;
}

template <class Test>
void destroyWhere(StatusList& list, Test test) {
    // Walks a copy, since each removal erases from `list` and would invalidate the iterators of a
    // loop over it. The copy also keeps each status alive until the walk ends.
    for (const auto& status : StatusList(list)) {
        if (test(*status)) DestroyStatusArray(list, status.get());
    }
}

/// The first shown status with the same picture or of the same kind decides.
bool isShownAlready(const UnitStatus& status, const std::vector<UnitStatus*>& shown) {
    for (const UnitStatus* other : shown) {
        if (other->m_icon_filename == status.m_icon_filename) {
            // One picture can carry different tints, so only an equal colour makes the two icons
            // look alike.
            return other->getIcon()->getColor() == status.getIcon()->getColor();
        }
        if (other->is(status.m_status_flag)) return false;
    }
    return false;
}

}  // namespace

bool hasStatus(const StatusList& list, StatusKind kind, int* index) {
    // Finds the oldest status of the kind. Without one, `index` keeps its old value, so the caller
    // has to check the answer first.
    const auto found = std::ranges::find_if(list, [=](const auto& status) { return status->is(kind); });
    if (found == list.end()) return false;
    if (index) *index = static_cast<int>(found - list.begin());
    return true;
}

bool IsBindSkill(const StatusList& list, int* index) {
    return hasStatus(list, BindSkill, index);
}

bool IsBindAtk(const StatusList& list, int* index) {
    return hasStatus(list, BindAttack, index);
}

bool IsOneSafeLife(const StatusList& list, int* index) {
    return hasStatus(list, OneSafeLife, index);
}

bool IsParalyze(const StatusList& list, int* index) {
    // One draw serves the whole list and also picks the deciding status. With two statuses of 30
    // percent, `chanceToAct` falls to 0.7 and then to 0.49; a draw of 0.6 gets past the first and
    // is caught by the second, whose place goes to `index`.
    const float draw = randomUnit();
    float chanceToAct = 1;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]->is(Paralyze)) continue;
        chanceToAct *= 1 - list[i]->m_atk_fail_rate / 100;
        if (draw > chanceToAct) {
            if (index) *index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool IsScreenInterference(const StatusList& list) {
    return hasStatus(list, ScreenInterference);
}

bool IsSetNoColorUi(const StatusList& list) {
    return hasStatus(list, NoColorSkill);
}

bool IsSetNoSelectUi(const StatusList& list) {
    return hasStatus(list, NoSelectSkill);
}

bool IsIgnoreTime(const StatusList& list) {
    return hasStatus(list, IgnoreTime);
}

bool ExclusiveUnitStatus(const StatusList& list, const UnitStatus& status) {
    // The mark of the incoming status counts here, not that of the listed one.
    return status.m_is_mutual_status && hasStatus(list, status.m_status_flag);
}

bool ExclusiveUnitStatus(const StatusList& list, StatusKind kind) {
    return std::ranges::any_of(list,
                               [=](const auto& status) { return status->m_is_mutual_status && status->is(kind); });
}

bool isDuplicationStatus(const StatusList& list, StatusKind kind) {
    // `UpAtkWhenMaxHP` is not in the group and is looked up as a kind of its own.
    if (kind != UpAttackRate && kind != UpAtkWhenCritical && kind != UpAtkWhenPerfect) return hasStatus(list, kind);
    return hasStatus(list, UpAttackRate) || hasStatus(list, UpAtkWhenCritical) || hasStatus(list, UpAtkWhenPerfect);
}

float GetStatusAttackRate(const StatusList& list) {
    return product(list, attackRate);
}

float GetStatusDefenceRate(const StatusList& list) {
    // The floor applies to the finished product, not to each rate.
    return std::max(product(list, defenceRate), 0.f);
}

float GetStatusDefenceRate(const StatusList& list, const UnitData& attacker) {
    const auto rateAgainstAttacker = [&](const UnitStatus& status) {
        // A guard against another colour gives 1, not 0, so that it drops out. Rates of 0.5 for
        // every colour and 0.8 for red make 0.4 against a red attacker and 0.5 against the others.
        return status.m_attribute == kColorNone || status.m_attribute == attacker.colorAttr ? defenceRate(status) : 1;
    };
    return std::max(product(list, rateAgainstAttacker), 0.f);
}

float GetStatusHPRate(const StatusList& list) {
    return product(list, &StatusRecord::m_rate_hp);
}

float GetStatusResilienceRate(const StatusList& list) {
    return product(list, &StatusRecord::m_resilience_rate);
}

float GetStatusAllResilienceRate(const StatusList& list) {
    return product(list, &StatusRecord::m_all_resilience_rate);
}

float GetTransitionTimeRate(const StatusList& list) {
    return product(list, timeRate);
}

float GetStatusDamageRate(const StatusList& list) {
    return takeDamage(list, &StatusRecord::m_damage_rate);
}

float GetStatusDamagePoint(const StatusList& list) {
    return takeDamage(list, &StatusRecord::m_damage_point);
}

float GetCCGageFactor(const StatusList& list) {
    float sum = 0;
    for (const auto& status : list) {
        // The check of the kind is needed because the field defaults to 1: without it, every
        // unrelated status would add 1.
        if (status->is(CCGageFactor)) sum += status->m_ccGageFactor;
    }
    return sum;
}

int GetStatusBattleAbility(const StatusList& list) {
    int bits = 0;
    // Joined with OR, so a bit that two statuses share is simply set; a sum would carry into
    // another bit.
    for (const auto& status : list) bits |= status->m_battleAbility;
    return bits;
}

int GetInterferenceSpriteNum(const StatusList& list) {
    int count = 0;
    for (const auto& status : list) {
        // The newest such status wins; the numbers are not added.
        if (status->is(ScreenInterference)) count = status->m_spriteNum;
    }
    return count;
}

int GetRainbowCount(const StatusList& list) {
    for (const auto& status : list) {
        // Here the oldest status with a count other than 0 wins.
        if (status->m_rainbow_count != 0) return status->m_rainbow_count;
    }
    return 0;
}

void SetPlayerBlockAbility(const StatusList& list) {
    BlockManager& rules = board();
    // Starts from neutral rules, so that those of statuses no longer in the list disappear. The
    // board follows a change of the list only when this runs again.
    rules.ignoreOneWay = rules.ignoreMultiCut = false;
    rules.selectCountBonus = 0;
    for (const auto& status : list) {
        rules.ignoreOneWay |= status->m_ignoreOneWay;
        rules.ignoreMultiCut |= status->m_ignorePlural;
        rules.selectCountBonus = engine::saturatingAdd(rules.selectCountBonus, status->m_addSelectBlockCnt);
    }
}

void SubStatusTurnCounter(StatusList& list) {
    for (const auto& status : list) {
        // The mark uses up one count-down: a counter of 3 stays at 3 in the first call and becomes
        // 2 in the second.
        if (!std::exchange(status->m_isSkipFirstCounter, false)) status->SubTurnCounter();
        BattleLog::Util::UpdateStatusLog(status.get());
    }
}

bool UpdateStatusArray(StatusList& list) {
    bool anyExpired = false;
    for (const auto& status : list) {
        status->Update();
        anyExpired |= status->isExpired();
    }
    // Waits until the loop is over, because erasing inside it would invalidate its iterators.
    if (anyExpired) DestroyZeroCountStatusArray(list);
    return anyExpired;
}

void DestroyZeroCountStatusArray(StatusList& list) {
    destroyWhere(list, [](const UnitStatus& status) { return status.isExpired(); });
}

void DestroyStatusArray(StatusList& list, UnitStatus* status) {
    const auto found = std::ranges::find_if(list, [=](const auto& listed) { return listed.get() == status; });
    // A status that is not in this list is left untouched.
    if (found == list.end()) return;
    BattleLog::Util::RemoveStatusLog(status);
    status->Destroy();
    // Comes last, since it may release the last reference and leave `status` dangling.
    list.erase(found);
}

void DestroyStatusById(StatusList& list, StatusKind kind) {
    destroyWhere(list, [=](const UnitStatus& status) { return status.is(kind); });
}

void AllDestroyStatusArray(StatusList& list) {
    // Clearing alone would leave the icons of statuses that another copy of the list still holds.
    for (const auto& status : list) status->Destroy();
    list.clear();
}

void SetStatusIconPos(const StatusList& list, Point origin, int columns) {
    for (int i = 0; i < std::ssize(list); ++i) {
        // With 4 columns, icon 5 lands in column 1 of row 1, its centre 1.5 icon sizes from
        // `origin` both ways. `columns` must not be 0. The step is the icon's own size, so the
        // grid is even only for icons of equal size.
        const int column = i % columns, row = i / columns;
        Sprite* icon = list[i]->getIcon();
        icon->setPosition(origin + icon->getContentSize().at(column + 0.5f, row + 0.5f));
    }
}

std::vector<UnitStatus*> GetNotDuplicationStatus(const StatusList& list) {
    std::vector<UnitStatus*> shown;
    for (const auto& status : list) {
        if (!isShownAlready(*status, shown)) shown.push_back(status.get());
    }
    return shown;
}
