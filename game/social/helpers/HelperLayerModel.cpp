/*
 * Fills in the part of a helper record that comes from the server and words the time since the
 * last login; the master data in the record is left as it was.
 */
#include "game/social/helpers/HelperLayerModel.h"

#include "game/ui/text/LocalizedString.h"

namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

void HelperLayerModel::addHelperUserData(const engine::Dictionary& entry) {
    seq = entry.getInt("SEQ");
    userId = entry.getInt("user_id");
    userName = entry.getString("user_name");
    snsName = entry.getString("sns_name");
    picturePath = entry.getString("pic_square");
    rank = entry.getInt("rank");
    // Only status 1 makes a friend; any other number counts as a stranger.
    isFriend = entry.getInt("friends_status") == 1;
    areaCoordinateId = entry.getInt("area_coordinate_id");
    areaId = entry.getInt("area_id");
    currentDungeon = entry.getInt("current_dungeon");
    lastLoginDate = entry.getString("last_login_date");
    minutesSinceLogin = entry.getInt("last_min");
    level = entry.getInt("level");
    hp = entry.getInt("hp");
    attack = entry.getInt("attack");
    heal = entry.getInt("heal");
    skillLevel = entry.getInt("skill_level");
}

std::string HelperLayerModel::getRemainingTime() const {
    // Hours are rounded down: 59 stays in minutes, 60 and 119 both give 1 hour, and 1440 gives 24
    // hours, since there is no larger unit.
    return minutesSinceLogin < kMinutesPerHour
               ? localizedFormat("MESSAGE_MAP_HELPER_AFTER_MINUTES", minutesSinceLogin)
               : localizedFormat("MESSAGE_MAP_HELPER_AFTER_HOURS", minutesSinceLogin / kMinutesPerHour);
}
