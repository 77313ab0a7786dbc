/*
 * Keeps one program-wide map of weakly held players, which registration and lookup both fill.
 */
#include "game/script/player/ScriptPlayerManager.h"

using namespace engine;

ScriptPlayerManager* ScriptPlayerManager::getInstance() {
    static ScriptPlayerManager instance;
    return &instance;
}

bool ScriptPlayerManager::registerScriptPlayer(const std::string& name, ScriptPlayer* player) {
    // A lesson that starts again registers its new player while the ended one may still be held somewhere.
    Weak<ScriptPlayer>& entry = players_[name];
    if (!entry || entry->hasEnded()) entry = player;
    return true;
}

ScriptPlayer* ScriptPlayerManager::getScriptPlayer(const std::string& name) {
    // A player that has ended but still lives is returned as it is. A new one is held only weakly
    // here, so the caller must retain it to keep it.
    if (!players_[name]) players_[name] = ScriptPlayer::create();
    return players_[name];
}

ScriptPlayer* ScriptPlayerManager::getDefaultScriptPlayer(const std::string& name) {
    ScriptPlayer* player = getScriptPlayer(name);
    player->useSharedScene();
    return player;
}

bool ScriptPlayerManager::instanceExists(const ScriptPlayer* player) const {
    // Only addresses are compared, so `player` is not read through.
    return player && std::any_of(players_.begin(), players_.end(),
                                 [&](const auto& entry) { return entry.second.get() == player; });
}
