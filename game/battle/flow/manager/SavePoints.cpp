// What the battle manager puts into the model before a save, and takes out of it on a resume.

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/manager/BattleChild.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/grounds/BattleGroundManager.h"
#include "game/battle/units/core/UnitData.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/TestComboLayer.h"

using namespace engine;

// The wave being fought is not yet behind the party, so it is left out: in the second wave this
// stores 1, and a resume starts that wave again.
void BattleManager::WriteSaveData() {
    writeSave(wavesStarted_ - 1);
}

void BattleManager::WriteNextSaveData() {
    // This save comes before the first sub-step, and a resumed battle takes the leaders' statuses from it alone.
    playerManager().startMembers();
    // Counts the current wave as done, so a resume skips it and starts with the one after.
    writeSave(wavesStarted_);
}

void BattleManager::writeSave(int wavesBehind) {
    // Nothing is written while a story runs, so the save from before it stays in force.
    if (tutorialState.storyRunning) return;
    PlayerManager& party = playerManager();
    enemyManager().WriteEnemyData(model_);
    party.WritePlayerData(model_);
    board_->WriteBlockLog(model_);

    model_->selectBlockList = queue_->CreateSelectBlockDataToCCArray();
    model_->criticalPoint = static_cast<int>(party.GetCriticalComboCount());
    model_->criticalLevel = criticalLevel_;
    model_->criticalEvent = party.getComboLayer()->isEventActive;
    model_->setCurrentBattleIndex(wavesBehind);
    // Comes last, since the enemies, the party, the board and the queue must all have put their
    // state into the model by then.
    model_->save();
}

// Expects the stage to be built already, with all its waves waiting and wavesStarted_ at zero, as
// CreateStage leaves it.
void BattleManager::LoadSaveData() {
    PlayerManager& party = playerManager();
    EnemyManager& enemies = enemyManager();
    tutorialState.resumeAfterLoad = true;
    board_->ReadBlockLog(model_);

    // Drops the waves already won, but keeps at least one to start. With a stored index of 2 and
    // four waves, two are dropped, and a successful StartBattle makes wavesStarted_ 3, from which
    // WriteSaveData gets 2 again.
    for (; wavesStarted_ < model_->getCurrentBattleIndex() && waves_.size() > 1; ++wavesStarted_) EndBattle();
    StartBattle();
    enemies.LoadEnemyData(model_);
    // Kept in a variable because the enemies are asked before the next wave starts, and the answer
    // is needed again further down.
    const bool waveWasOver = enemies.IsAllDead();
    if (waveWasOver) {
        EndBattle();
        StartBattle();
    }

    queue_->CreateSelectBlockDataFromCCArray(model_->selectBlockList);
    party.SetCriticalComboCount(model_->criticalPoint);
    criticalLevel_ = model_->criticalLevel;
    party.getComboLayer()->isEventActive = criticalShot_ = model_->criticalEvent;
    party.SetCriticalLevelEffect();

    LoadDropMonsterData(model_->getAcquisitionGrimoire());
    LoadDropSwordData(model_->getAcquisitionSword());
    totalExperience_ = model_->getAcquisitionExperience();
    totalMana_ = model_->getAcquisitionMana();
    // Needs the drops and the mana from the lines above, as the header shows both.
    showSpoils();

    party.LoadRestoreData(model_);
    // The first load went to a wave that has since ended, so the wave started after it is given
    // the data here.
    if (waveWasOver) enemies.LoadEnemyData(model_);
    // Reads the party's statuses and acts on the queue, so both have to be restored first.
    applyQueueStatuses();
    if (IsNextBattleBoss()) BattleGroundManager::GetInstance()->ChangeGroundTo(BattleGroundManager::kBossGround);
}

// Turns what SetBattleResultData stored in the model back into results, so that earlier drops
// count in the header again.
void BattleManager::LoadDropMonsterData(const std::vector<BattleDrop>& drops) {
    for (const BattleDrop& drop : drops) {
        result_.grimoires.push_back({.dropGrimoireId = drop.id,
                                     .dropGrimoireColor = drop.color,
                                     .dropGrimoireLevel = drop.level,
                                     .dropGrimoireRare = drop.rare});
    }
}

void BattleManager::LoadDropSwordData(const std::vector<BattleDrop>& drops) {
    for (const BattleDrop& drop : drops) {
        result_.swords.push_back({.dropSwordId = drop.id, .dropSwordLevel = drop.level, .dropSwordRare = drop.rare});
    }
}
