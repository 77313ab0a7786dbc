#pragma once

#include "server/core/Request.h"

namespace server {

/// The lessons that the tutorial map gives after the first run, each a story whose row in "stories" names its
/// "lesson". What the server does for them: the starter sword, a first harvest of exactly what the equipped sword needs
/// for its next level, and a free evolution of a grimoire that the lesson has made ready.
namespace storyLessons {

constexpr char armsSelection[] = "ArmsSelection";
constexpr char village[] = "FarmUnloack";
constexpr char evolution[] = "Evolution";

/// The swords that the starter-sword choice offers, in the order sent.
constexpr int starterSwordIds[] = {102, 103, 104};
/// The grimoire that the evolution lesson evolves.
constexpr int evolutionGrimoireId = 107;

/// The story id of the lesson while it is pending, else 0.
int pendingLesson(World& world, const Player& player, const std::string& lesson);
/// The story id of the lesson once it has become pending, seen or not, else 0.
int reachedLesson(World& world, const Player& player, const std::string& lesson);

/// Called for each story that has just become pending: the evolution lesson needs a grimoire 107 at its highest
/// level, and what its evolution consumes.
void prepare(World& world, Player& player, int storyId);

/// Whether this harvest is the village lesson's: asked for once the lesson has begun, once, and exactly what the sword
/// of the selected party needs for its next level.
bool isLessonHarvest(World& world, const Player& player, const Json& materials);
void markLessonHarvest(World& world, const Player& player);

/// Whether the evolution of this grimoire is the evolution lesson's, which costs nothing: the request names the
/// lesson's story, and it is the first.
bool isLessonEvolution(World& world, const Request& request, const Player& player, int grimoireId);
void markLessonEvolution(World& world, const Player& player);

}  // namespace storyLessons

void addStoryLessonRoutes(Routes& routes);

}  // namespace server
