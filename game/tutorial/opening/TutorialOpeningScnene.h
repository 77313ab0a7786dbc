#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// An empty screen that only opens the scene of the first run's present step, as the player's tutorial flag names it.
/// The title hands over to it for the steps before the first battle.
class TutorialOpeningScnene : public CCAndroidLayer {
public:
    static engine::Scene* scene();
    static TutorialOpeningScnene* create() { return engine::make<TutorialOpeningScnene>(); }
    bool init() override;

    void onEnter() override;
    /// The naming, the starter choice or the first contact; any other flag leaves this screen as it is.
    void jumpToTutorial();

private:
    void setLayer() {}
};
