#pragma once

#include <string>

#include "game/ui/dialogs/Modal.h"

/// What a screen does when the server has taken a sale that the device could not write down: the report, and the
/// error dialog that tells the player, as for any reply that cannot be stored. The sold things stay in the device's
/// tables until the next start mends them from the server's lists.
///
///     if (!OwnedSwords::deleteSword(seq)) showUnstoredSale(screen, "SwordInformationDialog::callbackSell", why);
void showUnstoredSale(engine::Node* screen, const std::string& place, const std::string& detail,
                      engine::Callback<> then = {}, modal::Options options = {});
