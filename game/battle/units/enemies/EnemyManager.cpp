/*
 * Runs the enemies' side of a battle as a small state machine over the wave and its drops. Each
 * sub-step first advances the phase, then updates the enemies, which read that phase, and then the
 * drops, which may have been created by an enemy that died in the same step. The enemies sit in
 * two parallel lists, one that owns them and one of plain pointers that is shared with the
 * damager, so both must change together. Skills queue their users here, and the phases show the
 * cut-ins one at a time.
 */
#include "game/battle/units/enemies/EnemyManager.h"

#include "engine/core/Saturating.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/overlays/SkillCutInScene.h"
#include "game/battle/units/enemies/DropItem.h"
#include "game/battle/units/enemies/EnemyObject.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusSave.h"

using namespace engine;

namespace {

constexpr int kEnemyLayerZ = -20;

EnemyManager* instance = nullptr;

/// The model's records of the wave being fought; none before the first.
const BattleModel::Wave& currentWave(const BattleModel& model) {
    // It is static because the function returns a reference, which has to outlive the call.
    static const BattleModel::Wave kNone;
    const auto& waves = model.getBattleList();
    // The last record in the list is fought first. Of three waves, the first started is at place 2
    // and the third at place 0. Before any start the place would be 3, which is out of range and
    // gives the empty wave.
    const auto place = std::ssize(waves) - battle().getWavesStarted();
    return place >= 0 && place < std::ssize(waves) ? waves[place] : kNone;
}

}  // namespace

// Life

EnemyManager::EnemyManager() = default;
EnemyManager::~EnemyManager() = default;

EnemyManager* EnemyManager::GetInstance() {
    if (!instance) instance = new EnemyManager;
    return instance;
}

void EnemyManager::Destroy() {
    delete std::exchange(instance, nullptr);
}

void EnemyManager::Initialize(Layer* layer) {
    enemyLayer = layer->add(Layer::create(), {}, kEnemyLayerZ);
}

void EnemyManager::Finalize() {
    // Enemies and drops go before the layer, because their Destroy still takes their pictures off
    // it.
    AllDestroyUnit();
    AllDestroyItem();
    if (enemyLayer) std::exchange(enemyLayer, nullptr)->removeFromParent();
}

void EnemyManager::Update() {
    StateUpdate();
    updateEnemies();
    updateItems();
}

void EnemyManager::updateEnemies() {
    liveCount = static_cast<int>(enemies.size());
    for (int i = 0; i < std::ssize(enemies); ++i) {
        enemies[i]->Update(i);
        if (!enemies[i]->is(UnitState::Dead)) continue;
        --liveCount;
        // A mark on an enemy that has faded away is dropped, so that the party doesn't go on
        // aiming at it.
        if (damager.touchTarget == i) damager.touchTarget = UnitDamager::kNoTarget;
    }
}

void EnemyManager::updateItems() {
    // Drops that have arrived stay until the last one has, and then all go together.
    bool allArrived = true;
    for (int i = 0; i < std::ssize(items); ++i) {
        items[i]->Update(i);
        allArrived &= items[i]->is(UnitState::Dead);
    }
    if (allArrived) AllDestroyItem();
}

// The turn

void EnemyManager::StateUpdate() {
    // Keeps the phase as it was before this step. If the step changes it, the two differ until the
    // next update, and that is what entered reports.
    runningState = state;
    switch (state) {
        case EnemyPhase::Wait: return Wait();
        case EnemyPhase::Battle: return Battle();
        case EnemyPhase::End: return End();
        case EnemyPhase::All_Dead: return All_Dead();
        case EnemyPhase::FirstEffect: return FirstEffect();
    }
}

void EnemyManager::Wait() {
    if (!battle().entered(BattleState::BattleEnemy)) return;
    state = EnemyPhase::Battle;
    srand48(Clock::seed());
    // The damager's rotation is drawn afresh at the start of each enemy turn.
    damager.rotation = randomBelow(static_cast<int>(enemies.size()));
}

void EnemyManager::Battle() {
    // A cut-in ends the test early, so the turn can't end in a step that has just shown one. It
    // takes an empty queue, and every enemy either finished or dead.
    if (!DispSkillCutinScene() && allUnitsAre(enemies, UnitState::AtkEnd, UnitState::Dead)) state = EnemyPhase::End;
}

void EnemyManager::End() {
    // The tests below come later and so win: a wave that is wholly dead goes to All_Dead even if a
    // skill effect was found here.
    if (anyUnitIs(enemies, UnitState::SkillEffect)) state = EnemyPhase::FirstEffect;
    if (allUnitsAre(enemies, UnitState::Dead)) {
        state = EnemyPhase::All_Dead;
    } else if (battle().entered(BattleState::Shoot) && !battle().isFreeShot()) {
        state = EnemyPhase::Wait;
    }
}

// Holds until the list contains an enemy with HP left, as it does when another wave has been
// added.
void EnemyManager::All_Dead() {
    const auto survives = [](const UnitBase* enemy) { return enemy->data.remainingHp() > 0; };
    if (std::any_of(enemies.begin(), enemies.end(), survives)) state = EnemyPhase::End;
}

void EnemyManager::FirstEffect() {
    if (!DispSkillCutinScene() && !anyUnitIs(enemies, UnitState::SkillEffect)) state = EnemyPhase::End;
}

bool EnemyManager::DispSkillCutinScene() {
    if (skillUsers.empty()) return false;
    director().pushScene(EnemySkillCutInScene::scene(skillUsers.front()));
    skillUsers.pop_front();
    return true;
}

