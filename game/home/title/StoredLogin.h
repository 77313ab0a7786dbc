#pragma once

/// How the player logged in last, as the user defaults keep it: the kind of account and the id on its social network,
/// both scrambled.
namespace StoredLogin {

/// Raised once a login button has started the game. From then on the title offers only Start.
inline constexpr char kHasStartedKey[] = "isLogined";

/// Gives the player state the stored network ids and the kind of account.
void restore();
/// Stores the kind of account, `Sns::Facebook` or `Sns::GooglePlus`, with the id that the player state
/// reports for it now.
void remember(int kind);

}  // namespace StoredLogin
