/*
 * Turns the server's answer to a powerup into a record; a missing key reads as 0.
 */
#include "game/collection/powerup/LevelupModel.h"

LevelupModel* LevelupModel::createWithDictionary(const engine::Dictionary& data) {
    LevelupModel* result = create();
    result->lv_ = data.getInt("lv");
    result->zanExp_ = data.getInt("zan_exp");
    result->skillLevel_ = data.getInt("skill_level");
    return result;
}