// Enemies and drops

void EnemyManager::AddUnit(std::unique_ptr<EnemyObject> unit) {
    // The index is the place that the enemy is about to take, so it has to be read before the
    // push.
    unit->data.index = static_cast<int>(enemies.size());
    enemies.push_back(unit.get());
    owned_.push_back(std::move(unit));
}

// Every pointer to the enemy goes first: from the list, the queue of cut-ins and the party. Only
// then is it destroyed, and deleted last, so the caller's pointer is invalid afterwards. A unit
// that isn't in the list is ignored.
void EnemyManager::RemoveUnit(UnitBase* unit) {
    if (!RemoveVectorUnitBase(enemies, unit)) return;
    std::erase(skillUsers, unit);
    playerManager().forgetEnemy(unit);
    unit->Destroy();
    std::erase_if(owned_, [=](const auto& enemy) { return enemy.get() == unit; });
}

// Taking them from the back keeps the index of each remaining enemy equal to its place.
void EnemyManager::AllDestroyUnit() {
    while (!enemies.empty()) RemoveUnit(enemies.back());
}

void EnemyManager::AddItem(std::unique_ptr<DropItem> item) {
    items.push_back(std::move(item));
}

void EnemyManager::RemoveItem(DropItem* item) {
    item->Destroy();
    std::erase_if(items, [=](const auto& other) { return other.get() == item; });
}

void EnemyManager::AllDestroyItem() {
    while (!items.empty()) RemoveItem(items.back().get());
}

EnemyObject* EnemyManager::getEnemy(int index) const {
    return index >= 0 && index < std::ssize(owned_) ? owned_[index].get() : nullptr;
}

bool EnemyManager::IsAllDead() const {
    // This goes by HP and not by state, so it is already true while the last enemy is still
    // fading. It is also true for an empty list.
    return std::all_of(enemies.begin(), enemies.end(), [](const UnitBase* enemy) { return enemy->data.currentHp < 1; });
}

int EnemyManager::GetEnemyTotalDamage() const {
    int total = 0;
    for (const UnitBase* enemy : enemies) total = engine::saturatingAdd(total, enemy->data.pendingDamage);
    return total;
}

bool EnemyManager::IsFinishUseFirstSkill() const {
    return std::none_of(owned_.begin(), owned_.end(), [](const auto& enemy) { return enemy->owesFirstSkill(); });
}

Point EnemyManager::GetEnemysCentrePoint() const {
    float sum = 0;
    for (const UnitBase* enemy : enemies) sum += enemy->data.sprite->getPositionY();
    // The middle of the window, at the mean height of the pictures: heights of 300 and 400 give
    // 350. An empty list gives 0 and avoids a division by zero.
    return {winSize().width / 2, enemies.empty() ? 0 : sum / static_cast<float>(enemies.size())};
}

Point EnemyManager::GetIndexEnemyPosition(int index) const {
    const EnemyObject* enemy = getEnemy(index);
    return enemy ? enemy->data.sprite->getPosition() : Point();
}

Size EnemyManager::GetIndexEnemySize(int index) const {
    const EnemyObject* enemy = getEnemy(index);
    return enemy ? enemy->data.sprite->getContentSize() : Size();
}

// The touch target

void EnemyManager::SetTargetNo(int index) {
    if (!battle().tutorialState.weakTargetLesson) damager.touchTarget = index;
}

UnitList EnemyManager::GetWeakTarget(const UnitBase* unit) const {
    return unitsWhere(enemies, [=](const UnitBase& enemy) {
        return GetWithAttriFlag(enemy.data.colorAttr, unit->data.colorAttr) > 0;
    });
}

void EnemyManager::SetWeakTarget(const UnitBase* unit) {
    const UnitList weak = GetWeakTarget(unit);
    // With no weak enemy the present mark stays as it is.
    if (!weak.empty()) SetTargetNo(weak.front()->data.index);
}

// The save

void EnemyManager::WriteEnemyData(BattleModel* model) const {
    const BattleModel::Wave& records = currentWave(*model);
    // Enemies and records are matched by place, and the shorter list sets the limit.
    for (size_t i = 0; i < std::min(enemies.size(), records.size()); ++i) {
        const UnitData& enemy = enemies[i]->data;
        records[i]->currentHp = enemy.currentHp;
        records[i]->attackTurn = enemy.attackTurn;
        records[i]->isUsedFirstSkill = enemy.isUsedFirstSkill;
        records[i]->unitStatus = UnitStatusFromCCArray(enemy.statuses);
    }
}

// Restores the statuses alone. The HP, turn and first-skill flag that WriteEnemyData stores are
// not read back here.
void EnemyManager::LoadEnemyData(const BattleModel* model) {
    const BattleModel::Wave& records = currentWave(*model);
    for (size_t i = 0; i < std::min(enemies.size(), records.size()); ++i) {
        for (auto& status : restoredStatuses(records[i]->unitStatus)) enemies[i]->AddStatus(std::move(status));
    }
}

// Developer tools

void EnemyManager::EnemyAllKill() {
    for (UnitBase* enemy : enemies) enemy->data.currentHp = 0;
}

void EnemyManager::DebugUpdateDamage() {
    // The pending damage is cleared as it is taken, so a second call takes nothing more.
    for (UnitBase* enemy : enemies) enemy->data.currentHp -= std::exchange(enemy->data.pendingDamage, 0);
}

void EnemyManager::DebugUpdateAttack() {
    for (const auto& enemy : owned_) enemy->DebugAttack();
}
