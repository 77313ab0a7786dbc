#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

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
    void succeeded() {
        if (delegator_) delegator_->OnSucceeded();
    }
    void failed() {
        if (delegator_) delegator_->OnFailed();
    }

private:
    TutorialBattleControlLayerDelegator* delegator_ = nullptr;
};
