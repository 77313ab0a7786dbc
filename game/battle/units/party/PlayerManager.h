#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/battle/units/core/StatusHolding.h"
#include "game/battle/units/core/UnitBase.h"
#include "game/battle/units/party/PlayerComboData.h"

class BattleModel;
class PlayerHpBar;
class PlayerObject;
class TestComboLayer;
class TestSwordBase;

/// What the party is doing. A turn runs from `Wait` to `End` in this order.
enum class PartyState : int32_t {
    Wait = 2,          ///< The player cuts, and the members count up.
    Battle = 4,        ///< The combo is counted up.
    AtkWait = 8,       ///< The members strike.
    Atk = 16,          ///< Their hits land.
    EnemyWait = 2048,  ///< The enemies act.
    Dama = 32,         ///< Damage drains from the HP.
    Status = 1024,     ///< The statuses take their turn.
    End = 128,         ///< Between two turns.
    Dead = 256,
    Skill = 512,  ///< A member uses its skill.
};

/// The party's side of one battle: the members, the HP that they share, the party's own statuses, the analysis of the
/// turn's cuts, the HP bar and the critical gauge. Its states follow the battle's. The battle manager makes it with
/// `GetInstance()->Initialize(layer)`, and ends it with `Finalize` and `Destroy`.
class PlayerManager {
public:
    /// The cure id that stands for every harmful kind of status.
    static constexpr int kCureAll = 1000;

    /// Made on first use.
    static PlayerManager* GetInstance();
    static void Destroy();
    ~PlayerManager();

    /// `layer` is the battle's UI layer.
    void Initialize(engine::Layer* layer);
    void Finalize();
    /// One sub-step.
    void Update();
    void SetPosOfUI();

    PartyState getState() const { return state; }
    bool is(PartyState wanted) const { return state == wanted; }
    /// True from the change until the next `Update`.
    bool entered(PartyState wanted) const { return state == wanted && runningState != wanted; }
    int getTurnCount() const { return turnCount; }

    /// Holds the members, and the effects that play on them or fly from them.
    engine::Layer* getMemberLayer() const { return memberLayer; }
    PlayerHpBar* getHpBar() const { return hpBar.get(); }
    /// The middle of the HP bar in the member layer.
    engine::Point getHpBarPoint() const;
    TestComboLayer* getComboLayer() const { return comboLayer; }

    // Members

    /// `PlayerObject::Create` calls this.
    void AddUnit(std::unique_ptr<PlayerObject> unit);
    void RemoveUnit(UnitBase* unit) { RemoveVectorUnitBase(members, unit); }
    void AllDestroyUnit();
    /// Has new members apply their leader skills now instead of in their first sub-step.
    void startMembers();
    /// The leader first.
    const UnitList& getMembers() const { return members; }
    /// Null for an index out of range.
    PlayerObject* getMember(int index) const;
    /// These two answer every member for `kColorNone`.
    UnitList GetAttriUnitArray(int color) const { return unitsOfColor(members, color); }
    UnitList GetExceptAttriUnitArray(int color) const;
    UnitList GetSameTypePlayers(int type) const;
    /// How many members there are of each colour.
    std::array<int, 9> GetAttriUnitCntArray() const;

    void AddSkillPoint(int index, int points);
    /// One skill point for everybody, once a turn has been finished.
    void GrantMpToPlayer();
    /// Applies the sword's bonuses, if there is a sword, and fills the HP.
    void SetSwordStatusToUnits(TestSwordBase* sword);

    // HP

    int getHp() const { return hp; }
    int getMaxHp() const { return maxHp; }
    /// The members' sums, before statuses and the sword.
    int getBaseMaxHp() const { return baseMaxHp; }
    int getTotalHeal() const { return totalHeal; }
    /// All that was pending when the latest hit arrived.
    int getShownDamage() const { return shownDamage; }
    int GetMaxHpApplyStatus() const;
    /// Takes the maximum that the statuses give now, and fills up to it.
    void refillHp();

    /// An enemy's ordinary attack.
    void SetDamage(const UnitData& attacker);
    void SetStatusDamage(const UnitData& source, bool applyDefense);
    void SetRecovery(int points);
    /// After `delay` seconds.
    void SetRecovery(int points, float delay) { recoveries.push_back({points, 0, delay}); }
    /// Full HP and no ailments, after a continue. It saves the battle.
    void PlayerRevival();

    /// The heal of one pink block.
    int GetRecoveryPoint() const;
    int GetHealAttackTotalRecovery() const;
    bool IsSameAttriHealAttackStatusExisted(int color) const;

