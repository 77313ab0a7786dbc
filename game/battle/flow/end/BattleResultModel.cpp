/*
 * Gathers the values of the result screen from the battle and from the server's reply, and stores
 * what was won. `setBattleModel` copies from the battle and `setReceiveData` from the reply, and
 * neither needs the other to have run. Reading is not free of effects: grimoires and swords go
 * into the local database, and crystals, mana or friend points are added to `UserModel`, so
 * reading the same reply twice adds those amounts twice. The progress and the rank-up lines are
 * worked out on demand from `userBefore` and `userAfter`.
 */
#include "game/battle/flow/end/BattleResultModel.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/SwordModel.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kLineFont[] = "font/Fnt_BattleResultLabel.fnt";
constexpr Size kLineSize{500, 100};
constexpr float kArrowX = 320;
constexpr float kArrowGap = 20;
constexpr Color3 kValueColor{255, 255, 0};

// Puts nothing in place of a break: "Old\nTower" becomes "OldTower".
std::string withoutLineBreaks(std::string text) {
    std::erase(text, '\n');
    std::erase(text, '\r');
    return text;
}

/// Writes each entry of the list in one transaction of the table.
template <class Dao, class Dto, class Record>
bool insertInOneTransaction(const Array& list, Record* (*read)(const Dictionary&),
                            void (*adjust)(Dto&, const Dictionary&)) {
    // Nothing to write counts as success, and no table is opened.
    if (list.empty()) return true;
    Dao* table = Dao::create();
    if (!table) return false;
    return table->transaction([&] {
        // Stops at the first row that fails and passes its false on to the transaction. If the
        // second of three entries fails, the third is not tried.
        return std::ranges::all_of(list, [&](const Value& entry) {
            const Dictionary& values = entry.asDictionary();
            Dto row;
            row.convDto(read(values));
            adjust(row, values);
            // The two tables name their insert differently. A plain `if` would need both methods
            // on either table in order to compile.
            if constexpr (std::is_same_v<Dao, DaoHolderGrimoires>) {
                return table->insertNewHolderGrimoire(&row);
            } else {
                return table->insertNewHolderArm(&row);
            }
        });
    });
}

// Runs after `convDto`, so the coefficient of the reply is the one that is stored.
void takeCoefficient(DtoHolderGrimoires& row, const Dictionary& values) {
    row.coefficient = values.getFloat("coefficient");
}

void keepAsRead(DtoHolderArms&, const Dictionary&) {}

}  // namespace

// A null model clears only the pointer; values copied from an earlier battle stay.
void BattleResultModel::setBattleModel(BattleModel* model) {
    battleModel = model;
    if (!model) return;
    dungeonName = model->getDungeonName();
    layerName = model->getLayerName();
    rankExp = model->getRankExp();
    acquisitionExperience = model->getAcquisitionExperience();
    acquisitionMana = model->getAcquisitionMana();
    acquisitionGrimoire = model->getAcquisitionGrimoire();
    acquisitionSword = model->getAcquisitionSword();
    clearDungeonPrize = model->getClearDungeonPrize();
    helperModel = model->getHelperModel();
}

bool BattleResultModel::setReceiveData(const Dictionary& values) {
    const Dictionary& users = values.getDictionary("users");
    userBefore = users.getDictionary("before");
    userAfter = users.getDictionary("after");
    everyday = users.getInt("everyday");

    bool stored = readTreasure(values["treasure"]);

    const Dictionary& next = values.getDictionary("next");
    nextDungeonMessage = values.has("next") ? localizedFormat("MESSAGE_NEXT_NEW_DUNGEON",
                                                              withoutLineBreaks(next.getString("next_dungeon")),
                                                              withoutLineBreaks(next.getString("next_layer")))
                                            : CCLocalizedString("MESSAGE_NEXT_DUNGEON");

    review = values.getBool("review");
    clearArea = values["clear_area"];
    dungeonId = values.getInt("dungeon_id");
    typeId = values.getInt("type_id");
    treasureFirst = values["treasure"]["first"].asInt() != 0;
    // Without this dictionary both fields keep what they had, which is false and 0 in a new model.
    if (const Value& release = values["release_event"]; release.isDictionary()) {
        releaseEvent = release["release"].asBool();
        releaseDungeonId = release["dungeon_id"].asInt();
    }

    newGrimoires.clear();
    if (values["get_gears"].isArray()) {
        // The call stands to the left of `&&`, so an earlier failure does not skip this write, and
        // `stored` stays false once it is.
        stored = insertGrimoireListToLocalDB(values.getArray("get_gears")) && stored;
        // Must follow the insert, because it reads the new rows back from the table.
        readNewGrimoires(values.getArray("get_gears"));
    }
    newSwords.clear();
    if (values["get_arms"].isArray()) stored = insertArmsDataToLocalDB(values.getArray("get_arms")) && stored;
    return stored;
}

