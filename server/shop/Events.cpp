#include "server/shop/Events.h"

#include <algorithm>

namespace server {

namespace {

constexpr int achievementType = 92;
constexpr Time secondsPerMinute = 60, secondsPerHour = 3600, secondsPerWeek = 7 * secondsPerDay;
/// The epoch began on a Thursday; weeks end on Monday at midnight.
constexpr Time weekOffset = 3 * secondsPerDay;

int weekday(Time now) {
    return std::stoi(formatTime(now, "%u"));
}

/// Events last to the end of the week, guerrilla dungeons to the end of the hour, and weekly ones to the end of the
/// day on which they are open.
Time secondsLeft(const std::string& kind, Time now) {
    if (kind == "guerilla") return secondsPerHour - now % secondsPerHour;
    if (kind == "weekly") return secondsPerDay - now % secondsPerDay;
    return secondsPerWeek - (now + weekOffset) % secondsPerWeek;
}

/// "135" is open on Mondays, Wednesdays and Fridays; no days at all is every day.
bool isOpen(const Json& event, Time now) {
    const std::string& days = event["weekdays"].text();
    return days.empty() || days.find(std::to_string(weekday(now))) != std::string::npos;
}

const FloorProgress* progressOf(const Player& player, int dungeonId, int layerId) {
    const auto found = std::ranges::find_if(player.progress, [&](const FloorProgress& progress) {
        return progress.dungeonId == dungeonId && progress.layerId == layerId;
    });
    return found == player.progress.end() ? nullptr : &*found;
}

/// Red, blue, green, yellow and purple blocks by the floor's colours, then heal and skill blocks, which every floor
/// has.
Json blockFlags(const std::string& colours) {
    Json flags = Json::array();
    for (const char colour : std::string("12345")) flags.push(colours.find(colour) != std::string::npos ? 1 : 0);
    flags.push(1);
    flags.push(1);
    return flags;
}

/// The floors of a tower are climbed from the highest id to the lowest, which is its top; only the next one is open.
Json describeFloors(const Request& request, const Player& player, const Json& event) {
    const int dungeonId = event["dungeon_id"].integer();
    const bool tower = event["type_id"].integer() == achievementType;
    std::vector<Json> floors = request.world.master.rows("event_floors", {{"dungeon_id", dungeonId}});
    std::ranges::sort(floors, std::ranges::greater(),
                      [](const Json& floor) { return floor["dungeon_layer_id"].integer(); });

    Json described = Json::array();
    bool belowCleared = true;
    for (const Json& floor : floors) {
        const FloorProgress* progress = progressOf(player, dungeonId, floor["dungeon_layer_id"].integer());
        const bool cleared = progress && progress->cleared;
        const bool fresh = !cleared && (tower ? belowCleared : progress == nullptr);
        belowCleared = cleared;
        described.push(Json::object({
            {"dungeon_layer_id", floor["dungeon_layer_id"]},
            {"layer_name", request.localized(floor)},
            {"battles", floor["battles"]},
            {"stamina", floor["stamina"]},
            {"rank_exp", floor["rank_exp"]},
            {"new", fresh ? 1 : 0},
            {"clear", cleared ? 1 : 0},
            {"scenario_id", floor["scenario_id"]},
            {"img_path", floor["img_path"]},
            {"boss", Json::object({{"monster_id", floor["boss_id"]}, {"color", floor["boss_color"]}})},
            {"flgs", blockFlags(floor["colors"].text())},
        }));
    }
    return described;
}

Json listEvents(Request& request) {
    const World& world = request.world;
    const Player& player = request.player();
    Json reply = Json::object({{"event", Json::array()}, {"guerilla", Json::array()}, {"weekly", Json::array()}});
    bool any = false;
    for (const Json& event : world.master.table("events")) {
        if (!isOpen(event, world.now)) continue;
        const std::string& kind = event["kind"].text();
        Json described = Json::object({
            {"dungeon_id", event["dungeon_id"]},
            {"dungeon_name", request.localized(event)},
            {"zan_minutes", static_cast<int>(secondsLeft(kind, world.now) / secondsPerMinute)},
            {"type_id", event["type_id"]},
            {"benefit_type", event["benefit_type"]},
            {"benefit_value", event["benefit_value"]},
            {"benefit_limit", static_cast<int>(secondsLeft(kind, world.now) / secondsPerMinute)},
            {"floors", describeFloors(request, player, event)},
        });
        if (event.has("drop_limit")) described.set("limit_remainder", event["drop_limit"]);
        reply.at(kind).push(described);
        any = true;
    }
    require(any, Code::NoEvents);
    return reply;
}

}  // namespace

bool canEnterEventFloor(const World& world, const Player& player, int dungeonId, int layerId) {
    const Json* event = world.master.find("events", {{"dungeon_id", dungeonId}});
    if (!event) return true;
    if (!isOpen(*event, world.now) || (event->has("drop_limit") && (*event)["drop_limit"].integer() < 1)) return false;
    if ((*event)["type_id"].integer() != achievementType) return true;
    for (const Json& floor : world.master.rows("event_floors", {{"dungeon_id", dungeonId}})) {
        if (floor["dungeon_layer_id"].integer() <= layerId) continue;
        const FloorProgress* progress = progressOf(player, dungeonId, floor["dungeon_layer_id"].integer());
        if (!progress || !progress->cleared) return false;
    }
    return true;
}

void addEventRoutes(Routes& routes) {
    routes["map/events"] = listEvents;
}

}  // namespace server
