/*
 * Turns parts of a server reply into rows of the local tables. Each update picks its array or
 * dictionary out of the reply and passes it to `replaceRows` with a delete method, a writer for
 * one item and the texts of its reports. `replaceRows` deletes and writes in one transaction, so a
 * table changes as a whole or not at all, and reports a failure to the server. `updateUserInfo`
 * runs five of these updates inside one outer transaction, where their order matters because two
 * of them share the spots table.
 */
#include "game/data/database/LocalDBUtil.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMaterialsAppearance.h"
#include "game/data/database/DaoMaterialsSpots.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

namespace LocalDBUtil {
namespace {

constexpr int kReportCode = -1;

/// What the server is told when an update fails. The texts take SQLite's message.
struct Reports {
    const char* path;
    // May be null for an update that passes no delete method, since this text is chosen only after
    // a delete has failed.
    const char* deleteFailed;
    const char* writeFailed;
};

constexpr Reports kGrimoireReports{"LocalDBUtil::updateLocalGears", "ローカルDBの所持魔導書削除に失敗しました[%s]",
                                   "ローカルDBの所持魔導書更新に失敗しました[%s]"};
constexpr Reports kSwordReports{"LocalDBUtil::updateLocalArms", "ローカルDBの所持剣情報削除に失敗しました[%s]",
                                "ローカルDBの所持剣情報更新に失敗しました[%s]"};
constexpr Reports kMaterialReports{"LocalDBUtil::updateLocalMaterials",
                                   "ローカルDBの所持素材情報削除に失敗しました[%s]",
                                   "ローカルDBの所持素材情報更新に失敗しました[%s]"};
constexpr Reports kAppearanceReports{"LocalDBUtil::updateMaterialsAppearance",
                                     "ローカルDBの素材出現率情報削除に失敗しました[%s]",
                                     "ローカルDBの素材出現率情報更新に失敗しました[%s]"};
constexpr Reports kSpotReports{"LocalDBUtil::updateMaterialsSpots", "ローカルDBの素材採取情報の削除に失敗しました[%s]",
                               "ローカルDBの素材採取情報の更新に失敗しました[%s]"};
// Shares the path of `kSpotReports`, so only the text tells the two updates apart in a report.
constexpr Reports kOpenedSpotReports{kSpotReports.path, nullptr, "ローカルDBの錬金釜解放情報更新に失敗しました[%s]"};
constexpr Reports kPartyReports{"LocalDBUtil::updatePartyInfo", "party info update failed! [%s]",
                                "party info update failed! [%s]"};

/// In one transaction: `deleteOld`, unless that is null, then `write` for each of the items. No items change nothing,
/// unless `noneIsAnAnswer`.
template <class Dao, class Items, class Write>
bool replaceRows(const Items& items, const Reports& reports, bool (Dao::*deleteOld)(), Write write,
                 bool noneIsAnAnswer = false) {
    // Returns before the table is opened, so an empty part of a reply neither deletes a row nor
    // sends a report.
    if (items.empty() && !noneIsAnAnswer) return true;

    // Set inside the transaction and read after it for SQLite's message. It stays null when the
    // table could not be opened.
    Dao* dao = nullptr;
    bool deleteFailed = false;
    const auto writes = [&] {
        // Remembers that it was the delete that failed, so that the report can choose its text.
        // Without a delete method this is false and the writes follow directly.
        deleteFailed = deleteOld && !(dao->*deleteOld)();
        // Stops at the first item that cannot be written: if the second of three fails, the third
        // is not tried and the answer false makes the transaction fail, the delete included.
        return !deleteFailed &&
               std::all_of(items.begin(), items.end(), [&](const auto& item) { return write(*dao, item); });
    };
    // A table that is still to be made is made in the same commit as its rows.
    const bool stored =
        AbstractDao::inOneTransaction([&] { return (dao = Dao::create()) && dao->transaction(writes); });
    if (stored) return true;

    // The write text also covers a table that could not be opened and a commit that failed, as
    // `deleteFailed` is false in both cases.
    ErrorReportWrapper::create()->sendErrorToServer(reports.path, kReportCode,
                                                    deleteFailed ? reports.deleteFailed : reports.writeFailed,
                                                    dao ? dao->getLastErrMsg() : "the table cannot be opened");
    return false;
}

// Dictionary keys are text, so an id that keys an entry has to be parsed: "12" becomes 12.
int idOf(const Dictionary::Entry& entry) {
    return static_cast<int>(parseInteger(entry.key));
}

bool writeGrimoire(DaoHolderGrimoires& table, const Value& grimoire) {
    DtoHolderGrimoires row;
    row.SEQ = grimoire["SEQ"].asInt();
    row.grimoire_id = grimoire["grimoire_id"].asInt();
    row.level = grimoire["level"].asInt();
    row.experience = grimoire["experience"].asInt();
    row.hp = grimoire["hp"].asInt();
    row.attack = grimoire["attack"].asInt();
    row.heal = grimoire["heal"].asInt();
    row.need_exp = grimoire["need_exp"].asInt();
    row.coefficient = grimoire["coefficient"].asFloat();
    row.is_partymember = grimoire["is_partymember"].asInt();
    row.skill_level = grimoire["skill_level"].asInt();
    row.gain_experience = grimoire["gain_experience"].asInt();
    // Any number but 0 counts as a favorite. The sword's flag in `writeSword` is kept as the
    // number itself.
    row.is_favorite = grimoire["is_favorite"].asInt() != 0;
    return table.replaceHolderGrimoire(&row);
}

// Copies no equip value: the rows are written anew without one, which is why `updatePartyInfo` has
// to run afterwards.
bool writeSword(DaoHolderArms& table, const Value& sword) {
    DtoHolderArms row;
    row.SEQ = sword["SEQ"].asInt();
    row.arm_id = sword["arm_id"].asInt();
    row.level = sword["level"].asInt();
    row.limit_level = sword["limit_level"].asInt();
    row.favorite = sword["is_favorite"].asInt();
    // The adjustments come by position and not by name: index 0 is red and index 5 is HP. Changing
    // the order of these lines would give a sword the bonus of another color without any error.
    const Array& adjusts = sword["adjusts"].asArray();
    row.red_adjust = adjusts[0].asFloat();
    row.blue_adjust = adjusts[1].asFloat();
    row.green_adjust = adjusts[2].asFloat();
    row.yellow_adjust = adjusts[3].asFloat();
    row.purple_adjust = adjusts[4].asFloat();
    row.hp_adjust = adjusts[5].asFloat();
    return table.replaceHolderArm(&row);
}

// The key is the material and the value its count: an entry "12" with the value 3 becomes the row
// of material 12 with count 3.
bool writeMaterial(DaoHolderMaterials& table, const Dictionary::Entry& material) {
    DtoHolderMaterials row;
    row.material_id = idOf(material);
    row.count = material.value.asInt();
    return table.replaceHolderMaterial(&row);
}

// One entry gives several rows, because its value is itself a dictionary from material to rate.
// The entry "2" holding "12": 0.5 and "13": 0.25 becomes the rows (2, 12, 0.5) and (2, 13, 0.25).
// A spot with no materials writes nothing and counts as written.
bool writeAppearances(DaoMaterialsAppearance& table, const Dictionary::Entry& spot) {
    DtoMaterialsAppearance row;
    row.material_spot_id = idOf(spot);
    // `row` is reused: the spot stays as set above, while the material and the rate are
    // overwritten in each round.
    for (const Dictionary::Entry& material : spot.value.asDictionary()) {
        row.material_id = idOf(material);
        row.occur_rate = material.value.asFloat();
        if (!table.replaceMaterialsAppearance(&row)) return false;
    }
    return true;
}

// Serves both the full list of spots and the newly opened ones, which have the same form: the spot
// as key, its elapsed time as value.
bool writeSpot(DaoMaterialsSpots& table, const Dictionary::Entry& spot) {
    DtoMaterialsSpots row;
    row.material_spot_id = idOf(spot);
    row.elapsed_time = spot.value.asInt();
    return table.replaceMaterialsSpots(&row);
}

bool writeParty(DaoParties& table, const Value& party) {
    DtoParties row;
    row.seq = party["SEQ"].asInt();
    row.party1 = party["party1"].asInt();
    row.party2 = party["party2"].asInt();
    row.party3 = party["party3"].asInt();
    row.party4 = party["party4"].asInt();
    row.party5 = party["party5"].asInt();
    row.equip = party["equip"].asInt();
    return table.replaceParties(&row);
}

}  // namespace

// An empty list is not taken as an answer here, so the stored grimoires stay.
bool updateLocalGears(const TransferDataModel* reply) {
    return replaceRows<DaoHolderGrimoires>(reply->getValues(), kGrimoireReports,
                                           &DaoHolderGrimoires::deleteHolderGrimoire, writeGrimoire);
}

bool updateMaterialsAppearance(const TransferDataModel* reply) {
    return replaceRows<DaoMaterialsAppearance>(reply->getValue(0, "materials_spots_appearance").asDictionary(),
                                               kAppearanceReports, &DaoMaterialsAppearance::deleteMaterialsAppearance,
                                               writeAppearances);
}

bool updateUserInfo(const TransferDataModel* reply) {
    // Gathers the results of the single updates apart from the commit: one failed table makes the
    // answer false but does not undo the others.
    bool updated = true;
    // Committed once; a table whose update fails keeps its old rows, and the others their new ones.
    const bool committed = AbstractDao::inOneTransaction([&] {
        // The order counts. `updateMaterialsSpots` empties the table to which
        // `updateOpendMaterialsSpots` adds, so the other way round the new spots would be deleted
        // again. The swords come before the parties, which set the equip flags on them.
        for (auto update : {updateLocalArms, updateLocalMaterials, updateMaterialsSpots, updateOpendMaterialsSpots,
                            updatePartyInfo}) {
            updated &= update(reply);
        }
        // True even after a failed update, because false would roll back the tables that did
        // succeed.
        return true;
    });
    // Each update may have answered true and its rows still be lost here, so this failure needs a
    // report of its own.
    if (!committed) {
        ErrorReportWrapper::create()->sendErrorToServer("LocalDBUtil::updateUserInfo", kReportCode,
                                                        "the user information could not be committed");
    }
    return updated && committed;
}

bool updateLocalArms(const TransferDataModel* reply) {
    return replaceRows<DaoHolderArms>(reply->getValue("my_arms").asArray(), kSwordReports,
                                      &DaoHolderArms::deleteHolderArm, writeSword);
}

bool updateLocalMaterials(const TransferDataModel* reply) {
    // A player may have used up every material: an empty dictionary empties the table, while a reply without one
    // changes nothing.
    const Value& materials = reply->getValue("my_materials");
    return replaceRows<DaoHolderMaterials>(materials.asDictionary(), kMaterialReports,
                                           &DaoHolderMaterials::deleteHolderMaterial, writeMaterial,
                                           materials.isDictionary());
}

bool updateMaterialsSpots(const TransferDataModel* reply) {
    return replaceRows<DaoMaterialsSpots>(reply->getValue("my_materials_spots").asDictionary(), kSpotReports,
                                          &DaoMaterialsSpots::deleteMaterialsSpots, writeSpot);
}

// Passes null in place of a delete method, so rows of spots that the reply does not name survive.
bool updateOpendMaterialsSpots(const TransferDataModel* reply) {
    return replaceRows<DaoMaterialsSpots>(reply->getValue("opend_spot").asDictionary(), kOpenedSpotReports, nullptr,
                                          writeSpot);
}

bool updatePartyInfo(const TransferDataModel* reply) {
    const Array& parties = reply->getValue("parties").asArray();
    // Missing parties are reported but are no failure: `replaceRows` then answers true for the
    // empty array and the stored parties stay.
    if (parties.empty()) {
        ErrorReportWrapper::create()->sendErrorToServer(kPartyReports.path, kReportCode, "party info nothing.");
    }
    return replaceRows<DaoParties>(parties, kPartyReports, &DaoParties::deleteParties, writeParty);
}

// Also empty when the master tables cannot be opened, so a caller cannot tell that case from an
// unknown id.
std::string getGrimoireName(int grimoireId) {
    DaoMst* master = DaoMst::create();
    const GrimoireModel* grimoire = master ? master->getGrimoireModel(grimoireId) : nullptr;
    return grimoire ? grimoire->getName() : "";
}

}  // namespace LocalDBUtil