// Only grimoires go to the database, so the other kinds return true. `tresureValue` is written
// just for the three kinds that are an amount and otherwise keeps its value.
bool BattleResultModel::readTreasure(const Value& treasure) {
    UserModel* user = UserModel::getInstance();
    tresureType = treasure["type"].asInt();
    tresureGrimoires.clear();
    switch (tresureType) {
        case TreasureGrimoires: {
            const Array& won = treasure["value"].asArray();
            for (const Value& grimoire : won)
                tresureGrimoires.push_back(GrimoireModel::createWidthData(grimoire.asDictionary()));
            return insertGrimoireListToLocalDB(won);
        }
        case TreasureCrystals:
            tresureValue = treasure["value"].asInt();
            // A sum beyond the integer range stays at the limit instead of wrapping round.
            user->setChoco(engine::saturatingAdd(user->getChoco(), tresureValue));
            break;
        case TreasureMana:
            tresureValue = treasure["value"].asInt();
            user->setMana(engine::saturatingAdd(user->getMana(), tresureValue));
            break;
        case TreasureFriendPoints:
            tresureValue = treasure["value"].asInt();
            user->setFriend_point(engine::saturatingAdd(user->getFriend_point(), tresureValue));
            break;
        default: break;
    }
    return true;
}

void BattleResultModel::readNewGrimoires(const Array& won) {
    std::vector<int> seqs;
    for (const Value& grimoire : won) {
        // Only entries marked with 1 count as new; the rest are stored but not listed.
        if (grimoire["new"].asInt() == 1) seqs.push_back(grimoire["SEQ"].asInt());
    }
    // An empty list would narrow nothing and answer every grimoire the player owns.
    if (seqs.empty()) return;
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    if (!table) return;
    for (DtoHolderGrimoires* row : table->getHolderGrimoiresWithList({}, seqs)) {
        newGrimoires.push_back(row->convGrimoireModel());
    }
}

bool BattleResultModel::insertGrimoireListToLocalDB(const Array& list) {
    return insertInOneTransaction<DaoHolderGrimoires, DtoHolderGrimoires, GrimoireModel>(
        list, &GrimoireModel::createWidthData, &takeCoefficient);
}

bool BattleResultModel::insertArmsDataToLocalDB(const Array& list) {
    return insertInOneTransaction<DaoHolderArms, DtoHolderArms, SwordModel>(list, &SwordModel::createWidthData,
                                                                            &keepAsRead);
}

// Gives one entry for each rank passed and one for the rank reached. From rank 5 to rank 7 with 30
// of 120 points it gives 100, 100 and 25. Without a new rank there is a single entry, which is
// what `hasRankedUp` relies on.
std::vector<std::string> BattleResultModel::getUserExperienceProgress() const {
    const int from = userBefore.getInt("rank");
    const int to = userAfter.getInt("rank");
    std::vector<std::string> progress;
    for (int rank = from; rank < to; ++rank) progress.push_back(format("%f", 100.0));
    const float need = static_cast<float>(userAfter.getInt("need_exp"));
    // The last rank needs nothing more, and its bar stays full.
    const float last = need > 0 ? static_cast<float>(userAfter.getInt("experience")) / need * 100.0f : 100.0f;
    progress.push_back(format("%f", static_cast<double>(last)));
    return progress;
}

Node* BattleResultModel::createChangeLine(const char* titleKey, const char* key) const {
    Node* line = Node::create();
    line->setContentSize(kLineSize);
    const float y = kLineSize.height / 2;
    auto* title = line->add(LabelBMFont::create(CCLocalizedString(titleKey), kLineFont, kLineSize.width), {0, y});
    title->setAnchorPoint(anchor::Left);
    auto* arrow = line->add(LabelBMFont::create("→", kLineFont), {kArrowX, y});
    arrow->setColor(kValueColor);
    arrow->setAnchorPoint(anchor::Left);
    const float arrowWidth = arrow->getContentSize().width;

    // The old value ends at 300, 20 before the arrow, and grows to the left; the new one starts 20
    // after the arrow and grows to the right. With an arrow 40 wide that is 380, so longer numbers
    // never run into the arrow.
    auto* before = line->add(LabelBMFont::create(userBefore.getString(key), kLineFont), {kArrowX - kArrowGap, y});
    before->setAnchorPoint(anchor::Right);
    before->setColor(kValueColor);
    auto* after =
        line->add(LabelBMFont::create(userAfter.getString(key), kLineFont), {kArrowX + arrowWidth + kArrowGap, y});
    after->setAnchorPoint(anchor::Left);
    after->setColor(kValueColor);
    return line;
}
