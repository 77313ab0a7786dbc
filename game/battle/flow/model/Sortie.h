#pragma once

#include <string>

#include "game/battle/flow/model/BattleModel.h"

class DungeonFloorModel;
class PartyModel;
class TransferDataModel;

/// The way from the reply to "battle/outbreak" to a `BattleModel`, which the helper choice and the tutorial share.
namespace sortie {

constexpr char kRequestPath[] = "battle/outbreak";
/// The helper's id and serial number in a sortie without one.
constexpr int kNoHelper = -1;

/// The request's parameters, with the player's stamina as it is now.
engine::Dictionary parameters(int dungeonId, int layerId, int partySeq, int helperId = kNoHelper,
                              int helperSeq = kNoHelper);

/// The player's own members, at the master's skill costs.
BattleModel::Party members(const PartyModel& party);
/// What a skill costs once its level is taken off.
constexpr int skillCostAtLevel(int cost, int level) {
    return cost - level + 1;
}
/// The same members at those costs.
BattleModel::Party trainedMembers(const PartyModel& party);

/// Turns a list of waves in play order, each a list of enemy dictionaries, into records with the boss first.
std::vector<BattleModel::Wave> waves(const engine::Array& monsters);
/// Null, and reported as coming from `place`, when the reply holds no "block_patterns" with an order in it.
BlockOrderModel* retrieveBlockOrderModel(const TransferDataModel& reply, int dungeonId, int layerId,
                                         const std::string& place);

/// Adds up the group skills of the members, and of a helper who is a friend.
void setGroupSkill(BattleModel& model);
void setGroupSkill(BattleModel& model, const BattleGrimoireModel& member);
/// Notes the colours that the model's floor does not use. A floor without a master row brings its own flags.
void setDungeonColor(BattleModel& model, const DungeonFloorModel* floor = nullptr);

/// A battle on a floor of the map or of an event, complete but for its field, its dungeon's name, its helper's record
/// and its story. `members` ends with the helper's leader, if there is one. Null when the reply holds no block order:
/// no battle can be fought without one.
BattleModel* createModel(const TransferDataModel& reply, const DungeonFloorModel& floor, BattleModel::Party members,
                         SwordModel* sword, const std::string& place);

}  // namespace sortie
