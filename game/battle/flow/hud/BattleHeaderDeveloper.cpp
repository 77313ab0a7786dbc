// The header's developer handlers.

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

void BattleHeader::KillAllEnemies() {
    enemyManager().EnemyAllKill();
}

void BattleHeader::AddCriticalCombo() {
    playerManager().AddCombo();
    playerManager().CheckCCGageEvent();
}

void BattleHeader::AddSkillPoint() {
    playerManager().DebugAddSkillPoint();
}

void BattleHeader::BindCriticalGauge() {
    playerManager().DebugBindUseCC();
}

void BattleHeader::EventSetting(Node* sender) {
    battle().DebugEventData(sender);
}

void BattleHeader::ParticleSetting(Node* sender) {
    battle().DebugParticle(sender);
}

void BattleHeader::SettingBackGround(Node* /*sender*/) {
    // TODO(BackgroundSettingScene): director().pushScene(BackgroundSettingScene::scene(sender));
}

void BattleHeader::BattleSimulation() {
    // TODO(BattleSamplingScene): director().pushScene(BattleSampling::BattleSamplingScene::scene());
}

void BattleHeader::SkillSetting() {
    // TODO(DebugSkillSettingScene): director().pushScene(DebugSkillSettingScene::scene());
}

void BattleHeader::UndeadSettings() {
    // TODO(DebugUndeadSettingScene): director().pushScene(DebugUndeadSettingScene::scene());
}

void BattleHeader::ScriptSetting() {
    // TODO(DebugPlayScriptSettingScene): director().pushScene(DebugPlayScriptSettingScene::scene());
}

void BattleHeader::TimeSettings() {
    // TODO(DebugTimeCalculationSetting): director().pushScene(DebugTimeCalculationSetting::scene());
}

void BattleHeader::ColorChainBonus() {
    // TODO(DebugColorCainSetting): director().pushScene(DebugColorCainSetting::scene());
}

void BattleHeader::SwordColorSetting() {
    // TODO(DebugSwordEffectScene): director().pushScene(DebugSwordEffectScene::scene());
}
