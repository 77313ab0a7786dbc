/*
 * Carries one wave from plain records to enemies on the field and off again. Create collects the
 * records, StartBattle turns them into enemies and uses the records up, and EndBattle hands the
 * enemies back to their manager. Update lays the row out again after the window has turned, and a
 * boss wave also gets its own stacking and music.
 */
#include "game/battle/flow/manager/BattleChild.h"

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/manager/EnemyRow.h"
#include "game/battle/flow/overlays/BossBattleAnimationScene.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/enemies/EnemyObject.h"

using namespace engine;

BattleChild::BattleChild(bool boss) : boss_(boss) {}

// Defined here because destroying the vector of records needs the complete UnitData, which the
// header only declares.
BattleChild::~BattleChild() = default;

void BattleChild::Create(const BattleModel::Wave& monsters) {
    for (const BattleMonsterModel* monster : monsters) {
        UnitData record;
        if (SetEnemyUnitData(&record, monster)) records_.push_back(std::move(record));
    }
}

bool BattleChild::StartBattle() {
    if (!enemies_.empty()) return false;
    // The exchange leaves `records_` empty, so a record becomes an enemy once.
    for (const UnitData& record : std::exchange(records_, {})) enemies_.push_back(EnemyObject::Create(record));
    SetEnemyPos();
    return true;
}

void BattleChild::EndBattle() {
    records_.clear();
    // The pointers are dropped after the manager has been told, since it owns the objects.
    for (EnemyObject* enemy : enemies_) enemyManager().RemoveUnit(enemy);
    enemies_.clear();
}

void BattleChild::Update() {
    if (boss_) BossBattleAnimationScene::continueBossMusic();
    if (!battle().flags().turned()) return;
    // A running move would carry the sprite on to a place in the old layout.
    for (const EnemyObject* enemy : enemies_) enemy->data.sprite->stopAllActions();
    SetEnemyPos();
}

void BattleChild::SetEnemyPos() {
    if (enemies_.empty()) return;
    std::vector<int> sizes;
    for (const EnemyObject* enemy : enemies_) sizes.push_back(enemy->data.size);

    const std::vector<EnemyPlace> places = layOutEnemyRow(sizes, winSize());
    for (size_t i = 0; i < places.size(); ++i) {
        enemies_[i]->SetScale(places[i].scale);
        enemies_[i]->SetPosition(places[i].position);
        enemies_[i]->SetHpBarWidth(places[i].hpBarWidth);
    }
    if (boss_) stackAroundBoss();
}

// Depths are counted from the first enemy, which keeps its own, so laying the row out again gives
// the same stacking.
void BattleChild::stackAroundBoss() {
    const size_t middle = enemies_.size() / 2;
    int z = enemies_.front()->data.sprite->getZOrder();
    for (size_t i = 0; i < enemies_.size(); ++i) {
        enemies_[i]->data.sprite->setZOrder(z);
        if (i < middle) --z;
        if (i > middle) ++z;
    }
}
