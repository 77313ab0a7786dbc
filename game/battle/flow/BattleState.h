#pragma once

#include <cstdint>
#include <initializer_list>

/// What the battle is doing. A turn runs from `Shoot` to `BattleEnemy` in this order.
enum class BattleState : uint32_t {
    None = 0,
    Wait = 1,           ///< The player may scroll the queue, use a skill or start the turn.
    Shoot = 2,          ///< The blocks fly.
    Puzzle = 4,         ///< A finger is down: slow motion, and the cutting clock runs.
    PuzzleReplay = 8,   ///< The stroke is replayed and the cut blocks break.
    PuzzleEffect = 16,  ///< One sub-step, in which the header returns.
    BattlePlayer = 32,  ///< The party attacks.
    BattleEnemy = 64,   ///< The enemies act.
    Walk = 128,         ///< On the way to the next wave.
    PlayerSkill = 256,  ///< A member's skill plays.
};

/// The screen's orientation, and what the battle asks of its scene.
enum class SystemFlag : uint32_t {
    Portrait = 0x001,
    Landscape = 0x002,
    StageClear = 0x004,
    GameOver = 0x008,
    Continue = 0x010,
    PauseMenu = 0x020,
    Story = 0x040,
    Leave = 0x080,  ///< Replace the battle by the pending scene.
    Rainbow = 0x100,
    TransitionOut = 0x200,
};

/// A word of `SystemFlag`s with its two latest snapshots. A raised flag is seen from the next sub-step on.
class SystemFlags {
public:
    /// Starts with an orientation that does not count as new.
    void reset(SystemFlag orientation) { word_ = current_ = previous_ = bit(orientation); }

    void raise(SystemFlag flag) { word_ |= bit(flag); }
    void setOrientation(SystemFlag orientation) { word_ = (word_ & ~kOrientations) | bit(orientation); }
    void takeSnapshot() {
        previous_ = current_;
        current_ = word_;
    }

    bool has(SystemFlag flag) const { return current_ & bit(flag); }
    /// True during the one sub-step in which the flag is new.
    bool gained(SystemFlag flag) const { return has(flag) && !(previous_ & bit(flag)); }
    bool turned() const { return gained(SystemFlag::Portrait) || gained(SystemFlag::Landscape); }

    /// Answers `has`, and if so lowers the flag. Every other request stays.
    bool take(SystemFlag flag) {
        if (!has(flag)) return false;
        for (uint32_t* bits : {&word_, &current_, &previous_}) *bits &= ~bit(flag);
        return true;
    }
    /// Drops every request but `Leave`.
    void clearRequests() { current_ = previous_ = word_ &= ~kOneShot; }

private:
    static constexpr uint32_t kOrientations = 0x003;
    static constexpr uint32_t kOneShot = 0x37C;

    static constexpr uint32_t bit(SystemFlag flag) { return static_cast<uint32_t>(flag); }

    uint32_t word_ = 0;
    uint32_t current_ = 0;
    uint32_t previous_ = 0;
};
