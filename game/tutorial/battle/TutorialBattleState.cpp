/*
 * Stores the story handler, and turns the scripted shot and the enemies' protection on and off
 * together.
 */
#include "game/tutorial/battle/TutorialBattleState.h"

#include "game/battle/flow/BattleManager.h"
#include "game/script/story/StoryHandler.h"

void TutorialBattleState::SetStoryHandler(StoryHandler* handler) {
    storyHandler = handler;
}

void TutorialBattleState::SetTutorialShotName(const std::string& name) {
    hasShotName = battle().enemyDamageOff = !name.empty();
    if (hasShotName) {
        // A longer name is cut to its first 130 characters.
        shotName = name.substr(0, kMaxShotName);
    } else {
        storyRunning = false;
    }
}
