/*
 * Turns what a player owns into rows of text, once from the local database and user model and once
 * from the server's records, and compares the two. Both sides build their rows with the same
 * functions and sort them through Rows, so equal holdings give equal vectors whatever order the
 * sources list them in. differences names the parts that differ, while expectEqual fails the test
 * and prints the rows found on one side only. A column has to be filled alike from both sides, or
 * equal holdings would compare as different.
 */
#include "tests/support/Holdings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoParties.h"
#include "game/data/player/UserModel.h"
#include "server/Server.h"
#include "server/core/World.h"
#include "server/player/Player.h"
#include "server/player/Stamina.h"

namespace support {
namespace {

// Columns keep the order given, and each ends in a space, the last one too. Both sides have that
// final space, so it does not disturb the comparison.
std::string row(std::initializer_list<std::pair<const char*, int>> columns) {
    std::ostringstream text;
    for (const auto& [name, value] : columns) text << name << '=' << value << ' ';
    return text.str();
}

/// Rows by their keys, so that both sides list them in the same order.
class Rows {
public:
    void add(int key, std::string text) { rows_.emplace(key, std::move(text)); }
    std::vector<std::string> list() const {
        std::vector<std::string> rows;
        for (const auto& [key, text] : rows_) rows.push_back(text);
        return rows;
    }

private:
    // A multimap keeps two rows of one key, in the order added; a map would drop the second and
    // hide a SEQ that occurs twice.
    std::multimap<int, std::string> rows_;
};

// The arguments are plain integers, so the compiler does not notice two that change places; both
// callers have to keep this order. A lock given as a bool becomes 0 or 1.
std::string grimoireRow(int seq, int id, int level, int experience, int skill, int favorite) {
    return row({{"seq", seq},
                {"id", id},
                {"level", level},
                {"experience", experience},
                {"skill", skill},
                {"favorite", favorite}});
}

std::string swordRow(int seq, int id, int level, int limit, int favorite) {
    return row({{"seq", seq}, {"id", id}, {"level", level}, {"limit", limit}, {"favorite", favorite}});
}

std::string partyRow(int seq, const std::array<int, 5>& members, int sword) {
    return row({{"seq", seq},
                {"1", members[0]},
                {"2", members[1]},
                {"3", members[2]},
                {"4", members[3]},
                {"5", members[4]},
                {"sword", sword}});
}

std::string figuresRow(int friendPoints, int rank, int experience, int stamina, int bookshelf, int swordBox,
                       int friends, int scenario) {
    return row({{"friend points", friendPoints},
                {"rank", rank},
                {"experience", experience},
                {"stamina", stamina},
                {"bookshelf", bookshelf},
                {"sword box", swordBox},
                {"friends", friends},
                {"scenario", scenario}});
}

/// The rows of `one` that `other` lacks.
std::vector<std::string> without(const std::vector<std::string>& one, const std::vector<std::string>& other) {
    // Whole rows are compared, so a grimoire at level 5 on one side and 6 on the other is listed
    // for both, once with each level.
    std::vector<std::string> left;
    for (const std::string& text : one) {
        if (std::ranges::find(other, text) == other.end()) left.push_back(text);
    }
    return left;
}

std::string listed(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& one : rows) text += "\n    " + one;
    // The leading space parts the word from the colon before it in expectEqual; rows bring a line
    // break instead.
    return rows.empty() ? " nothing" : text;
}

}  // namespace

Holdings onDevice() {
    const UserModel* user = UserModel::getInstance();
    Holdings held{.mana = user->getMana(), .crystals = user->getChoco()};
    Rows grimoires, swords, materials, parties;
    for (const DtoHolderGrimoires* grimoire : DaoHolderGrimoires::create()->getHolderGrimoires()) {
        grimoires.add(grimoire->SEQ, grimoireRow(grimoire->SEQ, grimoire->grimoire_id, grimoire->level,
                                                 grimoire->experience, grimoire->skill_level, grimoire->is_favorite));
    }
    for (const DtoHolderArms* sword : DaoHolderArms::create()->getHolderArms()) {
        // A stored lock other than 0 is written as 1, so that two nonzero values do not read as a
        // difference.
        swords.add(sword->SEQ,
                   swordRow(sword->SEQ, sword->arm_id, sword->level, sword->limit_level, sword->favorite != 0));
    }
    for (const DtoHolderMaterials* material : DaoHolderMaterials::create()->getHolderMaterials()) {
        // A material that is used up may remain as a row of 0 on one side and be gone on the
        // other; both sides leave out zero counts so that this is no difference.
        if (material->count != 0)
            materials.add(material->material_id, row({{"id", material->material_id}, {"count", material->count}}));
    }
    for (const DtoParties* party : DaoParties::create()->getParties()) {
        parties.add(party->seq,
                    partyRow(party->seq, {party->party1, party->party2, party->party3, party->party4, party->party5},
                             party->equip));
    }
    held.grimoires = grimoires.list(), held.swords = swords.list(), held.materials = materials.list(),
    held.parties = parties.list();
    // The order has to match both calls for the server: getArm_size fills the sword box column and
    // getMax_friend the friends column.
    held.figures =
        figuresRow(user->getFriend_point(), user->getRank(), user->getExperience(), user->getCurrent_stamina(),
                   user->getBookshelf_size(), user->getArm_size(), user->getMax_friend(), user->getCurrent_scenario());
    return held;
}

