#pragma once

#include <memory>
#include <vector>

#include "game/battle/flow/model/BattleModel.h"

class EnemyObject;
struct UnitData;

/// One wave. Its enemies are records until it begins.
class BattleChild {
public:
    explicit BattleChild(bool boss);
    ~BattleChild();

    /// A monster whose record cannot be built is left out.
    void Create(const BattleModel::Wave& monsters);
    /// Puts the enemies on the field; false when they are there already.
    bool StartBattle();
    void EndBattle();
    void Update();
    void SetEnemyPos();

private:
    void stackAroundBoss();

    std::vector<UnitData> records_;
    std::vector<std::unique_ptr<EnemyObject>> enemies_;
    bool boss_;
};
