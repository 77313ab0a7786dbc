#pragma once

#include <optional>
#include <vector>

#include "server/core/Request.h"

namespace server {

/// The battle that a player has set out for, with everything that was rolled for it: the later requests name neither
/// the floor nor a drop. It is stored, so it outlives the game and the server, until the next sortie replaces it.
struct Sortie {
    static constexpr int noHelper = -1;

    struct GrimoireDrop {
        int grimoireId = 0;
        int level = 1;
    };

    int dungeonId = 0;
    int layerId = 0;
    int partySeq = 1;
    int helperId = noHelper;
    int staminaCost = 0;
    bool paid = false;

    /// What all the enemies together give.
    int mana = 0;
    std::vector<GrimoireDrop> grimoires;
    std::vector<int> swordIds;
};

std::optional<Sortie> openSortie(World& world, const Player& player);
void storeSortie(World& world, const Player& player, const Sortie& sortie);
void closeSortie(World& world, const Player& player);

/// "battle/outbreak" and "battle/consume_stamina".
void addSortieRoutes(Routes& routes);

}  // namespace server
