// The battle manager's stage: the party, the waves, and the booking of kills.

#include "engine/core/Saturating.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/flow/manager/BattleChild.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/PlayerObject.h"
#include "game/battle/units/sword/TestSwordBase.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

void BattleManager::CreateStage(BattleModel* model) {
    // Comes first because the wave count and the party below are read from this member.
    model_ = model;
    DestroyStage();
    wavesStarted_ = 0;

    // The sword is made once and outlives DestroyStage. The manager owns it, and the first sensor
    // gets a plain pointer to it.
    if (!sword_) {
        sword_ = std::make_unique<TestSwordBase>(SwordData(model->swordModel));
        sensors_.front()->SetSword(sword_.get());
    }
    // The list is read from its end, as the last entry is fought first. Three entries are queued
    // as 2, 1, 0, and entry 0, the final wave, is the one created with true.
    for (int entry = GetTotalBattleCount() - 1; entry >= 0; --entry) {
        waves_.emplace_back(std::make_unique<BattleChild>(entry == 0))->Create(model->getBattleList()[entry]);
    }
    createParty();
    board_->SetBlockOrder(model->blockOrderModel);
    BattleGroundManager::GetInstance()->release();
    BattleGroundManager::GetInstance()->SetBattleModel(model);

    // A resumed battle has its wave started by LoadSaveData and goes straight to Wait. A new one
    // walks first, and the end of that walk starts the first wave.
    if (BattleModel::m_isRestoreData) {
        LoadSaveData();
        state_ = BattleState::Wait;
        ResetPosOfUI();
        board_->CalcBlockSelectCount();
        logDebug("中断データをロードしました");
    } else {
        state_ = BattleState::Walk;
        queue_->CreateSelectList();
        logDebug("中断データをロードしませんでした");
    }
    queue_->SetPosOfUI();
}

void BattleManager::createParty() {
    PlayerManager& party = playerManager();
    party.AllDestroyUnit();
    for (const BattleGrimoireModel* member : model_->getGrimoireList()) {
        UnitData unit;
        // A member whose data cannot be set up is left out, and the rest of the party is still
        // created.
        if (SetPlayerUnitData(&unit, member)) PlayerObject::Create(unit);
    }
    // Needs both the units from the loop and the sword, which CreateStage makes before it calls
    // this.
    party.SetSwordStatusToUnits(sword_.get());
}

// Each EndBattle takes one wave off the queue, so the loop comes to an end and every wave is
// closed properly.
void BattleManager::DestroyStage() {
    while (!waves_.empty()) EndBattle();
    currentTurn_ = currentBossTurn_ = 0;
}

void BattleManager::StartBattle() {
    // Only a start that the wave confirms is counted. Saves are built on this number, so it must
    // not run ahead.
    if (!waves_.empty() && waves_.front()->StartBattle()) ++wavesStarted_;
}

void BattleManager::EndBattle() {
    if (waves_.empty()) return;
    // The wave has to finish before the pop, which destroys it.
    waves_.front()->EndBattle();
    waves_.pop_front();
}

void BattleManager::UpdateBattle() {
    BattleGroundManager::GetInstance()->Update();
    if (!waves_.empty()) waves_.front()->Update();
}

bool BattleManager::areEnemiesDefeated() const {
    // A battle without waves counts as won, which lets Wait come back to finishWave after the last
    // wave.
    return waves_.empty() || enemyManager().is(EnemyPhase::All_Dead);
}

int BattleManager::GetTotalBattleCount() const {
    return static_cast<int>(model_->getBattleList().size());
}

// Returns false while enemies of the current wave still live. Before the first wave there is
// nothing to end, so it only starts one.
bool BattleManager::DebugStepBattle() {
    if (wavesStarted_ > 0) {
        if (!enemyManager().IsAllDead()) return false;
        EndBattle();
    }
    StartBattle();
    return true;
}

// Books a kill twice: in the manager's own results, which the header reads, and in the model, from
// which a resumed battle restores them.
void BattleManager::SetBattleResultData(const UnitData* unit) {
    const DropMonsterData& drop = unit->drop;
    // The sum stops at the limit instead of wrapping round.
    totalExperience_ = saturatingAdd(totalExperience_, drop.experience);
    totalMana_ = saturatingAdd(totalMana_, drop.mana);
    model_->setAcquisitionExperience(totalExperience_);
    model_->setAcquisitionMana(totalMana_);
    model_->addKilledMonster(unit->unitId);

    if (drop.hasGrimoire()) {
        result_.grimoires.push_back(drop);
        model_->addAcquisitionGrimoire(
            {drop.dropGrimoireId, drop.dropGrimoireColor, drop.dropGrimoireLevel, drop.dropGrimoireRare});
    }
    if (drop.hasSword()) {
        result_.swords.push_back(drop);
        model_->addAcquisitionSword({drop.dropSwordId, drop.dropSwordColor, drop.dropSwordLevel, drop.dropSwordRare});
    }
    // Saved last, so that the kill and its drops are all in it.
    WriteSaveData();
}

// The header catches up only here, although SetBattleResultData did the booking. A drop of nothing
// but experience makes no sound.
void BattleManager::PerformAfterDropAnimationAction(const UnitData* unit) {
    showSpoils();
    const DropMonsterData& drop = unit->drop;
    if (drop.mana > 0 || drop.hasGrimoire() || drop.hasSword()) {
        AudioManager::getInstance()->playSE("sounds/ChangeManaSE");
    }
}

void BattleManager::showSpoils() {
    // Grimoires and swords share one number: two of the first and one of the second show as 3.
    header_->SetPointFont(static_cast<int>(result_.grimoires.size() + result_.swords.size()), totalMana_);
}
