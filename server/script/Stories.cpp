/*
 * Moves stories from due to pending to seen. Pending ids live on the player, seen ones in a
 * document of their own, and openStories skips an id found in either. Both routes can lead to
 * openStories: the status query calls it directly, the update through markStorySeen.
 */
#include "server/script/Stories.h"

#include <algorithm>

#include "server/tutorial/StoryLessons.h"

namespace server {
namespace {

constexpr int seenStatus = 2;

/// The ids of the stories that the player has seen.
Json& seenStories(World& world, const Player& player) {
    return world.document("seen_stories", player.id);
}

bool hasSeen(World& world, const Player& player, int storyId) {
    const std::vector<Json>& seen = seenStories(world, player).items();
    return std::any_of(seen.begin(), seen.end(), [&](const Json& id) { return id.integer() == storyId; });
}

// Without an `after` the scenario must match exactly: a story with `cleared` 5 is due at scenario
// 5 and no longer at 6, so openStories has to run before the player moves on. With an `after`,
// scenario 6 still qualifies once that story is seen.
bool isDue(World& world, const Player& player, const Json& story) {
    const int cleared = story["cleared"].integer(), after = story["after"].integer();
    if (after == 0) return player.currentScenario == cleared;
    return player.currentScenario >= cleared && hasSeen(world, player, after);
}

Json updateStatus(Request& request) {
    Player& player = request.player();
    const int storyId = request.integer("story_id");
    std::vector<int> opened;
    // With another status nothing is recorded, and the reply's list is empty.
    if (request.integer("status") == seenStatus) opened = markStorySeen(request.world, player, storyId);
    // The game appends these to its list without looking, so they are only the new ones.
    return Json::object({{"story", storyIds(opened)}});
}

Json getStatus(Request& request) {
    Player& player = request.player();
    openStories(request.world, player);
    return Json::object({{"story", storyIds(player.pendingStories)}});
}

}  // namespace

std::vector<int> openStories(World& world, Player& player) {
    if (player.tutorialFlag != 0) return {};
    std::vector<int>& pending = player.pendingStories;
    std::vector<int> opened;
    for (const Json& story : world.master.table("stories")) {
        const int id = story["story_id"].integer();
        // Skipping known ids makes repeated calls harmless: a second call in the same state opens
        // nothing.
        const bool known = std::count(pending.begin(), pending.end(), id) > 0 || hasSeen(world, player, id);
        if (!known && isDue(world, player, story)) opened.push_back(id);
    }
    // Only the new ids are sorted. With 7 pending and 5 and 3 opened, the list becomes 7, 3, 5.
    std::sort(opened.begin(), opened.end());
    pending.insert(pending.end(), opened.begin(), opened.end());
    for (const int id : opened) storyLessons::prepare(world, player, id);
    return opened;
}

std::vector<int> markStorySeen(World& world, Player& player, int storyId) {
    // This must come before openStories, which finds the stories waiting for this one by looking
    // it up among the seen. The check keeps a repeated report from storing the id twice.
    if (!hasSeen(world, player, storyId)) seenStories(world, player).push(storyId);
    std::erase(player.pendingStories, storyId);
    return openStories(world, player);
}

Json storyIds(const std::vector<int>& ids) {
    return Json::arrayOf(ids, [](int id) { return Json(std::to_string(id)); });
}

void addStoryRoutes(Routes& routes) {
    routes["story/update_status/"] = updateStatus;
    routes["story/get_status/"] = getStatus;
}

}  // namespace server
