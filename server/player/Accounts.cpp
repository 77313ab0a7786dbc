/*
 * Makes accounts, gives them their first possessions and checks their passwords. createAccount
 * adds the player, stores the password and sets the opening amounts; giveStarterSet is a later
 * step, which fills the box and replaces whatever parties there were. addPassword and
 * knowsPassword share one stored form, so changing the salt length, the rounds or the digest would
 * shut out the passwords already stored.
 */
#include "server/player/Accounts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "server/player/Grimoires.h"
#include "server/player/Stamina.h"
#include "server/player/Swords.h"

namespace server {

namespace {

constexpr int firstCrystals = 100;
constexpr int firstMana = 3000;
constexpr int firstBoxSize = 40;
constexpr int firstSwordBoxSize = 30;
constexpr int partyCount = 5;
constexpr int firstSwordId = 101;
// Eight copies of five kinds: the repeats are copies of their own, each with its own seq. Only the
// first three join the first party, and the rest stay in the box.
constexpr int companionIds[] = {101, 103, 105, 107, 109, 101, 103, 105};
constexpr int companionsInParty = 3;

constexpr std::size_t saltBytes = 16;
/// Few, because the game draws its passwords at random from 86^12: they are not open to guessing.
constexpr int hashRounds = 1000;

std::string toHex(std::span<const unsigned char> bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 15]};
    return text;
}

/// The salt followed by the hash, both in hexadecimal.
std::string saltedHash(const std::string& salt, const std::string& password) {
    // SHA-256 gives 32 bytes. The salt goes into the hash as its hexadecimal text, not as raw
    // bytes, so the stored prefix can be used again as it is. With 32 digits of salt and 64 of
    // hash, an entry has 96 characters.
    unsigned char hash[32];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           hashRounds, EVP_sha256(), sizeof hash, hash)) {
        throw std::runtime_error("a password could not be hashed");
    }
    return salt + toHex(hash);
}

}  // namespace

Player& createAccount(World& world, const std::string& password) {
    Player& player = world.addPlayer();
    addPassword(player, password);
    player.name = "Guest";
    player.crystals = firstCrystals;
    player.mana = firstMana;
    player.boxSize = firstBoxSize;
    player.swordBoxSize = firstSwordBoxSize;
    player.maxFriends = rankRow(world.master, player)["max_friend"].integer();
    refillStamina(world, player);
    return player;
}

void giveStarterSet(World& world, Player& player, int starterId) {
    Party party;
    // Only the seq is kept, since the next copy given may move the box and leave a reference
    // dangling.
    party.members[0] = giveGrimoire(world.master, player, starterId).seq;
    int slot = 1;
    for (const int id : companionIds) {
        const int seq = giveGrimoire(world.master, player, id).seq;
        // The leader holds slot 0 and companions take 1 to 3, so slot 4 stays 0, which is empty.
        if (slot <= companionsInParty) party.members[slot++] = seq;
    }
    party.sword = giveSword(world.master, player, firstSwordId).seq;

    // The other parties start with the leader alone, so that a grimoire taken out of the first is free at once.
    player.parties.assign(partyCount, Party{.members = {party.members[0]}, .sword = party.sword});
    player.parties.front() = party;
}

void addPassword(Player& player, const std::string& password) {
    require(!password.empty());
    // Fresh salt would make the same password look new, so it is compared by hashing and not by
    // its text.
    if (knowsPassword(player, password)) return;
    unsigned char salt[saltBytes];
    if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("there is no source of random salt");
    player.passwordHashes.push_back(saltedHash(toHex(salt), password));
}

bool knowsPassword(const Player& player, const std::string& password) {
    return std::ranges::any_of(player.passwordHashes, [&](const std::string& stored) {
        // Each entry has its own salt, so the offered password is hashed anew for each one until a
        // match.
        const std::string offered = saltedHash(stored.substr(0, 2 * saltBytes), password);
        // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from
        // both. Its time does not depend on where they differ.
        return offered.size() == stored.size() && CRYPTO_memcmp(offered.data(), stored.data(), stored.size()) == 0;
    });
}

}  // namespace server
