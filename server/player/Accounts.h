#pragma once

#include <string>

#include "server/core/World.h"

namespace server {

/// A new account that owns nothing yet but its first crystals and mana.
Player& createAccount(World& world, const std::string& password);

/// Gives what the first run would: a box of grimoires led by `starterId`, the first sword, and the parties.
void giveStarterSet(World& world, Player& player, int starterId = 1);

/// Lets a device's password open the account. Only a salted hash of it is kept.
void addPassword(Player& player, const std::string& password);

bool knowsPassword(const Player& player, const std::string& password);

}  // namespace server
