#include "server/home/Village.h"

#include <algorithm>

#include "server/core/Saturating.h"
#include "server/tutorial/StoryLessons.h"

namespace server {

namespace {

/// How far the game's own count of seconds may have run ahead of the server's clock.
constexpr Time clockSlack = 10;

/// Empties a spot as of `secondsAgo`, and answers the units that it can have given until then. A spot may be harvested
/// many times in one visit, so its limit bounds only what it had gathered before the login.
Time emptySpot(const World& world, Player& player, int spotId, Time secondsAgo) {
    const auto opened = player.spotsEmptyAt.find(spotId);
    require(opened != player.spotsEmptyAt.end() && secondsAgo >= 0, Code::SpotNotCharged);
    const Json& spot = world.master.row("mst_materials_spots", {{"material_spot_id", spotId}});
    const Time unit = spot["charge_time"].integer();

    const Time from = std::max(opened->second, player.lastLogin - unit * spot["charge_limit"].integer());
    opened->second = std::max(from, world.now - secondsAgo);
    return unit > 0 ? (opened->second - from + clockSlack) / unit : 0;
}

bool anySpotYields(const Master& master, const Json& spots, const std::string& materialId) {
    return std::ranges::any_of(spots.members(), [&](const Json::Member& spot) {
        return master.find("spot_materials", {{"material_spot_id", spot.first}, {"material_id", materialId}});
    });
}

Json takeMaterials(Request& request) {
    Player& player = request.player();
    const Json& spots = request["materials_spots"];
    require(!request["materials"].members().empty());

    // The village lesson's kiln gives what the sword needs, charged or not.
    if (storyLessons::isLessonHarvest(request.world, player, request["materials"])) {
        for (const auto& [spotId, secondsAgo] : spots.members()) {
            emptySpot(request.world, player, Json(spotId).integer(), secondsAgo.integer());
        }
        for (const auto& [materialId, count] : request["materials"].members()) {
            int& held = player.materials[Json(materialId).integer()];
            held = saturatingAdd(held, count.integer());
        }
        storyLessons::markLessonHarvest(request.world, player);
        return Json::object();
    }

    Time units = 0;
    for (const auto& [spotId, secondsAgo] : spots.members()) {
        units += emptySpot(request.world, player, Json(spotId).integer(), secondsAgo.integer());
    }
    for (const auto& [materialId, count] : request["materials"].members()) {
        require(count.integer() > 0 && anySpotYields(request.world.master, spots, materialId));
        units -= count.integer();
        require(units >= 0, Code::SpotNotCharged);
        int& held = player.materials[Json(materialId).integer()];
        held = saturatingAdd(held, count.integer());
    }
    return Json::object();
}

}  // namespace

void addVillageRoutes(Routes& routes) {
    routes["material/take_materials/"] = takeMaterials;
}

}  // namespace server
