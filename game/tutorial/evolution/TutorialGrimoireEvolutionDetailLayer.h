#pragma once

#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The confirmation of the lesson's evolution: only Yes can be tapped, and it asks for the free evolution of the
/// lesson's story. When the evolution has been shown the script goes on.
class TutorialGrimoireEvolutionDetailLayer : public GrimoireEvolutionDetailLayer {
public:
    static TutorialGrimoireEvolutionDetailLayer* CreateWithGrimoiresData(
        GrimoireEvolutionLayer* owner, GrimoireModel* base, GrimoireModel* result,
        const engine::RefVector<GrimoireModel>& materials);

    void keyBackClicked() override;
    void keyMenuClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void setCurrentTutoiralStatus(int flag);

    FingerPointerSprite* getFingerPointer() const { return finger_; }

protected:
    void setLayers() override;
    void setButtom() override;
    void tapButtonsCallBack(engine::Node* button) override;
    void longTapThumbnailcallback(int) override {}
    void animationEndCallBack(engine::Node* detail = nullptr) override;
    void pagingTappedEvolution();

    engine::Ref<ScriptPlayer> player_;
    engine::Weak<FingerPointerSprite> finger_;
    int step_ = 0;

private:
    engine::MenuItem* yesButton() const;
    void placeFinger();
};
