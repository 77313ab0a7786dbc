#pragma once

#include <map>
#include <string>

#include "game/script/player/ScriptPlayer.h"

/// Players by name, for screens that share one and do not hold each other. It owns none of them: a name is free again
/// once its player has been destroyed.
class ScriptPlayerManager {
public:
    static ScriptPlayerManager* getInstance();

    /// A player of that name that lives and has not ended keeps its place. Always true.
    bool registerScriptPlayer(const std::string& name, ScriptPlayer* player);
    /// Never null: a free name is given a new player, without a scene or a script.
    ScriptPlayer* getScriptPlayer(const std::string& name);
    /// The same player, with the shared scene built for it.
    ScriptPlayer* getDefaultScriptPlayer(const std::string& name);
    /// Whether that player is registered and alive.
    bool instanceExists(const ScriptPlayer* player) const;

private:
    std::map<std::string, engine::Weak<ScriptPlayer>> players_;
};
