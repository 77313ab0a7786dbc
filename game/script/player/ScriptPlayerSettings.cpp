/*
 * Gives out the one settings object, built on first use.
 */
#include "game/script/player/ScriptPlayerSettings.h"

ScriptPlayerSettings* ScriptPlayerSettings::sharedSettings() {
    static ScriptPlayerSettings settings;
    return &settings;
}
