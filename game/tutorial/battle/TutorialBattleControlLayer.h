#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

namespace SPlayer {
class CCBHandlerNode;
}

/// Whoever watches a lesson's control layer: the tutorial battle.
class TutorialBattleControlLayerDelegator {
public:
    virtual ~TutorialBattleControlLayerDelegator() = default;
    virtual void OnSucceeded() = 0;
    virtual void OnFailed() = 0;
};

/// A layer that watches the running battle during a hold or a cut lesson and tells its delegator how the player did.
/// The tutorial battle drives its `update` every frame.
class TutorialBattleControlLayer : public CCAndroidLayer {
public:
    void setDelegator(TutorialBattleControlLayerDelegator* delegator) { delegator_ = delegator; }

    /// The green mark of a lesson passed, over the battle, which removes itself.
    void showOKMark();

protected:
    /// A marker layout on the battle at `at`, which removes itself at the end of `removingTimeline` when one is named.
    /// Null when the file cannot be read, which the reader reports: the lesson goes on without it.
    static SPlayer::CCBHandlerNode* addMarker(const char* file, const char* removingTimeline, engine::Point at,
                                              int zOrder);

    void succeeded() {
        if (delegator_) delegator_->OnSucceeded();
    }
    void failed() {
        if (delegator_) delegator_->OnFailed();
    }

private:
    TutorialBattleControlLayerDelegator* delegator_ = nullptr;
};
