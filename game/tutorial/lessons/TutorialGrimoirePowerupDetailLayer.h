#pragma once

#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The powerup of the lesson: one sacrifice of the base's colour can be chosen, then Action. When the level-up has
/// been shown the script goes on, and its end opens the tutorial gacha.
class TutorialGrimoirePowerupDetailLayer : public GrimoirePowerupDetailLayer {
public:
    static TutorialGrimoirePowerupDetailLayer* create() { return engine::make<TutorialGrimoirePowerupDetailLayer>(); }

    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// The tag of the one tile that may be sacrificed; -1 while there is none.
    int getAllowedTag() const { return allowedTag_; }
    FingerPointerSprite* getFingerPointer() const { return finger_; }
    /// Whether the powerup has been shown and the script told to finish.
    bool isLessonDone() const { return phase_ == Phase::Done; }

protected:
    void setTutorialLayer() override;
    void targetThumb_Tapped(int) override {}
    void thumb_Tapped(int index) override;
    void thumb_longPressed(int) override {}
    void reflectInfoData() override;
    void beforePowerup() override;
    void endLevelup() override;
    void showInvalidDialog(const std::string& key) override;
    void showInvalidDialog(int code) override;
    void invalidDialog_ButtonTapped() override;
    void errorDialog_ButtonTapped() override;

private:
    enum class Phase { Choosing, Done };

    void enableThumbnail();
    void disableThumbnail();
    void scriptCallback();
    void lockAllButAllowed();
    void pointAt(engine::Node* target, engine::Point anchorPoint, engine::Point place, int zOrder);
    void fingerPotisionReflesh();
    void removeFinger();
    void checkLevelupShown();

    engine::Ref<ScriptPlayer> player_;
    Phase phase_ = Phase::Choosing;
    /// On a tile or on Action; a new page replaces the tiles.
    engine::Weak<FingerPointerSprite> finger_;
    int allowedTag_ = -1;
    bool leaving_ = false;
    /// From the request of the powerup until the end of its display.
    bool poweringUp_ = false;
};
