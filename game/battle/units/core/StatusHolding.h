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

/// Appends the status, with its icon on `drawNode` as the only one showing, and answers it. Null when the list
/// excludes it.
UnitStatus* acceptStatus(StatusList& statuses, std::unique_ptr<UnitStatus> status, StatusReceiver receiver,
                         engine::Node* drawNode);

/// The statuses of a battle save, with their icons tinted again.
NewStatuses restoredStatuses(const engine::Array& saved);

/// Plays the effects of the statuses of these kinds on the middle of the picture.
void PlayEmitterAnimation(const StatusList& statuses, std::initializer_list<StatusKind> kinds,
                          const engine::Node& picture);
