#include "game/battle/units/skills/SkillFactory.h"
