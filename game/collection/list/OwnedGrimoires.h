#pragma once

#include "game/collection/records/GrimoireModel.h"

/// The player's grimoires from the local database, oldest first.
engine::RefVector<GrimoireModel> loadOwnedGrimoires();
