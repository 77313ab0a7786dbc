#pragma once

#include <functional>

#include "game/home/title/AccountFile.h"
#include "tests/support/GameTest.h"

namespace support {

inline const Query startButton = picture("Button_Start.png"), guestButton = picture("Button_Guestlogin.png"),
                   facebookButton = picture("Button_Facebooklogin.png"),
                   googleButton = picture("Button_Googlelogin.png");

/// A game whose player has finished the first run, with the starter set. Most journeys derive from it:
///
///     editPlayer([](server::World&, server::Player& player) { player.mana = 50'000; });
///     Game& game = launchToMap();
class PlayerTest : public GameTest {
protected:
    PlayerTest();

    /// Makes a new account on the server, one through the first run with the starter set, and plays it from now on.
    void makePlayer();
    /// Changes the player on the server. The game learns of it with its next user information.
    void editPlayer(const std::function<void(server::World&, server::Player&)>& change);
    /// As the server has them now.
    server::Player player() { return server().player(account.userId); }

    /// Launches as far as the title's Start button. A device that has no account file is given the player's.
    Game& launchToTitle(const Launch& options = {});
    /// Goes on through the real start-up chain and the notices to a map that takes touches.
    Game& launchToMap(const Launch& options = {});

    Account account{.password = "correct-horse"};
};

}  // namespace support
