/*
 * Swaps the current music for the looping boss track once `BossIntro` stops sounding.
 */
#include "game/battle/flow/BattleMusic.h"

#include "game/ui/audio/AudioManager.h"

void battleMusic::followBossIntro() {
    AudioManager* music = AudioManager::getInstance();
    if (music->isPlayindSound(BossIntro) != 0) return;
    music->stopBGM();
    music->playBGM(BossLoop, true);
}
