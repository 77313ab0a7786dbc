#pragma once

#include <string>

#include "engine/Engine.h"

class BattleModel;
class TransferDataModel;

/// How the requests of a give-up, a continue and a loss name the battle: its floor, the count of the wave and the
/// first enemy of the wave being fought.
struct OutcomeFields {
    int dungeonId = 0;
    int dungeonLayerId = 0;
    int battleCount = 0;
    /// "id:level"; empty when the wave has no enemy.
    std::string monster;

    static OutcomeFields of(const BattleModel& model);
    /// The four as request parameters, the numbers as decimal texts.
    engine::Dictionary parameters() const;
};

/// Ends a battle given up or lost once its request has succeeded: back to the map to the home music, keeping what the
/// reply has unlocked for the map to announce.
void leaveLostBattle(const TransferDataModel& reply);
