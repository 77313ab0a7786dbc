#pragma once

class TransferDataModel;

/// What the game takes over from the two large replies of its start.
namespace StartupReplies {

/// From the version check: the offers, the review prompt's settings, the asset revisions and the gacha banners.
void applyServerSettings(const TransferDataModel* reply);

/// Whether a reply of "user/get_user_info/" has its shape: an object that names the player. One that does not is
/// refused before it changes anything, as a reply that cannot be read is.
bool isUserInformation(const TransferDataModel* reply);

/// From "user/get_user_info/": the map, the player state, the owned tables and the pending stories; then it starts the
/// clocks of stamina and of the material spots. False, changing nothing, when the reply is no user information; false
/// when a local table could not be written.
bool applyUserInformation(const TransferDataModel* reply);

}  // namespace StartupReplies
