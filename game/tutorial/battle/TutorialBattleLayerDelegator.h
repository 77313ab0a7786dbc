#pragma once

/// Whoever has opened a lesson's overlay over a battle.
class TutorialBattleLayerDelegator {
public:
    virtual ~TutorialBattleLayerDelegator() = default;
    /// The lesson's script has ended.
    virtual void OnCloseTutorial() = 0;
};
