#include "tests/support/home/Startup.h"

#include "game/home/title/StoredLogin.h"
#include "server/player/Accounts.h"
#include "tests/support/home/Home.h"

namespace support {

PlayerTest::PlayerTest() {
    makePlayer();
}

void PlayerTest::makePlayer() {
    server().edit([this](server::World& world) {
        server::Player& player = server::createAccount(world, account.password);
        server::giveStarterSet(world, player);
        // A player who has been through the first run has had the map's lessons too.
        for (const server::Json& story : world.master.table("stories")) {
            if (story.has("lesson")) world.document("seen_stories", player.id).push(story["story_id"]);
        }
        account.userId = player.id;
    });
}

void PlayerTest::editPlayer(const std::function<void(server::World&, server::Player&)>& change) {
    server().edit([&](server::World& world) { change(world, world.player(account.userId)); });
}

Game& PlayerTest::launchToTitle(const Launch& options) {
    Game& game = launch(options);
    // The key store exists only now; nothing reads the file before the splash is over.
    if (!AccountFile::read() && !AccountFile::add(account).get()) game.fail("The account file could not be written");
    engine::userDefaults().set(StoredLogin::kHasStartedKey, true);
    game.waitFor(startButton);
    return game;
}

Game& PlayerTest::launchToMap(const Launch& options) {
    Game& game = launchToTitle(options);
    game.tap(startButton);
    waitForMap(game);
    return game;
}

}  // namespace support
