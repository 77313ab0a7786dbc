// A bad server: the requests of the way in meet a dropped connection, garbage, a reply of the wrong shape,
// maintenance, an invalid token or an error code. The game must not crash, the player must get to the map once the
// server answers properly again, and what the player owns must change only after a reply with code 0.

#include <gtest/gtest.h>

#include "game/app/ErrorReportWrapper.h"
#include "game/data/network/ResultCode.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "tests/support/Soak.h"
#include "tests/support/home/Home.h"
#include "tests/support/home/Startup.h"

namespace {

using namespace support;
using server::Fault;
using server::Json;

/// Every request that the start from the title sends.
const char* const kPaths[] = {"user/ver/", "tutorial/get_flg/", "user/login/", "grimoire/gears", "user/get_user_info/"};

struct Misbehaviour {
    const char* name;
    Fault fault;
};

const Misbehaviour kMisbehaviours[] = {
    {"a dropped connection", Fault::drop()},
    {"a lost reply", Fault::loseReply()},
    {"garbage", Fault::garbage()},
    {"an HTTP error", Fault::httpStatus(500)},
    {"a list for a detail", Fault::reply(ResultCode::Success, Json::array({Json::number(1)}))},
    {"an empty detail", Fault::reply(ResultCode::Success, Json::object())},
    {"texts where numbers go",
     Fault::reply(ResultCode::Success, Json::object({{"mana", "lots"}, {"choco", Json::array()}, {"user_id", "x"}}))},
    {"maintenance", Fault::maintenance("Back soon")},
    {"an invalid token", Fault::reply(ResultCode::InvalidAccessToken)},
    {"a server error", Fault::reply(ResultCode::ServerError)},
    {"a fatal error", Fault::reply(ResultCode::Fatal)},
};

/// Whether a dialog is open below the node, even one that is still growing and so not yet shown.
bool holdsDialog(const engine::Node* node) {
    if (!node || dynamic_cast<const DialogLayer*>(node)) return node;
    for (const engine::Node* child : node->getChildren()) {
        if (holdsDialog(child)) return true;
    }
    return false;
}

/// The title's button while it takes a touch; during the chain it does not.
const Query usableStart = startButton.where("enabled", [](engine::Node* picture) {
    const auto* item = dynamic_cast<engine::MenuItem*>(picture->getParent());
    const auto* menu = item ? dynamic_cast<engine::Menu*>(item->getParent()) : nullptr;
    return menu && menu->isEnabled() && item->isEnabled();
});

/// A device and a server of their own, and a player who has finished the first run.
class Device : public PlayerTest {
public:
    using PlayerTest::editPlayer;

    /// Starts from the title against a server that misbehaves so often on `path`, and goes on as a player would until
    /// the map takes touches.
    void startThrough(const std::string& path, const Fault& fault, int times) {
        liveAndKill([&] {
            Game& game = launchToTitle();
            const size_t reports = server().requests(std::string(ErrorReportWrapper::kRequestPath)).size();
            server().inject(path, fault, times);
            game.tap(startButton);
            const auto tapAny = [&](const Query& button) {
                if (!game.shows(button)) return false;
                // A touch, not a tap: a tap would wait for a button that a dialog may disable the next moment.
                game.touch(button, 1);
                return true;
            };
            game.waitUntil(
                "the map, past every dialog",
                [&] {
                    if (game.find<MapScene>()) return waitForMap(game, 120), true;
                    // The title's button is disabled behind a dialog.
                    if (holdsDialog(engine::director().getRunningScene())) {
                        tapAny(dialogOk) || tapAny(dialogYes);
                    } else {
                        tapAny(usableStart);
                    }
                    return false;
                },
                300);
            // The game reports what it cannot read.
            if (server().requests(std::string(ErrorReportWrapper::kRequestPath)).size() > reports) {
                game.expectErrorReport("CCJSONConverter:wrong json format");
            }
            // Whatever was half read, the player's riches are the server's.
            const server::Player stored = player();
            EXPECT_EQ(UserModel::getInstance()->getMana(), stored.mana);
            EXPECT_EQ(UserModel::getInstance()->getChoco(), stored.crystals);
        });
    }

private:
    void TestBody() override {}
};

TEST(BadServer, NeverStopsThePlayerForGood) {
    Device device;
    device.editPlayer([](server::World&, server::Player& player) { player.mana = 1234, player.crystals = 56; });
    soak(3, 300, [&](SoakRound& round) {
        const char* path = kPaths[round.between(0, std::size(kPaths) - 1)];
        const Misbehaviour& misbehaviour = kMisbehaviours[round.between(0, std::size(kMisbehaviours) - 1)];
        SCOPED_TRACE(std::string(misbehaviour.name) + " on " + path);
        device.startThrough(path, misbehaviour.fault, round.between(1, 3));
    });
}

}  // namespace
