#pragma once

#include "game/battle/units/core/UnitData.h"

// What the party, its members and the enemies all do with their statuses.

/// Shows the icons of a holder's distinct statuses one at a time, for a second each.
class StatusIconCycle {
public:
    /// One sub-step.
    void update(const StatusList& statuses);

private:
    float iconTimer = 0;
    size_t iconIndex = 0;
};

/// Appends the status, with its icon on `drawNode` as the only one showing. `receiver` becomes its
/// `m_receive_status`. False, and nothing changes, when the list excludes it.
bool acceptStatus(StatusList& statuses, const StatusPtr& status, int receiver, engine::Node* drawNode);

/// The statuses of a battle save, with their icons tinted again.
StatusList restoredStatuses(const engine::Array& saved);

/// Starts, at the point, the effects of the statuses of these kinds.
void playStatusEffects(const StatusList& statuses, std::initializer_list<int> kinds, engine::Point at);
