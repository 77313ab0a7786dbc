// The header's developer handlers.

#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/hud/BattleHeader.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/devtools/battle/BattleDebugSettings.h"
#include "game/devtools/battle/DebugPlayScriptSettingScene.h"
#include "game/devtools/battle/GroundSettings.h"
#include "game/devtools/sampling/BattleSamplingScene.h"
#include "game/devtools/skills/DebugSkillSettingScene.h"

using namespace engine;

// Passes straight on to the enemy manager, which removes the whole field by its own rules; the
// header holds no battle state of its own here.
void BattleHeader::KillAllEnemies() {
    enemyManager().EnemyAllKill();
}

// The gauge event is checked after the combo has been added, so that the check works on the raised
// count.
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

// Goes through the battle manager, which pushes the panel if the factory returned one.
void BattleHeader::EventSetting(Node* sender) {
    battle().DebugEventData(sender);
}

void BattleHeader::ParticleSetting(Node* sender) {
    battle().DebugParticle(sender);
}

// The factory may return null for this sender; nothing is pushed then, and the battle stays the
// running scene.
void BattleHeader::SettingBackGround(Node* sender) {
    if (Scene* panel = BackgroundSettingScene::scene(sender)) director().pushScene(panel);
}

// The screen is pushed on top of the battle rather than put in its place, so the battle is still
// on the director's stack to come back to.
void BattleHeader::BattleSimulation() {
    director().pushScene(BattleSampling::BattleSamplingScene::scene());
}

void BattleHeader::SkillSetting() {
    director().pushScene(DebugSkillSettingScene::scene());
}

void BattleHeader::UndeadSettings() {
    director().pushScene(DebugUndeadSettingScene::scene());
}

void BattleHeader::ScriptSetting() {
    director().pushScene(DebugPlayScriptSettingScene::scene());
}

void BattleHeader::TimeSettings() {
    director().pushScene(DebugTimeCalculationSetting::scene());
}

void BattleHeader::ColorChainBonus() {
    director().pushScene(DebugColorCainSetting::scene());
}

void BattleHeader::SwordColorSetting() {
    director().pushScene(DebugSwordEffectScene::scene());
}