Holdings onServer(const server::Player& player) {
    Holdings held{.mana = player.mana, .crystals = player.crystals};
    Rows grimoires, swords, materials, parties;
    for (const server::OwnedGrimoire& grimoire : player.grimoires) {
        grimoires.add(grimoire.seq, grimoireRow(grimoire.seq, grimoire.grimoireId, grimoire.level, grimoire.experience,
                                                grimoire.skillLevel, grimoire.favorite));
    }
    for (const server::OwnedSword& sword : player.swords) {
        swords.add(sword.seq, swordRow(sword.seq, sword.swordId, sword.level, sword.limitLevel, sword.favorite));
    }
    for (const auto& [id, count] : player.materials) {
        if (count != 0) materials.add(id, row({{"id", id}, {"count", count}}));
    }
    // A party's number is its position counted from 1, so parties[0] becomes seq 1, to line up
    // with the device's seq column.
    for (int seq = 1; seq <= std::ssize(player.parties); ++seq) {
        const server::Party& party = player.parties[seq - 1];
        parties.add(seq, partyRow(seq, party.members, party.sword));
    }
    held.grimoires = grimoires.list(), held.swords = swords.list(), held.materials = materials.list(),
    held.parties = parties.list();
    held.figures = figuresRow(player.friendPoints, player.rank, player.experience, player.stamina, player.boxSize,
                              player.swordBoxSize, player.maxFriends, player.currentScenario);
    return held;
}

Holdings onServer(server::Server& server, int userId) {
    Holdings held;
    // The player is a reference into the world, so the rows are copied out within the callback.
    // The other overload fills everything, then figures is written again, because currentStamina
    // needs the world as well as the player.
    server.edit([&](server::World& world) {
        server::Player& player = world.player(userId);
        held = onServer(player);
        held.figures =
            figuresRow(player.friendPoints, player.rank, player.experience, server::currentStamina(world, player),
                       player.boxSize, player.swordBoxSize, player.maxFriends, player.currentScenario);
    });
    return held;
}

// Names come in this fixed order, and an empty list means that nothing compared here differs. A
// new part of Holdings needs a line here and a check in expectEqual.
std::vector<std::string> differences(const Holdings& one, const Holdings& other) {
    std::vector<std::string> names;
    if (one.mana != other.mana) names.push_back("mana");
    if (one.crystals != other.crystals) names.push_back("crystals");
    if (one.grimoires != other.grimoires) names.push_back("grimoires");
    if (one.swords != other.swords) names.push_back("swords");
    if (one.materials != other.materials) names.push_back("materials");
    if (one.parties != other.parties) names.push_back("parties");
    return names;
}

void expectEqual(const Holdings& device, const Holdings& server, const std::string& when) {
    // EXPECT lets the function go on after a difference, so one run shows them all.
    EXPECT_EQ(device.mana, server.mana) << "the device's mana differs from the server's " << when;
    EXPECT_EQ(device.crystals, server.crystals) << "the device's crystals differ from the server's " << when;
    const std::pair<const char*, const std::vector<std::string> Holdings::*> tables[] = {
        {"grimoires", &Holdings::grimoires},
        {"swords", &Holdings::swords},
        {"materials", &Holdings::materials},
        {"parties", &Holdings::parties}};
    for (const auto& [name, table] : tables) {
        const std::vector<std::string>&mine = device.*table, &theirs = server.*table;
        if (mine == theirs) continue;
        ADD_FAILURE() << "the device's " << name << " differ from the server's " << when
                      << ". Only on the device:" << listed(without(mine, theirs))
                      << "\n  only on the server:" << listed(without(theirs, mine));
    }
}

}  // namespace support
