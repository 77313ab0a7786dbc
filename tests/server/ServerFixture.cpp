/*
 * Gives each test its own data folder, server and player, and sends requests in that player's
 * name.
 */
#include "tests/server/ServerFixture.h"

#include <cstdlib>
#include <filesystem>

#include "server/player/Accounts.h"

namespace server {

ServerFixture::ServerFixture() : dataFolder(testing::TempDir() + "zarkenfall-server-XXXXXX") {
    // mkdtemp replaces the X's inside the string itself, so dataFolder then holds the real path.
    if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make " + dataFolder);
    restart();
    server->edit([this](World& world) {
        Player& created = createAccount(world, password);
        giveStarterSet(world, created);
        playerId = created.id;
    });
}

ServerFixture::~ServerFixture() {
    server.reset();
    std::filesystem::remove_all(dataFolder);
}

void ServerFixture::restart() {
    // Assigning alone would build the new server before destroying the old one, and both would
    // have the folder open.
    server.reset();
    server = std::make_unique<Server>(Server::Options{
        .dataFolder = dataFolder, .contentFolder = ZARKENFALL_CONTENT_DIR, .seed = 1, .keepRequests = true});
    server->setTime(noon);
}

std::pair<int, Json> ServerFixture::send(const std::string& path, const Json& parameters) {
    // Keys in parameters replace the defaults, which lets a test send another id or password.
    return server->call(path, Json::object({{"user_id", playerId}, {"pw", password}}).merge(parameters));
}

Code ServerFixture::codeOf(const std::string& path, const Json& parameters) {
    return static_cast<Code>(send(path, parameters).first);
}

Json ServerFixture::detailOf(const std::string& path, const Json& parameters) {
    auto [code, detail] = send(path, parameters);
    // EXPECT lets the test go on after a failure; ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_EQ(code, 0) << path << ' ' << parameters.print();
    return detail;
}

void ServerFixture::editPlayer(const std::function<void(World&, Player&)>& change) {
    server->edit([&](World& world) { change(world, world.player(playerId)); });
}

}  // namespace server
