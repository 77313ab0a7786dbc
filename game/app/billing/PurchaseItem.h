#pragma once

#include <string>

/// One product of the shop. The store knows only the id and the two prices; the rest comes from the game server.
struct PurchaseItem {
    std::string productId;
    std::string itemName;
    /// Crystals granted.
    int quantity = 0;
    float priceValue = 0;
    std::string priceText;
};
