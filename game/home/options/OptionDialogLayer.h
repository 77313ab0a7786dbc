#pragma once

#include "game/ui/screens/ZQCommonLayer.h"

/// The options: the two volumes, which are heard at once and kept only by OK, and the clearing of the local data.
class OptionDialogLayer : public ZQCommonLayer {
public:
    static OptionDialogLayer* create() { return engine::make<OptionDialogLayer>(); }

    void keyBackClicked() override;
    void onRemoved() override;
    void initPosition() override;

protected:
    void initialize() override;
    virtual void btnDecisionCallback();

private:
    void addSlider(float y, float volume, engine::Callback<void(engine::Slider*)> changed);
    void addCaption(const std::string& key, float portraitY, float landscapeY);
    /// In the middle column, `y` above the board's middle.
    void addRow(engine::Node* node, float y, int zOrder);
    void close();

    void volumeBGMChanged(engine::Slider* slider);
    void volumeSEChanged(engine::Slider* slider);
    void btnCacheClearCallback();
    void onYesNoCacheClearCallback();
    void onCacheClearedCallback() { returnTitle(); }

    /// Takes the taps that would reach the home scene.
    engine::MenuItem* modalItem_ = nullptr;
};
