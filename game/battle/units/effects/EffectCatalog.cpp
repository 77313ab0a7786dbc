/*
 * Plays the ready-made battle effects. The attack-up effect is a sheet animation handed to the
 * caller's `RunningEffects`, with a sound; strikes and healing are layout files that `playLayout`
 * starts and does not track.
 */
#include "game/battle/units/effects/EffectCatalog.h"

#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace battleEffect {

namespace {

constexpr SheetAnimation kAttackUp{"SkillAttackUp", "SkillAttackUp_%02d.png", 15, 15, true};

void playLayout(const std::string& file, Node* parent, Point position) {
    CCBILayer* layout = parent->add(CCBManager::getInstance()->readFile(file), position);
    if (!layout) return;
    // No reference to the layer is kept, so it has to remove itself once its timeline is over.
    layout->setRemoveByComplete(true);
    layout->getCCBAnimationManager()->runAnimationsForSequenceNamed("Default Timeline");
}

}  // namespace

void playAttackUp(RunningEffects& effects, Node* parent, Point position) {
    effects.addAnimation(kAttackUp, parent, position, kFrontZ);
    AudioManager::getInstance()->playSE("sounds/SkillAttackUpSE");
}

void playStrike(int color, Node* parent, Point position) {
    // The colour picks the file: 3 plays `single3.ccbi`.
    playLayout(format("view/SkillEffect/single%d.ccbi", color), parent, position);
}

void playWideStrike(int color, Node* parent, Point position) {
    playLayout(format("view/SkillEffect/wide%d.ccbi", color), parent, position);
}

void playHeal() {
    // Sits at the origin of the HP bar's layer, so the bar must exist before this is called.
    playLayout("stateless/BattleEffect/Skill/Heal.ccbi", playerManager().getHpBar()->getLayer(), {});
}

}  // namespace battleEffect
