#pragma once

struct UnitData;

// What the turn's cuts are worth: power x (count + total / 4 + the colour's bonus). `count` is the number of cuts of
// the colour and `total` that of all cuts; without them, those of the party's cut analysis apply.

/// With the member's statuses; 0 when its colour has not been cut.
int GetTotalAttackValue(const UnitData& member, int count, int total);
int GetTotalAttackValue(const UnitData& member);

/// For the pink blocks.
int GetTotalRecovery(int count, int total);
int GetTotalRecovery();
