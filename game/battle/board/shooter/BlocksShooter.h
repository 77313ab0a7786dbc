#pragma once

#include <vector>

#include "game/battle/board/BlockData.h"

class BlockBase;

/// Launches a turn's blocks onto the board.
class BlocksShooter {
public:
    /// `shotList` is the battle's list of the next shot's records. It has to outlive the shooter, and is never emptied
    /// by it.
    explicit BlocksShooter(std::vector<BlockData>& shotList) : shotList(shotList) {}

    /// Makes one block of each record. They are on the board when this returns.
    void Shoot();
    /// The blocks of the last shot. The board owns them, and may have deleted them since.
    const std::vector<BlockBase*>& getLaunched() const { return launched; }

    /// What the developer's event screen has chosen for random shots. The shooter only keeps it.
    struct DebugSetting {
        int shape = 0;
        int rotationAcceleration = 0;
        int ability = 0;
    };
    void DebugSettingRandam(int shape, float rotationAcceleration, int ability) {
        debugSetting_ = {shape, static_cast<int>(rotationAcceleration), ability};
    }
    const DebugSetting& getDebugSetting() const { return debugSetting_; }

    /// True launches the records as they stand. False keeps only their flight, and draws shape, spin and rotation anew.
    bool prepared = false;

private:
    void ShootRandomEvent();
    void EventShoot();

    std::vector<BlockBase*> launched;
    std::vector<BlockData>& shotList;
    DebugSetting debugSetting_;
};
