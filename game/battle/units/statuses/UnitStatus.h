#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/battle/units/effects/RunningEffects.h"

/// The numbers are part of the battle save.
enum class StatusKind : int {
    None = 0,
    BindSkill = 1,
    BindAttack = 2,
    OneSafeLife = 3,  ///< The party survives one fatal blow.
    Paralyze = 4,
    Damage = 5,  ///< Poison, as a rate or in points.
    UpAttackRate = 6,
    UpDefenceRate = 7,
    DownDefence = 8,
    ExtendTimeRate = 9,
    ReductionTimeRate = 10,
    ExtendHPRate = 11,
    ReductionHPRate = 12,
    UpAtkWhenCritical = 13,
    UpAtkWhenPerfect = 14,
    NoColorSkill = 15,   ///< The selector hides its colours.
    NoSelectSkill = 16,  ///< The selector cannot be scrolled.
    DeleyAttack = 17,    ///< Marks a delayed enemy until it attacks.
    ResilienceUp = 18,
    CCGageFactor = 19,
    UpAtkWhenMaxHP = 20,
    UpDefenceRateWhenMaxHP = 21,
    ExtendTimeRateMaxHP = 22,
    IgnoreOneWay = 23,
    IgnorePlural = 24,
    AddSelectBlockCnt = 25,
    BattleAbility = 26,
    HelperUp = 27,
    Counter = 31,
    OverLimit = 32,  ///< More attack for less time.
    ScreenInterference = 33,
    HealAttack = 34,
    ChangeBlockShape = 35,
    CertainlyRainbow = 36,
    IgnoreTime = 37,
};

enum class StatusReceiver : int { None = 0, Party = 1, Member = 2, Enemy = 3 };

/// What a status does, and for how long. Every default is neutral, so the functions of StatusList.h can add up or
/// multiply a field over a whole list. The names are the keys of the battle save.
struct StatusRecord {
    static constexpr int kEndless = -1;

    StatusKind m_status_flag = StatusKind::None;
    StatusReceiver m_receive_status = StatusReceiver::None;
    std::string m_icon_filename;
    /// Turns left; 0 has expired.
    int m_turn_counter = 0;
    /// The only colour concerned; 0 is every colour.
    int m_attribute = 0;
    /// A receiver refuses a second status of this kind.
    bool m_is_mutual_status = false;
    /// The next count-down, or the next damage, is left out. For a status that arrives just before the turn ends.
    bool m_isSkipFirstCounter = false;
    bool m_isSkipFirstEffect = false;

    /// Damage at each status step, in points and as a share of the maximum HP.
    float m_damage_point = 0;
    float m_damage_rate = 0;
    /// The chance of paralysis, in percent.
    float m_atk_fail_rate = 0;

    float m_attack_rate = 1;
    /// Multiplies the damage that the party takes, or an enemy's defence.
    float m_defence_rate = 1;
    float m_rate_hp = 1;
    float m_rate_time = 1;
    float m_ccGageFactor = 1;
    /// Multiply the holder's share of the party's recovery, and the whole of it.
    float m_resilience_rate = 1;
    float m_all_resilience_rate = 1;
    /// The share of the holder's heal that each cut of `m_attribute` restores.
    float m_attack_resilience_rate = 0;
    /// The share of its HP, 0 to 1, that the party needs for a conditional status to apply.
    float m_hp_percentage = 0;
    /// Block ability bits that join the holder's attack.
    int m_battleAbility = 0;

    /// How many obstacles hide the board.
    int m_spriteNum = 0;
    int m_block_shape = 0;
    int m_rainbow_count = 0;
    int m_addSelectBlockCnt = 0;
    bool m_ignoreOneWay = false;
    bool m_ignorePlural = false;

    // Only the save knows these.
    int m_defence_point = 0;
    int m_attack_point = 0;
    int m_delay_count = 0;

    bool operator==(const StatusRecord&) const = default;
};

/// A status effect on a member, an enemy or the party as a whole: its record, its icon and the effects that it shows
/// when it acts. `UnitStatusFactory` makes them.
class UnitStatus : public StatusRecord {
public:
    explicit UnitStatus(const std::string& iconFile);
    UnitStatus(const UnitStatus&) = delete;
    UnitStatus& operator=(const UnitStatus&) = delete;
    ~UnitStatus() { Destroy(); }

    /// Once a sub-step. The icon blinks in the last turn.
    void Update();
    /// Takes the icon off the stage.
    void Destroy();

    bool is(StatusKind kind) const { return m_status_flag == kind; }
    bool isExpired() const { return m_turn_counter == 0; }
    /// Also brings the selector in line with the party's statuses.
    void InitTurnCounter(int turns);
    void SubTurnCounter();
    void SetEndlessTurn();

    /// Puts the holder layer, and so the icon, on the receiver's node.
    void SetDrawNode(engine::Node* node);
    engine::Layer* getHolderLayer() const { return holderLayer_; }
    engine::Sprite* getIcon() const { return icon_; }
    /// Gives the icon the colour of `m_attribute`.
    void tintIcon();

    /// Shows that the status acts, if its kind has an effect on such a receiver.
    void SetEffectEmitter(engine::Point position);
    /// In the holder layer's coordinates.
    void SetParticleEmitter(engine::Point position);
    /// In the member layer's coordinates.
    void SetAnimationEmitter(engine::Point position);

    /// The record as a dictionary of texts, and back. A missing key leaves its field alone.
    engine::Dictionary CreateStatusDataToCCArray() const;
    void CreateStatusDataFromCCArray(const engine::Dictionary& saved);

private:
    void CreateIcon(const std::string& file);
    void PlayAnimation(const SheetAnimation& animation, engine::Point position);

    engine::Ref<engine::Layer> holderLayer_;
    engine::Ref<engine::Sprite> icon_;
    /// Follows the counter, but is never shown.
    engine::LabelBMFont* turnLabel_ = nullptr;
    RunningEffects effects_;
};
