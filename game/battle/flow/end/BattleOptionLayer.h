#pragma once

#include "game/ui/screens/ZQCommonLayer.h"

/// The sound options of a battle: the two volumes, heard at once and kept only by OK.
class BaseBattleOptionLayer : public ZQCommonLayer {
public:
    static BaseBattleOptionLayer* create() { return engine::make<BaseBattleOptionLayer>(); }

    void keyBackClicked() override;
    void onRemoved() override;
    void initPosition() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    void initialize() override;
    virtual void btnDecisionCallback();
    virtual void layOut();
    bool isListedInTabMenu() const override { return false; }
    /// Forgets what the sliders changed.
    static void dropUnsavedVolumes();
    virtual void close();

    engine::Node* portraitBackground_ = nullptr;
    engine::Node* landscapeBackground_ = nullptr;

private:
    void addSlider(float volume, engine::Callback<void(engine::Slider*)> changed, float portraitY, float landscapeY);
    void addCaption(const char* key, float portraitY, float landscapeY);

    engine::MenuItem* modalItem_ = nullptr;
};

/// The same over the paused battle, whose picture it shows behind it. It returns to the pause menu that it covers.
class BattleOptionLayer : public BaseBattleOptionLayer {
public:
    static constexpr int kBackdropZ = -100;

    static BattleOptionLayer* create() { return engine::make<BattleOptionLayer>(); }

protected:
    void layOut() override;
    void close() override;

private:
    engine::Node* backdrop_ = nullptr;
};
