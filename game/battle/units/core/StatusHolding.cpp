/*
 * Takes new statuses into a list, shows their icons in turn and plays their effects over a
 * picture. acceptStatus shows a newcomer's icon at once, and StatusIconCycle moves on from there
 * when its second is up.
 */
#include "game/battle/units/core/StatusHolding.h"

#include "game/battle/units/core/Arithmetic.h"
#include "game/battle/units/debug/BattleLog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/statuses/StatusSave.h"

using namespace engine;

namespace {

constexpr float kSecondsPerIcon = 1;

void hideIcons(const StatusList& statuses) {
    for (const auto& status : statuses) status->getIcon()->setVisible(false);
}

}  // namespace

void StatusIconCycle::update(const StatusList& statuses) {
    iconTimer += subStepTime();
    if (iconTimer < kSecondsPerIcon) return;
    iconTimer = 0;

    // Hides the whole list, as the icon showing may belong to a duplicate that is not among the
    // distinct ones.
    hideIcons(statuses);
    const std::vector<UnitStatus*> distinct = GetNotDuplicationStatus(statuses);
    // The wrap also covers a list that has shrunk since the last turn.
    if (++iconIndex >= distinct.size()) iconIndex = 0;
    if (!distinct.empty()) distinct[iconIndex]->getIcon()->setVisible(true);
}

UnitStatus* acceptStatus(StatusList& statuses, std::unique_ptr<UnitStatus> status, StatusReceiver receiver,
                         Node* drawNode) {
    // A refused status is destroyed on return, as this function owns it.
    if (ExclusiveUnitStatus(statuses, *status)) return nullptr;
    hideIcons(statuses);
    status->m_receive_status = receiver;
    status->SetDrawNode(drawNode);
    status->getIcon()->setVisible(true);
    BattleLog::Util::AddStatusLog(status.get());
    // The list now owns the status, so the pointer lasts only as long as its entry.
    return statuses.emplace_back(std::move(status)).get();
}

NewStatuses restoredStatuses(const Array& saved) {
    NewStatuses statuses = UnitStatusToCCArray(saved);
    for (const auto& status : statuses) {
        // That kind has a picture for each colour.
        if (!status->is(StatusKind::HealAttack)) status->tintIcon();
    }
    return statuses;
}

void PlayEmitterAnimation(const StatusList& statuses, std::initializer_list<StatusKind> kinds, const Node& picture) {
    // World space links the picture to the two layers, which each need the point in their own
    // coordinates.
    const Point middle = picture.convertToWorldSpace(picture.getContentSize().center());
    for (const auto& status : statuses) {
        if (std::find(kinds.begin(), kinds.end(), status->m_status_flag) == kinds.end()) continue;
        status->SetParticleEmitter(status->getHolderLayer()->convertToNodeSpace(middle));
        status->SetAnimationEmitter(playerManager().getMemberLayer()->convertToNodeSpace(middle));
    }
}
