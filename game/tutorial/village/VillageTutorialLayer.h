#pragma once

#include "game/home/village/VillageLayer.h"
#include "game/home/village/klinToBase.h"

class ScriptPlayer;

/// A kiln of the village lesson. It yields exactly what the sword of the current party needs for its next level, in a
/// shuffled order, and the lesson may open it to the touch before it has charged.
class TutorialKlin : public klinToBase {
public:
    static TutorialKlin* create(SpotSetup setup) { return engine::make<TutorialKlin>(std::move(setup)); }

    void setEnabled(bool enabled) override;
    /// The materials of the tutorial's harvest, one id for each unit, before the shuffle; empty without a party, a
    /// sword or a master row for its next level.
    static std::vector<int> lessonMaterials();

protected:
    std::vector<int> selectGetMaterialKeys(MaterialRates& rates, int count) override;
    void reflashKlinStatus() override;
    /// The lesson's harvest comes once: the kiln closes at the first touch, not when the harvest has landed.
    void getElements() override;

private:
    /// The lesson has opened the kiln.
    bool open_ = false;
};

/// The village of the "FarmUnloack" lesson: its kilns stay untouchable until the story's script calls, then the first
/// one can be used, with a finger on it. Its harvest resumes the script, whose end closes the village and posts
/// `kFinishNotice`.
class VillageTutorialLayer : public VillageLayer {
public:
    static constexpr char kFinishNotice[] = "MATERIAL_FINISH";
    static constexpr int kFingerTag = 2500;

    static VillageTutorialLayer* create(engine::Node* parent);

    void onEnter() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

    const engine::RefVector<klinToBase>& getSpots() const { return spots; }

protected:
    void initialize() override;
    klinToBase* createSpot(SpotSetup setup) override { return TutorialKlin::create(std::move(setup)); }
    virtual void scriptCallback();
    virtual void klinFinishCallback(klinToBase* spot);
    virtual void finishStoryCallback();

    engine::Ref<ScriptPlayer> player_;
};
