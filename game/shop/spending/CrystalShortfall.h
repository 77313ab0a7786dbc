#pragma once

#include "engine/Engine.h"

/// Where each answer to a shortage of crystals leads.
struct ShortfallOutcomes {
    engine::Callback<> reviewed;
    engine::Callback<> connected;
    /// The player takes neither way to free crystals, or has none left to take.
    engine::Callback<> offerPurchase;
};

/// Meets a shortage of crystals: with the review prompt when that may be offered, else with the connect dialog when no
/// social network is linked, else with the purchase offer at once. A dialog is added to `screen` and closes itself.
void meetCrystalShortfall(engine::Node* screen, int zOrder, const ShortfallOutcomes& outcomes);
