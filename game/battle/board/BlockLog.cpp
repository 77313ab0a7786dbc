/*
 * Records what became of the blocks of each shoot file, moves that log in and out of the battle
 * model, and sends it to the server. `AddBlockPatternLog` opens an entry and `AddBlockLog` adds
 * lines to the newest one, so the order of these calls decides where a block is listed.
 */
#include "game/battle/board/BlockLog.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"

#include <box2d/b2_body.h>

using namespace engine;

namespace {

// The names must stand in the order of `LogStatus`; a value past the last one makes `at` throw.
const char* nameOf(BlockManager::LogStatus status) {
    constexpr std::array kNames{"win", "lose", "giveup", "success", "failure", "ignored"};
    return kNames.at(static_cast<size_t>(status));
}

std::string wholeNumber(float number) {
    return std::to_string(static_cast<int>(number));
}

std::string twoDecimals(float number) {
    return format("%.2f", number);
}

}  // namespace

// The trailing comma lets another member follow, so the result is a fragment and not a JSON
// document by itself.
std::string BlockLogToString(const Array& log, const std::string& name) {
    return toJson(name) + ":" + toJson(log) + ",";
}

Array StringToBlockLog(const std::string& text) {
    Array log = parseJson(text).value_or(Value()).asArray();
    logDebug("%s", toJson(Dictionary{{"blocksLog", log}}));
    return log;
}

void BlockManager::AddBlockPatternLog(const std::string& shootFile) {
    shootLog.push_back(Dictionary{{"pattern_file", shootFile}, {"shape_list", Array{}}});
}

// Needs a live body and sprite, as the place comes from the one and the angle from the other.
// Without an open entry the block is not logged. A place of (120.456, 80) is written as the texts
// 120.46 and 80.00.
void BlockManager::AddBlockLog(LogStatus status, const BlockData& block) {
    if (shootLog.empty()) return;
    const Point position = toPoints(block.body->GetPosition());
    Array& lines = shootLog.back().editDictionary().edit("shape_list").editArray();
    lines.push_back(Dictionary{{"shape_id", std::to_string(block.command.shape)},
                               {"pos", Array{twoDecimals(position.x), twoDecimals(position.y)}},
                               {"angle", twoDecimals(block.sprite->getRotation())},
                               {"status", nameOf(status)}});
}

// An empty log leaves the one in the model as it is.
void BlockManager::WriteBlockLog(BattleModel* model) const {
    if (!shootLog.empty()) model->blocksLog = shootLog;
}

void BlockManager::ReadBlockLog(const BattleModel* model) {
    if (!model->blocksLog.empty()) shootLog = model->blocksLog;
}

// Needs a battle model. The whole log goes out, and it is not cleared here.
void BlockManager::SendBlockPatternLog(LogStatus status) const {
    const BattleModel& model = *battle().GetBattleModelPtr();
    NetworkManager::send("log/shoot_block_list/",
                         {{"user_id", UserModel::getInstance()->getGameUserId()},
                          {"dungeon_id", std::to_string(model.getDungeonId())},
                          {"dungeon_layer_id", std::to_string(model.getDungeonLayerId())},
                          {"screen_size", Array{wholeNumber(winSize().width), wholeNumber(winSize().height)}},
                          {"status", nameOf(status)},
                          {"shoot_pattern_list", shootLog}},
                         {});
}
