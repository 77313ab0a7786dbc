#pragma once

#include <array>
#include <cstdint>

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

/// Stamps the start and the end of the sections of a battle frame, the last 20 of each, for a profiler to read.
class Perf {
public:
    enum CategoryID {
        kGroundUpdate = 0,
        kGroundDraw = 1,
        kBattleFrame = 2,
        kPartyUpdate = 3,
        kEnemyUpdate = 4,
        kBoardUpdate = 5,
        kCategoryCount = 9,
    };
    static constexpr int kRecords = 20;

    struct Record {
        /// The microseconds within the second of the wall clock.
        int64_t start = 0;
        int64_t end = 0;
    };

    static Perf& ins();

    void Begin(CategoryID category);
    void End(CategoryID category);

    const Record& record(CategoryID category, int index) const { return categories_[category].records[index]; }
    /// The record that the next `Begin` writes.
    int position(CategoryID category) const { return categories_[category].position; }

private:
    struct Category {
        std::array<Record, kRecords> records{};
        int position = 0;
    };

    std::array<Category, kCategoryCount> categories_{};
};

}  // namespace BattleLog