    /// The enemies that have attacked the party in this turn.
    const UnitList& getAttackers() const { return attackers; }
    void addAttacker(UnitBase* enemy) { attackers.push_back(enemy); }
    /// For an enemy that is about to be deleted.
    void forgetEnemy(UnitBase* enemy);
    /// What the attackers of that colour have dealt.
    int GetTotalDamageWithAttribute(int color) const;

    // Statuses

    /// Those of the party as a whole.
    const StatusList& getStatuses() const { return statuses; }
    /// An exclusive status of a kind that the party already has is dropped.
    void AddStatus(std::unique_ptr<UnitStatus> status);
    bool RemoveStatus(UnitStatus* status);
    /// The members' too.
    void AllRemoveStatus();
    /// Passes the statuses on to the cutting clock, the maximum HP, the board and the queue.
    void ApplyUnitStatus();
    /// The board's and the queue's share of that.
    void applyBlockStatuses();

    /// A cure id is the kind that it cures, or `kCureAll`.
    static bool CanRecoveryStatus(int cureId, const UnitStatus* status);
    void RecoveryStatusToMaster(int cureId);
    void RecoveryStatusToTarget(int cureId, UnitBase* unit);

    /// The shape that every block must take, or 0.
    int GetStatusSettingShape() const;
    /// Which of `count` blocks become rainbows, drawn at random.
    std::vector<bool> GetStatusRainbowFlags(int count) const;

    // The cuts

    const PlayerComboData& getComboData() const { return comboData; }
    /// How many groups have broken in a row; the board keeps it up.
    int GetContinuityCount() const { return continuityCount; }
    void SetContinuityCount(int count) { continuityCount = count; }

    // The critical gauge

    /// One step, as large as the statuses make it.
    void AddCombo();
    void AddCombo(float steps);
    void SubCombo(float steps);
    void SetCriticalComboCount(float value);
    float GetCriticalComboCount() const;
    float GetComboCountFactor() const;
    void SetComboCountFactor(float factor);
    bool CheckCCGageEvent();
    void Play10CounterEventEffect();
    void RunCriticalShoot();
    void SetCriticalLevelEffect();

    // The save

    void WritePlayerData(BattleModel* model) const;
    void LoadRestoreData(const BattleModel* model);

    // Developer tools: the steps of a turn, at once and without their show

    void DebugAnalysisCommand() { AnalysisCommand(); }
    /// Every member strikes; answers the sum of their attacks.
    int DebugGetTotalDamage();
    int DebugRecovery();
    void DebugUpdateDamage();
    void DebugInitHp() { hp = maxHp = 0; }
    void DebugAddSkillPoint();
    void DebugBindUseCC();
    bool DebugGetBindUseCC() const;

private:
    /// A heal that waits for its effect. Times are seconds.
    struct RecovaryData {
        int point;
        float elapsed;
        float delay;
    };

    PlayerManager();

    void StateUpdate();
    void Wait();
    void Battle();
    void AtkWait();
    void Atk();
    void EnemyWait();
    void Dama();
    void StatusUpdate();
    void End();
    void SkillUpdate();

    void AnalysisCommand();
    void takeDamage(int damage, engine::Color3 color);
    void faceDefeat();
    void sufferPoison();
    void StartRecovery();
    void Recovery();
    void UpdateHpBar();
    void PlaySkillLoopAnimation();
    void SetStatusIconPos();
    void MovePosOfUI();
    void ResetPosOfUI();

    PartyState state = PartyState::End;
    PartyState runningState = PartyState::End;
    /// Sub-steps since the members struck.
    int waitCounter = 0;
    int turnCount = 0;

    int hp = 0;
    int maxHp = 0;
    int baseMaxHp = 0;
    /// In percent.
    int swordHpBonus = 0;
    int totalHeal = 0;
    int shownDamage = 0;
    int pendingDamage = 0;
    int pendingRecovery = 0;
    int drainStep = 1;
    std::vector<RecovaryData> recoveries;
    UnitList attackers;

    StatusList statuses;
    StatusIconCycle icons_;
    PlayerComboData comboData;
    int continuityCount = 0;

    UnitList members;
    std::vector<std::unique_ptr<PlayerObject>> allMembers;
    /// Seconds since the ready skills last glowed.
    float loopTimer = 0;

    std::unique_ptr<PlayerHpBar> hpBar;
    engine::Ref<engine::Layer> memberLayer;
    engine::Ref<engine::Layer> hpLayer;
    engine::Ref<TestComboLayer> comboLayer;
};

inline PlayerManager& playerManager() {
    return *PlayerManager::GetInstance();
}
