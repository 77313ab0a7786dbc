#pragma once

/// The orders of a list. The values are stored in the user defaults.
enum class SortOrders { Registration, Attribute, Attack, Heal, HP, Rarity, Cost, Level, Favorite, Amount };
