/*
 * Builds a battle from the server's reply, the chosen floor and the party. The callers make the
 * members first, and createModel then checks the block order, fills a BattleModel with members and
 * enemy waves, copies the floor's data and lets setGroupSkill and setDungeonColor derive the rest.
 * Those two read what is already in the model, so they come last. A reply without a block order
 * ends the work early with null.
 */
#include "game/battle/flow/model/Sortie.h"

#include "engine/core/Saturating.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/collection/records/PartyModel.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/database/DaoMst.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"

using namespace engine;

namespace sortie {
namespace {

// These values are compared with a member's groupSkillEffectId, so they belong to the data and
// cannot be renumbered freely. An id outside the list changes nothing.
enum GroupSkillEffect {
    kPursuit = 10,
    kHealEveryTurn = 50,
    kMitigation = 100,
    kAttackOfColor = 200,
    kHealUp = 300,
    kAttackUp = 400,
    kReRaise = 500,
    kManaUp = 600,
};

/// Calls `action` with the colour, or with each of the five for no colour.
void forColors(int color, auto action) {
    if (color != kColorNone) return action(color);
    for (int each = kColorRed; each <= kColorPurple; ++each) action(each);
}

BGMType musicOf(const DungeonFloorModel& floor) {
    // The branch is tested first, so a branch floor gets the branch music even when its scenario
    // is -2.
    if (floor.getBranch() > 0 || floor.getScenarioID() == -1) return BGMType::Branch;
    return floor.getScenarioID() == -2 ? BGMType::Special : BGMType::Normal;
}

}  // namespace

Dictionary parameters(int dungeonId, int layerId, int partySeq, int helperId, int helperSeq) {
    return {{"current_stamina", std::to_string(UserModel::getInstance()->getCurrent_stamina())},
            {"dungeon_id", std::to_string(dungeonId)},
            {"dungeon_layer_id", std::to_string(layerId)},
            {"helper_id", std::to_string(helperId)},
            {"helper_seq", std::to_string(helperSeq)},
            {"SEQ", std::to_string(partySeq)}};
}

BattleModel::Party members(const PartyModel& party) {
    BattleModel::Party members;
    // The result keeps the party's order, one record for each grimoire, and trainedMembers relies
    // on that to pair the two lists by index.
    for (const GrimoireModel* grimoire : party.getGrimoires()) {
        DtoHolderGrimoires* row = DtoHolderGrimoires::create();
        row->convDto(grimoire);
        members.emplace_back(BattleGrimoireModel::create())->initWithData(row);
    }
    return members;
}

BattleModel::Party trainedMembers(const PartyModel& party) {
    BattleModel::Party trained = members(party);
    for (size_t i = 0; i < trained.size(); ++i) {
        // Level 1 leaves the cost as it is, and each further level takes off one: a cost of 10 at
        // level 3 becomes 10 - 3 + 1 = 8.
        trained[i]->skillCost = skillCostAtLevel(trained[i]->skillCost, party.getGrimoires()[i]->getSkillLevel());
    }
    return trained;
}

std::vector<BattleModel::Wave> waves(const Array& monsters) {
    std::vector<BattleModel::Wave> waves;
    // Walking backwards puts the wave fought last at index 0: a reply of first, second, boss is
    // stored as boss, second, first. The enemies inside a wave keep their order.
    for (auto wave = monsters.rbegin(); wave != monsters.rend(); ++wave) {
        BattleModel::Wave& enemies = waves.emplace_back();
        for (const Value& enemy : wave->asArray()) {
            enemies.emplace_back(BattleMonsterModel::create())->initWithDictionary(enemy.asDictionary());
        }
    }
    return waves;
}

BlockOrderModel* retrieveBlockOrderModel(const TransferDataModel& reply, int dungeonId, int layerId,
                                         const std::string& place) {
    // Without an order the board would shoot nothing, and the battle could not be fought.
    const Value& orders = reply.getValue("block_patterns");
    // An empty dictionary is refused just like a value of another type, since neither holds an
    // order to play.
    if (!orders.isDictionary() || orders.asDictionary().empty()) {
        ErrorReportWrapper::create()->sendErrorToServer(place, -1, "Jsonの形が変わった？");
        return nullptr;
    }
    return BlockOrderModel::create(dungeonId, layerId, orders.asDictionary(), BlockPatternModel::createFromMaster());
}

void setGroupSkill(BattleModel& model) {
    for (const BattleGrimoireModel* member : model.getGrimoireList()) {
        // The player's own members count in any case, a helper only with the friend flag. The
        // effects are added to the totals in the model, so a second call on the same model would
        // count them twice.
        if (!member->isHelper || member->friendFlag) setGroupSkill(model, *member);
    }
}

void setGroupSkill(BattleModel& model, const BattleGrimoireModel& member) {
    const int color = member.groupSkillEffectColor;
    const float value = member.groupSkillEffectValue;
    switch (member.groupSkillEffectId) {
        case kPursuit:
            // The bonus is a share of the member's attack: 1000 at a value of 0.5 adds 500. Both
            // steps saturate, so a huge total stops at the limit instead of wrapping round. The
            // colour is passed on as it is, not spread over the five.
            model.setPursuitDamage(color, engine::saturatingAdd(model.getPursuitDamage(color),
                                                                engine::saturatingCast(member.attack * value)));
            break;
        case kHealEveryTurn:
            // The share is rounded down for each member before it is added, so two members with
            // 7.5 give 14, not 15.
            model.setAllTurnHealPoint(engine::saturatingAdd(model.getAllTurnHealPoint(),
                                                            engine::saturatingCast(std::floor(member.heal * value))));
            break;
        case kMitigation:
            // Shares are added, not multiplied: two members with 0.25 for the same colour give 0.5
            // more. A skill without a colour adds its full value to each of the five.
            forColors(color,
                      [&](int each) { model.setMitigationDamage(each, model.getMitigationDamage(each) + value); });
            break;
        case kAttackOfColor:
            forColors(color, [&](int each) {
                model.setIncreaseAttackPoint(each, model.getIncreaseAttackPoint(each) + value);
            });
            break;
        case kHealUp: model.setIncreaseHeal(model.getIncreaseHeal() + value); break;
        case kAttackUp: model.setIncreaseAttack(model.getIncreaseAttack() + value); break;
        // Each member with this effect gives one more revival, whatever its value says.
        case kReRaise: model.setReRaiseCount(model.getReRaiseCount() + 1); break;
        case kManaUp: model.setRateAcquisitionMana(model.getRateAcquisitionMana() + value); break;
        default: break;
    }
}

void setDungeonColor(BattleModel& model, const DungeonFloorModel* floor) {
    DungeonFloorModel::BlockFlags used;
    DaoMst* master = DaoMst::create();
    if (const auto* row =
            master ? master->getDungeonLayerData(model.getDungeonId(), model.getDungeonLayerId()) : nullptr) {
        // The position in this list decides the colour number, which is the index plus one, so the
        // order of the flags must not change.
        used = {row->red_flg,   row->blue_flg, row->green_flg, row->white_flg,
                row->black_flg, row->heal_flg, row->skill_flg};
    } else if (floor) {
        used = floor->getBlockFlags();
    } else {
        // With neither a master row nor a floor nothing is known, and the model's earlier list
        // stays.
        return;
    }
    std::vector<int> unused;
    // Colours count from 1 and flags from 0. If only blue_flg is 0, the list becomes {2}; if no
    // flag is 0, an empty list is set.
    for (int color = 1; color <= static_cast<int>(used.size()); ++color) {
        if (used[color - 1] == 0) unused.push_back(color);
    }
    model.setObstructiveAttributes(std::move(unused));
}

BattleModel* createModel(const TransferDataModel& reply, const DungeonFloorModel& floor, BattleModel::Party members,
                         SwordModel* sword, const std::string& place) {
    BlockOrderModel* blockOrder =
        retrieveBlockOrderModel(reply, floor.getDungeonId(), floor.getDungeonLayerID(), place);
    // Checked before the model is created, so a failed sortie leaves no half-filled battle behind.
    if (!blockOrder) return nullptr;
    BattleModel* model = BattleModel::create();
    model->initWithData(std::move(members), waves(reply.getValue("monsters").asArray()));
    model->setDungeonId(floor.getDungeonId());
    model->setDungeonLayerId(floor.getDungeonLayerID());
    model->setLayerName(floor.getLayerName());
    model->setRankExp(floor.getRankExp());
    model->setBGM(musicOf(floor));
    model->swordModel = sword;
    model->blockOrderModel = blockOrder;
    // Needs the members handed over by initWithData above.
    setGroupSkill(*model);
    // Looks up the master row by the dungeon and layer ids, so both must be set by now. The floor
    // serves when there is no row.
    setDungeonColor(*model, &floor);
    return model;
}

}  // namespace sortie
