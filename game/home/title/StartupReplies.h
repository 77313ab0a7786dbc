#pragma once

class TransferDataModel;

/// What the game takes over from the two large replies of its start.
namespace StartupReplies {

/// From the version check: the offers, the review prompt's settings, the asset revisions and the gacha banners.
void applyServerSettings(const TransferDataModel* reply);

/// From "user/get_user_info/": the map, the player state, the owned tables and the pending stories; then it starts the
/// clocks of stamina and of the material spots. False when a local table could not be written.
bool applyUserInformation(const TransferDataModel* reply);

}  // namespace StartupReplies
