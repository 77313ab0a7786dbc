#pragma once

class SkillBase;
class UnitStatus;
struct UnitData;

namespace BattleLog {

/// Where the units report what happens to them. The reports write nothing; they are the places for a breakpoint or a
/// trace while balancing.
class Util {
public:
    enum LOG_ID { kMemberStatus = 32 };

    /// Answers the new flags.
    static int SetVisibleLog(int id) { return m_DispLogFlag |= id; }
    static bool IsDispLog(int id) { return m_DispLogFlag & id; }

    static void PlayerUnitLog(const UnitData& /*member*/) {}
    static void AttackLogPtoE(const UnitData& /*attacker*/, const UnitData& /*enemy*/) {}
    static void AttackLogEtoP(const UnitData& /*attacker*/) {}
    static void SkillPtoELeader(const SkillBase*) {}
    static void SkillPtoE(const UnitData& /*source*/, const UnitData& /*enemy*/, bool /*applyDefense*/,
                          bool /*applyAttribute*/) {}
    static void AddStatusLog(const UnitStatus*) {}
    static void UpdateStatusLog(const UnitStatus*) {}
    static void RemoveStatusLog(const UnitStatus*) {}

private:
    static inline int m_DispLogFlag = 0;
};

}  // namespace BattleLog
