#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/battle/units/core/UnitDamager.h"

class BattleModel;
class DropItem;
class EnemyObject;

/// What the enemies are doing.
enum class EnemyPhase : int32_t {
    Wait = 2,          ///< The party has its turn.
    Battle = 4,        ///< They have theirs.
    End = 8,           ///< Between two turns.
    All_Dead = 16,     ///< The wave is down.
    FirstEffect = 32,  ///< Pre-emptive skills play.
};

/// The enemies' side of one battle: the current wave, the drops that it leaves, and the routing of the party's hits.
/// The battle manager makes it with `GetInstance()->Initialize(layer)`, and ends it with `Finalize` and `Destroy`.
class EnemyManager {
public:
    /// Made on first use.
    static EnemyManager* GetInstance();
    static void Destroy();
    ~EnemyManager();

    /// `layer` is the battle layer.
    void Initialize(engine::Layer* layer);
    void Finalize();
    /// One sub-step.
    void Update();

    EnemyPhase getState() const { return state; }
    bool is(EnemyPhase wanted) const { return state == wanted; }
    /// True from the change until the next `Update`.
    bool entered(EnemyPhase wanted) const { return state == wanted && runningState != wanted; }
    engine::Layer* getEnemyLayer() const { return enemyLayer; }

    // Enemies and drops

    /// `EnemyObject::Create` and `DropItem::Create` call these.
    void AddUnit(std::unique_ptr<EnemyObject> unit);
    void AddItem(std::unique_ptr<DropItem> item);
    /// These destroy and delete it.
    void RemoveUnit(UnitBase* unit);
    void RemoveItem(DropItem* item);
    void AllDestroyUnit();
    void AllDestroyItem();

    /// In the wave's order, the dead included.
    const UnitList& getEnemies() const { return enemies; }
    /// Null for an index out of range.
    EnemyObject* getEnemy(int index) const;
    /// Every enemy for `kColorNone`.
    UnitList GetAttriUnitArray(int color) const { return unitsOfColor(enemies, color); }
    /// Those that have not faded away yet.
    int getLiveCount() const { return liveCount; }
    bool hasItems() const { return !items.empty(); }

    /// No enemy has any HP left.
    bool IsAllDead() const;
    bool GetSomeoneDamage() const { return anyUnitIs(enemies, UnitState::Dama, UnitState::StatusDama); }
    /// The damage that is still on its way.
    int GetEnemyTotalDamage() const;
    bool IsFinishUseFirstSkill() const;

    engine::Point GetEnemysCentrePoint() const;
    /// Of the picture; zero for an index out of range.
    engine::Point GetIndexEnemyPosition(int index) const;
    engine::Size GetIndexEnemySize(int index) const;

    // Hits. Each answers the enemies that it has hit or chosen; see `UnitDamager`.

    UnitList SetDamage(const UnitData& attacker) { return damager.SetDamage(attacker); }
    UnitList SetSkillDamage(const UnitData& source, SkillBase* skill, bool applyDefense, bool applyAttribute) {
        return damager.SetSkillDamage(source, skill, applyDefense, applyAttribute);
    }
    UnitList SetStatusDamage(const UnitData& source, bool applyDefense, bool applyAttribute) {
        return damager.SetStatusDamage(source, applyDefense, applyAttribute);
    }
    UnitList GetSkillTarget(const SkillBase* skill) { return damager.GetSkillTarget(skill); }

    /// The index of the enemy that the player has marked, or `UnitDamager::kNoTarget`. A lesson may lock it.
    int GetTargetNo() const { return damager.touchTarget; }
    void SetTargetNo(int index);
    /// The enemies that the unit's colour beats.
    UnitList GetWeakTarget(const UnitBase* unit) const;
    /// Marks the first of them.
    void SetWeakTarget(const UnitBase* unit);

    /// Queues the cut-in of the enemy's skill.
    void AddUseSkillUnit(UnitBase* unit) { skillUsers.push_back(unit); }

    // The save

    void WriteEnemyData(BattleModel* model) const;
    void LoadEnemyData(const BattleModel* model);

    // Developer tools: the steps of a turn, at once and without their show

    void EnemyAllKill();
    void DebugUpdateDamage();
    void DebugUpdateAttack();
    bool DebugIsAllDead() const { return IsAllDead(); }

private:
    EnemyManager();

    void StateUpdate();
    void Wait();
    void Battle();
    void End();
    void All_Dead();
    void FirstEffect();
    bool DispSkillCutinScene();
    void updateEnemies();
    void updateItems();

    EnemyPhase state = EnemyPhase::End;
    EnemyPhase runningState = EnemyPhase::End;
    int liveCount = 0;

    std::vector<std::unique_ptr<EnemyObject>> owned_;
    UnitList enemies;
    std::vector<std::unique_ptr<DropItem>> items;
    UnitDamager damager{enemies};
    std::deque<UnitBase*> skillUsers;
    engine::Ref<engine::Layer> enemyLayer;
};

inline EnemyManager& enemyManager() {
    return *EnemyManager::GetInstance();
}
