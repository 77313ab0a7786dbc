#pragma once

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
    /// The enemy manager owns them.
    std::vector<EnemyObject*> enemies_;
    bool boss_;
};
