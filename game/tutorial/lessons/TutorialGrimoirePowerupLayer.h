#pragma once

#include <vector>

#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The base choice of the powerup lesson. The lesson script (Demo_Tutorial_5, which the map began) calls once the list
/// shows, and then only the starter grimoires can be chosen, each with a finger on it.
class TutorialGrimoirePowerupLayer : public GrimoirePowerupLayer {
public:
    static constexpr char kScript[] = "Scenario/script/Demo_Tutorial_5.plist";

    static TutorialGrimoirePowerupLayer* create() { return engine::make<TutorialGrimoirePowerupLayer>(); }

    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// The tags of the tiles that the lesson lets the player choose.
    const std::vector<int>& getAllowedTags() const { return allowed_; }

protected:
    void setTutorialLayer() override;
    void showPowerupDetail(ThumbImageLayer* tile, GrimoireModel* base) override;
    void thumb_longPressed(int) override {}
    void thumb_Swiped(int) override;

private:
    void enableThumbnail();
    void disableThumbnail();
    void scriptCallback();
    void lockAllButAllowed();
    void fingerPotisionReflesh();

    engine::Ref<ScriptPlayer> player_;
    std::vector<int> allowed_;
    /// On the tiles, which a new page replaces.
    std::vector<engine::Weak<FingerPointerSprite>> fingers_;
};
