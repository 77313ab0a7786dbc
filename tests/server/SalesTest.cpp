/*
 * Sells grimoires and materials by request and checks the mana earned and what is left. The server
 * works out the price itself, and a refused sale must take nothing and pay nothing, even when part
 * of what it named could have been sold.
 */
#include "server/player/Grimoires.h"
#include "tests/server/ServerFixture.h"

namespace server {
namespace {

class SalePaths : public ServerFixture {
protected:
    Code sellGrimoires(const std::string& seqs, int claimedMana = 1) {
        return codeOf("grimoire/reduction/", Json::object({{"SEQ", seqs}, {"mana", std::to_string(claimedMana)}}));
    }
    Code sellMaterials(Json materials) {
        return codeOf("material/reduction/", Json::object({{"materials", materials}}));
    }
};

TEST_F(SalePaths, GrimoiresFetchTheirLevelTimesTheirUnitPriceWhateverTheGameSays) {
    // The starter set's first party holds SEQ 1 to 4; SEQ 5 to 9 are free. One star sells for 40 a level.
    editPlayer([](World& world, Player& player) {
        // SEQ 5 becomes a favourite, which cannot be sold. The added grimoire is level 5 and gets
        // SEQ 11, because the starter sword already holds 10.
        player.findGrimoire(5)->favorite = true;
        giveGrimoire(world.master, player, 3, 5);
    });
    const int before = player().mana;
    // Refused are a party member, a favourite, a repeated number, one that is not owned, and a
    // list of eleven entries with repeats.
    const std::pair<std::string, Code> refused[] = {
        {"1", Code::BadRequest},        {"5", Code::BadRequest}, {"6,6", Code::BadRequest},
        {"6,99", Code::NoSuchGrimoire}, {"", Code::BadRequest},  {"6,7,8,9,11,6,7,8,9,11,6", Code::BadRequest},
    };
    for (const auto& [seqs, code] : refused) EXPECT_EQ(sellGrimoires(seqs), code) << seqs;
    EXPECT_EQ(player().grimoires.size(), 10u);

    EXPECT_EQ(sellGrimoires("11,6", 999'999), Code::Success);
    // Level 5 at 500 a level plus level 1 at 40 gives 2540, whatever amount the request claimed.
    EXPECT_EQ(player().mana, before + 5 * 500 + 40);
    EXPECT_FALSE(player().findGrimoire(6));
    EXPECT_FALSE(player().findGrimoire(11));
    EXPECT_EQ(detailOf("grimoire/").items().size(), 8u);
}

TEST_F(SalePaths, MaterialsAreSoldOnlyFromWhatIsHeld) {
    editPlayer([](World&, Player& player) { player.materials = {{1, 3}, {2, 10}}; });
    const int before = player().mana;
    EXPECT_EQ(sellMaterials(Json::object({{"1", "4"}})), Code::NotEnoughMaterials);
    // Selling zero pieces is refused with the same code as selling too many.
    EXPECT_EQ(sellMaterials(Json::object({{"1", "0"}})), Code::NotEnoughMaterials);
    EXPECT_EQ(sellMaterials(Json::object({{"3", "1"}})), Code::NotEnoughMaterials);
    EXPECT_EQ(sellMaterials(Json::object()), Code::BadRequest);
    EXPECT_EQ(player().mana, before);

    EXPECT_EQ(sellMaterials(Json::object({{"1", "3"}, {"2", "4"}})), Code::Success);
    EXPECT_EQ(player().mana, before + 3 * 10 + 4 * 20);
    // Material 1 was sold to the last piece, and its entry is gone rather than kept at 0.
    EXPECT_EQ(player().materials, (std::map<int, int>{{2, 6}}));
}

}  // namespace
}  // namespace server
