/*
 * Turns a BattlePlan into a battle on the screen. The plan is first written into the server's
 * tables and the test player's account, then the client fetches it with ordinary requests, and the
 * replies become the BattleModel that the scene is built from. That order counts: sign-in copies
 * the server's data into the local database and the map, where `setOut` then looks up the party
 * and the floor. The waits at the end keep no state; they poll the battle's singletons while the
 * game steps.
 */
#include "tests/support/battle/Battles.h"

#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/model/Sortie.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/collection/records/PartyModel.h"
#include "game/data/database/DaoParties.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/database/VersionCheck.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayerModel.h"
#include "server/battle/flow/Floors.h"
#include "server/player/Accounts.h"
#include "server/player/Grimoires.h"
#include "server/player/Swords.h"

namespace fs = std::filesystem;
using namespace engine;
using server::Json;

namespace support {
namespace {

/// That of `PlayerTest`, whose player fights if there is one.
constexpr char kPassword[] = "correct-horse";
// Ties a plan's rows together: the id of the new pattern, the name of the block order that uses
// it, and a marker column on the planned enemies.
constexpr char kPlannedName[] = "planned";

const Columns kPlainEnemy{{"monster_id", 105}, {"monster_level", 1}, {"color", 3},       {"hp", 1000},
                          {"attack", 50},      {"defense", 0},       {"speed", 3},       {"size", 2},
                          {"mana", 50},        {"skill_id", 0},      {"drop_rate", 100}, {"drop_grimoire_id", 0}};
const Columns kPlainBlock{
    {"pattern_id", kPlannedName}, {"all", 0}, {"heart", 0}, {"one-way", 0}, {"loop", 0}, {"occur_rate", 1}};

// Keeps duplicates. `change` sets the columns from left to right, so the later one wins: a plain
// enemy's hp 1000 followed by a weakling's hp 1 ends as 1.
Columns operator+(Columns columns, const Columns& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// Compares the texts of the values. An empty key matches every row.
bool matches(const Json& row, const Columns& key) {
    return std::ranges::all_of(key,
                               [&](const auto& column) { return row[column.first].text() == column.second.text(); });
}

void change(Json& row, const Columns& changes) {
    for (const auto& [column, value] : changes) row.set(column, value);
    if (row.has("version")) row.set("version", "2099-01-01 00:00:00");
}

// The password is what marks the test's player among the server's. Later calls find the same one,
// so the starter set is given once.
server::Player& testPlayer(server::World& world) {
    for (server::Player* player : world.players()) {
        if (server::knowsPassword(*player, kPassword)) return *player;
    }
    server::Player& player = server::createAccount(world, kPassword);
    server::giveStarterSet(world, player);
    return player;
}

void arrangeTables(server::Master& master, const BattlePlan& plan) {
    const Columns floor{{"dungeon_id", plan.dungeonId}, {"dungeon_layer_id", plan.layerId}};
    if (!plan.waves.empty()) {
        for (int wave = 0; const std::vector<Columns>& enemies : plan.waves) {
            const Columns place = floor + Columns{{"wave", ++wave}, {kPlannedName, true}};
            for (const Columns& enemy : enemies) addRow(master, "floor_enemies", place + kPlainEnemy + enemy);
        }
        // The old enemies go after the new ones are in, because `addRow` copies the table's first
        // row and throws on an empty table. The marker column tells the planned rows from the old
        // ones.
        std::erase_if(master.editTable("floor_enemies"),
                      [&](const Json& row) { return matches(row, floor) && !row.has(kPlannedName); });
        changeRows(master, "floors", floor, {{"drop_arm_id", 0}});
    }
    for (const Columns& row : plan.patternRows) addRow(master, "mst_patterns", kPlainBlock + row);
    // Rows of a new pattern take precedence over `pattern`. With neither, the floor keeps its own
    // block order.
    if (const std::string pattern = plan.patternRows.empty() ? plan.pattern : kPlannedName; !pattern.empty()) {
        addRow(master, "block_orders",
               {{"block_order", kPlannedName},
                {"battle_count", 1},
                {"pattern_id", pattern},
                {"blocks", plan.blocks},
                {"threshold", 0}});
        changeRows(master, "floors", floor, {{"block_order", kPlannedName}});
    }
    // Comes last, so it sees the planned rows and can override them.
    if (plan.editMaster) plan.editMaster(master);
}

// Needs a world whose tables are already arranged, since it reads from them what the floor asks
// for.
void arrangePlayer(server::World& world, const BattlePlan& plan) {
    server::Player& player = testPlayer(world);
    const Json& floor = server::floorRow(world.master, plan.dungeonId, plan.layerId);
    // A floor with scenario_id 4 and a plan with 0 give max(0, 3) = 3, the scenario just before
    // the floor's.
    player.currentScenario = std::max(plan.scenario, floor["scenario_id"].integer() - 1);
    player.stamina = std::max(player.stamina, floor["stamina"].integer());

    server::Party& party = player.parties.front();
    // Emptied before the plan's ids go in, so a short list leaves no earlier members behind. A
    // list longer than the party has slots throws at `at`; without ids the party stays as it is.
    if (!plan.party.empty()) party.members = {};
    for (size_t slot = 0; const int id : plan.party) {
        party.members.at(slot++) = server::giveGrimoire(world.master, player, id, plan.level).seq;
    }
    party.sword = plan.swordId == 0 ? 0 : server::giveSword(world.master, player, plan.swordId).seq;
}

// Makes an asynchronous request look like a plain call by waiting until the answer is in. The
// callback writes to the local `reply`, so the function must not return before that.
Ref<TransferDataModel> request(Game& game, const std::string& path, Dictionary parameters) {
    Ref<TransferDataModel> reply;
    NetworkManager::send(path, std::move(parameters), [&reply](TransferDataModel* answer) { reply = answer; });
    game.waitUntil("the reply to " + path, [&] { return reply.get() != nullptr; });
    if (!reply->succeeded()) game.fail(format("%s was refused with %d", path, reply->getHeader()));
    return reply;
}

// `folder` has to end with a slash, because the name of the copy is appended as it stands. An
// archive that is not there is passed over without an error.
void unpack(const fs::path& archive, const std::string& folder) {
    if (!fs::exists(archive)) return;
    fs::create_directories(folder);
    const std::string copy = folder + archive.filename().string();
    fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(OVFileUtils::unzipFileToDir(copy, folder)) << archive;
}

void installFiles(const Game& game) {
    // The database file stands for the whole set: once it is there, no archive is unpacked again.
    if (fs::exists(game.files() / "LocalDB.db")) return;
    unpack(packageFolder() / "stateless/LocalDB/LocalDB.zip", fileUtils().getWritablePath());
    const fs::path images = packageFolder() / "../cdn/Images";
    unpack(images / "Battle/Battle.zip", DirectoryPath::getBattleDirPath());
    unpack(images / "BattleGround/BattleGround.zip", DirectoryPath::getBattleGroundDirPath());
    unpack(images / "CCB/CCB.zip", DirectoryPath::getCCBDirPath());
    unpack(images / "Story/Story.zip", DirectoryPath::getStoryDirPath());
}

bool isBattleRunning() {
    return battle().getBattleLayer()->isRunning() && !director().isChangingScene();
}

}  // namespace

void changeRows(server::Master& master, const std::string& table, const Columns& key, const Columns& changes) {
    for (Json& row : master.editTable(table)) {
        if (matches(row, key)) change(row, changes);
    }
}

// The copy supplies the columns that the caller leaves out. It is made before `push_back`, which
// may move the rows and leave a reference to the first one dangling.
void addRow(server::Master& master, const std::string& table, const Columns& columns) {
    std::vector<Json>& rows = master.editTable(table);
    Json row = rows.at(0);
    change(row, columns);
    rows.push_back(std::move(row));
}

void signIn(Game& game) {
    UserModel* user = UserModel::getInstance();
    game.server().edit([&](server::World& world) { user->setUid(testPlayer(world).id); });
    user->setPw(kPassword);
    installFiles(game);

    const Ref<TransferDataModel> versions = request(game, VersionCheck::kRequestPath, VersionCheck::parameters());
    EXPECT_TRUE(VersionCheck::apply(versions));
    DownloadModel::getInstance()->init(versions->getValue("revisions").asDictionary());
    const Dictionary account{{"user_id", user->getGameUserId()}, {"pw", kPassword}};
    EXPECT_TRUE(LocalDBUtil::updateLocalGears(request(game, "grimoire/gears", account)));
    const Ref<TransferDataModel> information = request(game, "user/get_user_info/", account);
    user->initWithData(information->getDictionary());
    MapLayerModel::getInstance()->init(information);
    EXPECT_TRUE(LocalDBUtil::updateUserInfo(information));
}

BattleModel* setOut(Game& game, const BattlePlan& plan) {
    game.server().publish([&](server::Master& master, server::Release&) { arrangeTables(master, plan); });
    game.server().edit([&](server::World& world) { arrangePlayer(world, plan); });
    signIn(game);
    const Ref<TransferDataModel> reply =
        request(game, sortie::kRequestPath, sortie::parameters(plan.dungeonId, plan.layerId, 1));

    MapLayerModel* map = MapLayerModel::getInstance();
    const DungeonFloorModel* floor = map->getFloorModelFromLayerId(plan.dungeonId, plan.layerId);
    if (!floor) game.fail("The floor is not on the map");
    // Party 0 is the one that `arrangePlayer` filled; it reaches the local database through
    // `signIn`.
    const Ref<PartyModel> party = DaoParties::create()->getPartyModels().at(0);
    BattleModel* model =
        sortie::createModel(*reply, *floor, sortie::trainedMembers(*party), party->getArms(), "setOut");
    model->setFieldId(floor->getFieldId());
    model->setDungeonName(floor->getDugeonModel()->getDungeonName());
    if (plan.editModel) plan.editModel(*model);

    map->setBattle({floor->getScenarioID(), floor->getBranch()});
    UserModel::getInstance()->battleStaminaCost = floor->getStamina();
    BattleModel::clear();
    BattleModel::canLoad();
    return model;
}

void preload(Game& game, BattleModel* model) {
    if (BattleManager::GetInstance()) {
        // As an overlay that ends the battle does: the battle replaces itself once nothing covers it.
        battle().leaveFor(Scene::create());
        game.waitUntil("the end of the last battle", [] {
            if (!BattleManager::GetInstance()) return true;
            const RefVector<Node> children = director().getRunningScene()->getChildren();
            // Takes off one scene at each check, until the battle's is on top and can end itself.
            if (children.empty() || !dynamic_cast<BattleScene*>(children.front().get())) director().popScene();
            return false;
        });
    }
    bool loaded = false;
    const Ref<LoadingManager> loader =
        LoadingManager::create(director().getRunningScene(), model, [&] { loaded = true; });
    loader->startLoading();
    game.waitUntil("the battle's pictures", [&] { return loaded; });
}

BattleScene* openBattle(Game& game, BattleModel* model) {
    // The model lives until the next frame, and preloading may take many; this reference keeps it
    // until the scene has been created from it.
    const Ref<BattleModel> held = model;
    preload(game, model);
    BattleScene* scene = BattleScene::create(model);
    director().replaceScene(Scene::createWith(scene));
    game.step();
    return scene;
}

BattleScene* startBattle(Game& game, const BattlePlan& plan) {
    BattleScene* scene = openBattle(game, setOut(game, plan));
    waitForTurn(game);
    return scene;
}

BattleScene* resumeBattle(Game& game) {
    signIn(game);
    if (!BattleModel::canLoad()) game.fail("There is no saved battle");
    return openBattle(game, BattleModel::load());
}

void waitForState(Game& game, BattleState state, Patience patience) {
    game.waitUntil(
        format("battle state %d", static_cast<int>(state)), [=] { return battle().is(state); }, patience);
}

// The order of the tests matters: the manager and the layer are checked before `isBattleRunning`,
// which uses both unchecked.
bool isTurnReady() {
    // Outside a battle there is no manager.
    return BattleManager::GetInstance() && battle().getBattleLayer() && isBattleRunning() && battle().canStartTurn() &&
           !battle().getSelectBlockUI()->isRunningActions() && !SingletonCCBITransition::GetInstance()->getNode();
}

// Ends on victory and defeat as well, so a caller that loops must check which of them it was.
void waitForTurn(Game& game, Patience patience) {
    const auto isOver = [] { return battle().getWavesLeft() == 0 || playerManager().is(PartyState::Dead); };
    game.waitUntil(
        "the next turn", [&] { return isOver() || isTurnReady(); }, patience);
}

void startTurn(Game& game, Patience patience) {
    waitForTurn(game, patience);
    game.touch(centerOf(battle().getSelectBlockUI()->getBackground()));
    // The state leaves Wait once the tap has been taken, for which one second is allowed.
    game.waitUntil(
        "the shot", [] { return !BattleManager::GetInstance() || !battle().is(BattleState::Wait); },
        Patience(1, patience.where));
}

void passTurn(Game& game) {
    startTurn(game);
    waitForTurn(game, 60);
}

// The name and rank are written twice, to the server's player and to the model, and have to agree.
// The function captures the id by value, so it does not depend on the reference to the player,
// which belongs to the edit.
LentHelper lendAStranger(server::World& world) {
    server::Player& helper = world.addPlayer();
    helper.name = "Aldo";
    helper.rank = 12;
    helper.maxFriends = 30;
    return {helper.id, [helperId = helper.id](BattleModel& model) {
                BattleHelperModel* lent = BattleHelperModel::create();
                lent->setHelperId(helperId);
                lent->setHelperName("Aldo");
                lent->setRank(12);
                lent->setGrimoireId(5);
                lent->setGrimoireColor(2);
                lent->setCurrentLv(8);
                lent->setMaxLv(20);
                model.setHelperModel(lent);
            }};
}

}  // namespace support
