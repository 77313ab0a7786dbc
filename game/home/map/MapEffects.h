#pragma once

#include "engine/Engine.h"

class FloorPicture;

/// The animations of the map after a won battle. Each is a node for the floor's point, and removes itself.
namespace MapEffects {

inline constexpr float kOpeningSeconds = 2;

/// The fort or chest shrinks away in a shower of sparks, and the plain floor grows in its place.
engine::Node* createOpening(FloorPicture* guarded, FloorPicture* cleared);
/// Light gathers where a new floor stands, flashes through a copy of its picture and fades. Then it calls back.
engine::Node* createReveal(FloorPicture* copy, engine::Callback<> then);

}  // namespace MapEffects
