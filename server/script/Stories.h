#pragma once

#include <vector>

#include "server/core/Request.h"

namespace server {

/// Makes pending the stories that the player has just come to, and answers their ids, ascending. Call it whenever the
/// player has moved on: after a win, and when the first run ends. A reply's "story" is `player.pendingStories`.
///
/// A row of the table "stories" is due while its `cleared` is the player's furthest scenario. One with an `after`
/// waits until that story has been seen, however far the player has got meanwhile. Nothing is due during the first run.
std::vector<int> openStories(World& world, Player& player);

/// The story is never pending again. Answers the ids that became pending through it.
std::vector<int> markStorySeen(World& world, Player& player, int storyId);

/// A reply's "story": the ids as texts, as the game keeps them.
Json storyIds(const std::vector<int>& ids);

void addStoryRoutes(Routes& routes);

}  // namespace server
