#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "server/Server.h"

namespace server {

/// A running server on an empty data folder, with a stopped clock and one player who has finished the first run.
class ServerFixture : public testing::Test {
protected:
    static constexpr Time noon = 1'800'014'400;
    static constexpr char password[] = "correct-horse";

    ServerFixture();
    ~ServerFixture() override;

    void restart();

    /// Sends a request as the player and answers the reply's code.
    Code codeOf(const std::string& path, const Json& parameters = Json::object());
    /// Sends a request as the player, expects success, and answers the reply's detail.
    Json detailOf(const std::string& path, const Json& parameters = Json::object());

    Player player() { return server->player(playerId); }
    void editPlayer(const std::function<void(World&, Player&)>& change);

    std::string dataFolder;
    std::unique_ptr<Server> server;
    int playerId = 0;

private:
    std::pair<int, Json> send(const std::string& path, const Json& parameters);
};

}  // namespace server
