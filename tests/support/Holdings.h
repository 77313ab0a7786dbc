#pragma once

#include <string>
#include <vector>

namespace server {
class Server;
struct Player;
}  // namespace server

namespace support {

/// What a player owns, as the device's tables or the server hold it. The tables are rows of text in the order of
/// their keys (SEQ, or the material's id), so that a difference reads as one.
struct Holdings {
    int mana = 0, crystals = 0;
    /// SEQ, grimoire id, level, experience, skill level and lock.
    std::vector<std::string> grimoires;
    /// SEQ, sword id, level, limit level and lock.
    std::vector<std::string> swords;
    /// Material id and count; none is 0.
    std::vector<std::string> materials;
    /// Each party's number, its members, leader first, and its sword.
    std::vector<std::string> parties;
    /// The user's other figures in one row: friend points, rank, experience, current stamina, the sizes of the
    /// bookshelf and sword box, the most friends and the scenario. They are not owned, and the device may be behind
    /// on them between two user informations, so `differences` leaves them out; compare them where they must agree.
    std::string figures;
};

/// What the local database and the player's model hold.
Holdings onDevice();
/// What the server holds of the player, with the stamina that has come back by now.
Holdings onServer(server::Server& server, int userId);
/// The same of a copy of the player, with the stamina as it was last reckoned.
Holdings onServer(const server::Player& player);

/// The names of the parts in which the two differ: "mana", "crystals", "grimoires", "swords", "materials",
/// "parties".
std::vector<std::string> differences(const Holdings& one, const Holdings& other);

/// Fails the test once for each part in which the device differs from the server, with the rows that only one of
/// them has. `when` says at what moment.
void expectEqual(const Holdings& device, const Holdings& server, const std::string& when);

}  // namespace support
