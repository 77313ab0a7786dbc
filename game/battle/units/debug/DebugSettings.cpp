/*
 * Builds the shared settings object on the first call of `ins`.
 */
#include "game/battle/units/debug/DebugSettings.h"

DebugSettings& DebugSettings::ins() {
    static DebugSettings settings;
    return settings;
}
