#pragma once

#include <memory>
#include <vector>

#include "game/battle/units/statuses/UnitStatus.h"

struct UnitData;

/// The statuses of one holder, oldest first. They are shared only because a unit's record is copied for every hit:
/// a status ends, icon and all, when it leaves its holder's list through one of the functions below.
using StatusList = std::vector<std::shared_ptr<UnitStatus>>;
/// Statuses that have no holder yet.
using NewStatuses = std::vector<std::unique_ptr<UnitStatus>>;

// What is there. A function that answers true stores the place of the deciding status in `index`, when it is given.

bool hasStatus(const StatusList& list, StatusKind kind, int* index = nullptr);
bool IsBindSkill(const StatusList& list, int* index = nullptr);
bool IsBindAtk(const StatusList& list, int* index = nullptr);
bool IsOneSafeLife(const StatusList& list, int* index = nullptr);
/// Draws once, so the answer changes from call to call. Two statuses of 30 percent paralyse 51 times in 100.
bool IsParalyze(const StatusList& list, int* index = nullptr);
bool IsScreenInterference(const StatusList& list);
bool IsSetNoColorUi(const StatusList& list);
bool IsSetNoSelectUi(const StatusList& list);
bool IsIgnoreTime(const StatusList& list);

/// Whether the holder has to refuse `status`.
bool ExclusiveUnitStatus(const StatusList& list, const UnitStatus& status);
/// Whether an exclusive status of that kind is there.
bool ExclusiveUnitStatus(const StatusList& list, StatusKind kind);
/// Whether that kind is there; the plain, critical and perfect attack rates count as one kind.
bool isDuplicationStatus(const StatusList& list, StatusKind kind);

// Rates, which multiply. A conditional status counts only while its condition holds.

float GetStatusAttackRate(const StatusList& list);
/// Never below 0.
float GetStatusDefenceRate(const StatusList& list);
/// Without the statuses that guard against another colour.
float GetStatusDefenceRate(const StatusList& list, const UnitData& attacker);
float GetStatusHPRate(const StatusList& list);
float GetStatusResilienceRate(const StatusList& list);
float GetStatusAllResilienceRate(const StatusList& list);
/// The rate of the cutting time.
float GetTransitionTimeRate(const StatusList& list);

// Amounts

/// The poison of one status step. A status that is to skip its first damage adds nothing, and loses that mark.
float GetStatusDamageRate(const StatusList& list);
float GetStatusDamagePoint(const StatusList& list);
/// A sum, so 0 without such a status.
float GetCCGageFactor(const StatusList& list);
int GetStatusBattleAbility(const StatusList& list);
int GetInterferenceSpriteNum(const StatusList& list);
int GetRainbowCount(const StatusList& list);
/// Hands the board the rules that the party's statuses change.
void SetPlayerBlockAbility(const StatusList& list);

// Time and removal

/// One turn passes.
void SubStatusTurnCounter(StatusList& list);
/// One sub-step passes. Answers whether an expired status was removed.
bool UpdateStatusArray(StatusList& list);
void DestroyZeroCountStatusArray(StatusList& list);
void DestroyStatusArray(StatusList& list, UnitStatus* status);
void DestroyStatusById(StatusList& list, StatusKind kind);
void AllDestroyStatusArray(StatusList& list);

// Icons

/// Lays the icons out in rows, upwards from `origin`.
void SetStatusIconPos(const StatusList& list, engine::Point origin, int columns);
/// The statuses whose icons the holder shows in turn: those that do not look like an earlier one.
std::vector<UnitStatus*> GetNotDuplicationStatus(const StatusList& list);
