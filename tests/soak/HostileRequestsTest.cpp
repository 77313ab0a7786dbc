// Hostile requests: bodies that a player's own program could send to the stand-in, well formed and within its size
// limit but made to cost it: objects of a great many keys. Each must be answered in time that grows with its size;
// the watchdog counts anything slower as a hang, since three such requests would hold every worker of the server.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <filesystem>

#include "server/Server.h"
#include "server/player/Accounts.h"
#include "tests/support/Soak.h"

namespace {

using namespace server;
using namespace support;

class HostileRequests : public testing::Test {
protected:
    HostileRequests() : folder(testing::TempDir() + "zarkenfall-hostile-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        standIn =
            std::make_unique<Server>(Server::Options{.dataFolder = folder, .contentFolder = ZARKENFALL_CONTENT_DIR});
        standIn->edit([this](World& world) {
            Player& player = createAccount(world, "secret");
            player.crystals = 7;
            playerId = player.id;
        });
    }

    ~HostileRequests() override {
        standIn.reset();
        std::filesystem::remove_all(folder);
    }

    /// Asks for the player's crystals with a body of `keys` more keys, the player's id among them at `place`, named
    /// once wrongly before.
    std::string askWithKeys(int keys, int place) {
        std::string body = R"({"user_id":"0")";
        for (int key = 0; key < keys; ++key) {
            body += key == place ? ",\"user_id\":\"" + std::to_string(playerId) + '"'
                                 : ",\"" + std::to_string(key) + "\":0";
        }
        body += '}';
        std::string url = standIn->url();
        url.pop_back();  // httplib takes the address without the slash that ends it.
        httplib::Client client(url);
        client.set_read_timeout(3600);
        const auto answer = client.Post("/v1/user/choco/", body, "application/json");
        return answer ? answer->body : "no answer";
    }

    std::string folder;
    std::unique_ptr<Server> standIn;
    int playerId = 0;
};

TEST_F(HostileRequests, AreAnsweredInTimeThatGrowsWithTheirSize) {
    soak(3, 200, [&](SoakRound& round) {
        // The largest body that the server takes holds about 380,000 such keys.
        const int keys = round.between(20'000, soakAtFullLength() ? 330'000 : 100'000);
        const std::string answer = askWithKeys(keys, round.between(0, keys - 1));
        EXPECT_NE(answer.find(R"({"key":"header","value":0})"), std::string::npos) << answer.substr(0, 200);
        EXPECT_NE(answer.find(R"({"choco":"7"})"), std::string::npos) << answer.substr(0, 200);
    });
}

}  // namespace
