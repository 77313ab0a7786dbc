#pragma once

#include "game/social/cells/FriendContentsLayer.h"

class FriendModel;

/// The band of the window in which the friend screens' lists scroll: below their title rows, above their footers.
namespace friendband {

/// Fits the list's view to the band of the current orientation, keeping the row at its top where it was.
void layOut(engine::ScrollView* view, FriendContentsLayer* contents);

/// Whether a row's button stands inside the band, as seen from `screen`, so that a touch on it is meant for it.
bool shows(const engine::Node* screen, const engine::MenuItem* button);

/// A row of a player who is not yet a friend: name, rank and when they last played.
void showLastPlay(FriendCellLayer* cell, FriendModel* person);

}  // namespace friendband
