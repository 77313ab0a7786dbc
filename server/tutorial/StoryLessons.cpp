/*
 * Decides when a lesson of the tutorial map gives or waives something, and remembers for each
 * player that it did. A lesson is recognised by the "lesson" text of a story that is pending or
 * seen. The `isLesson...` functions only read; whoever grants the harvest or the evolution must
 * call the matching `markLesson...` afterwards, or the lesson would stay open. The sword choice
 * checks and marks in one request.
 */
#include "server/tutorial/StoryLessons.h"

#include <algorithm>

#include "server/player/Grimoires.h"
#include "server/player/Swords.h"

namespace server {

namespace storyLessons {

namespace {

/// Per player: the starter sword's SEQ once chosen, and whether the village lesson's harvest has been taken.
Json& lessonState(World& world, const Player& player) {
    // "evolved" is kept here too. Callers store by calling `set` on the returned reference.
    return world.document("story_lessons", player.id);
}

// Null when no row has the id, so callers test the pointer before they read the lesson.
const Json* storyRow(const World& world, int storyId) {
    const std::vector<Json>& stories = world.master.table("stories");
    const auto found =
        std::ranges::find_if(stories, [&](const Json& row) { return row["story_id"].integer() == storyId; });
    return found == stories.end() ? nullptr : &*found;
}

/// What the sword of the selected party needs for its next level, by material id.
std::map<int, int> nextLevelNeeds(const World& world, const Player& player) {
    std::map<int, int> needs;
    // Parties are counted from 1. A selection of 0 gives index -1 and so no needs.
    const int index = player.selectedParty - 1;
    if (index < 0 || index >= std::ssize(player.parties)) return needs;
    const OwnedSword* sword = const_cast<Player&>(player).findSword(player.parties[index].sword);
    if (!sword) return needs;
    // A sword at level 3 reads the rows of level 4. Where there are none the map stays empty,
    // which `isLessonHarvest` takes as no lesson harvest.
    for (const Json& row :
         world.master.rows("mst_arms_evolutions", {{"arm_id", sword->swordId}, {"arm_level", sword->level + 1}})) {
        // Rows that name the same material add up: counts of 2 and 3 need 5.
        needs[row["material_id"].integer()] += row["material_count"].integer();
    }
    return needs;
}

Json armsList(Request& request) {
    const Player& player = request.player();
    require(!lessonState(request.world, player).has("sword"), Code::SwordAlreadyGiven);
    return Json::object({{"arms", Json::arrayOf(starterSwordIds, [](int id) { return Json(std::to_string(id)); })}});
}

/// Gives the chosen sword once. Asked again for the same sword, as after a lost answer, it answers the same one.
Json chooseArm(Request& request) {
    Player& player = request.player();
    const int swordId = request.integer("arm_id");
    Json& state = lessonState(request.world, player);
    // The state holds the SEQ of the given sword, not its kind, so the kind is compared through
    // the owned sword. If the player no longer has that sword, the request is refused like one for
    // a different sword.
    if (state.has("sword")) {
        const OwnedSword* given = player.findSword(state["sword"].integer());
        require(given && given->swordId == swordId, Code::SwordAlreadyGiven);
        return describeSword(request, *given);
    }
    require(std::ranges::count(starterSwordIds, swordId) == 1);
    const OwnedSword& sword = giveSword(request.world.master, player, swordId);
    state.set("sword", sword.seq);
    return describeSword(request, sword);
}

}  // namespace

// The 0 for "none" serves callers as false.
int pendingLesson(World& world, const Player& player, const std::string& lesson) {
    for (const int id : player.pendingStories) {
        const Json* row = storyRow(world, id);
        if (row && (*row)["lesson"].text() == lesson) return id;
    }
    return 0;
}

int reachedLesson(World& world, const Player& player, const std::string& lesson) {
    if (const int pending = pendingLesson(world, player, lesson)) return pending;
    for (const Json& seen : world.document("seen_stories", player.id).items()) {
        const Json* row = storyRow(world, seen.integer());
        if (row && (*row)["lesson"].text() == lesson) return seen.integer();
    }
    return 0;
}

// Does nothing for stories of other lessons or without a row, so it can be called for each new
// story alike.
void prepare(World& world, Player& player, int storyId) {
    const Json* row = storyRow(world, storyId);
    if (!row || (*row)["lesson"].text() != evolution) return;
    const Master& master = world.master;
    OwnedGrimoire* newest = nullptr;
    for (OwnedGrimoire& grimoire : player.grimoires) {
        // Of several copies the one with the highest seq is made ready; one is given only if the
        // player has none.
        if (grimoire.grimoireId == evolutionGrimoireId && (!newest || grimoire.seq > newest->seq)) newest = &grimoire;
    }
    // Carried on as a seq and looked up again, so that an owned grimoire and a newly given one
    // take the same path.
    const int baseSeq = newest ? newest->seq : giveGrimoire(master, player, evolutionGrimoireId).seq;
    OwnedGrimoire* base = player.findGrimoire(baseSeq);
    base->level = grimoireRow(master, evolutionGrimoireId)["max_level"].integer();
    base->experience = 0;
    // Free copies of what the evolution consumes, as many as it asks for.
    for (const Json& rule : master.rows("mst_evolutions", {{"base_grimoire_id", evolutionGrimoireId}})) {
        const int id = rule["sacrifice_grimoire_id"].integer();
        // Favourites and party members do not count, since the player would not want to lose them
        // to the evolution. With 3 needed and 1 free, two are given; with 4 free, `missing` starts
        // at -1 and none is.
        const auto free = std::ranges::count_if(player.grimoires, [&](const OwnedGrimoire& copy) {
            return copy.grimoireId == id && !copy.favorite && !player.isInParty(copy.seq);
        });
        for (auto missing = rule["need_count"].integer() - free; missing > 0; --missing)
            giveGrimoire(master, player, id);
    }
}

bool isLessonHarvest(World& world, const Player& player, const Json& materials) {
    if (!reachedLesson(world, player, village) || lessonState(world, player).has("harvested")) return false;
    const std::map<int, int> needs = nextLevelNeeds(world, player);
    // Without the test for empty needs, an empty harvest would match them and use up the lesson.
    // The equal size refuses a harvest that leaves a material out; the loop below then compares
    // each count exactly, so too much is refused as well.
    if (needs.empty() || materials.members().size() != needs.size()) return false;
    return std::ranges::all_of(materials.members(), [&](const Json::Member& crop) {
        const auto need = needs.find(Json(crop.first).integer());
        return need != needs.end() && crop.second.integer() == need->second;
    });
}

void markLessonHarvest(World& world, const Player& player) {
    lessonState(world, player).set("harvested", 1);
}

bool isLessonEvolution(World& world, const Request& request, const Player& player, int grimoireId) {
    const int lesson = reachedLesson(world, player, evolution);
    // A lesson of 0 has to be ruled out first, or a request with the story id "0" would match a
    // lesson that has not begun.
    return lesson != 0 && grimoireId == evolutionGrimoireId && !lessonState(world, player).has("evolved") &&
           request["story_id"].text() == std::to_string(lesson);
}

void markLessonEvolution(World& world, const Player& player) {
    lessonState(world, player).set("evolved", 1);
}

}  // namespace storyLessons

void addStoryLessonRoutes(Routes& routes) {
    routes["tutorial/get_arms_list/"] = storyLessons::armsList;
    routes["tutorial/choice_arm/"] = storyLessons::chooseArm;
}

}  // namespace server
