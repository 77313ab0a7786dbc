#pragma once

#include <vector>

class EnemyObject;
class PlayerObject;
class SkillBase;
class UnitBase;

// These carry a skill out: they choose its targets, which they leave in `targets`, hand damage, recovery and statuses
// to the receivers, and queue its effects.

/// A member's active or leader skill.
void TestPlayerBeginSkill(PlayerObject* user, SkillBase* skill, std::vector<UnitBase*>& targets);

/// Draws the members that an enemy's skill hits. For a skill that does not aim at members, `targets` stays as it is.
void GetEnemySkillTarget(const SkillBase* skill, std::vector<UnitBase*>& targets);
/// Draws the targets and sends the enemy's particles to them.
void EnemyBeginSkill(EnemyObject* user, SkillBase* skill, std::vector<UnitBase*>& targets);
/// The skill takes effect.
void EnemyAttackSkill(EnemyObject* user, SkillBase* skill, const std::vector<UnitBase*>& targets);

/// A sword's skill grants nothing and deals no damage: at most the party applies its statuses again.
void SwordBeginSkill(const SkillBase* skill);

/// Up to `count` different indexes below `size`, none of them among `excluded`, in the order drawn.
std::vector<int> GetRandomTargetNoArray(int count, int size, const std::vector<int>& excluded);
