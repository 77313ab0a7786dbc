#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

/// One row of the block scale editor: a slider over a shape's entry of `BLOCK_SCALE`, and a label with its value.
class BlockProperty : public engine::Layer {
public:
    /// The smallest scale that is stored: a shape of no size has no body in the physics world.
    static constexpr float kMinimumScale = 0.05f;

    static BlockProperty* create(const std::string& name, int index) {
        return engine::make<BlockProperty>(name, index);
    }
    bool init(const std::string& name, int index);

    engine::Slider* getSlider() const { return slider_; }
    /// The slider's value as the scale of the shape.
    void UpdateString(const std::string& name);

private:
    void SliderUpdate();

    engine::Slider* slider_ = nullptr;
    engine::LabelTTF* label_ = nullptr;
    std::string name_;
};

/// Tunes the scales of the six basic block shapes for the test battles that follow, beside the block pictures. The
/// scales live until the process ends.
class BlockSettingsScene : public CCAndroidLayer {
public:
    static constexpr int kPictureCount = 14;
    static constexpr float kPictureStep = 300;

    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static BlockSettingsScene* create() { return engine::make<BlockSettingsScene>(); }
    bool init() override;
    void update(float delta) override;

    void setPortraitLayout() override { layOut(false); }
    void setLandscapeLayout() override { layOut(true); }

    const std::vector<BlockProperty*>& getRows() const { return rows_; }

private:
    void SetPos();
    void layOut(bool landscape);
    void PopScene();

    engine::ScrollView* scrollView_ = nullptr;
    std::vector<engine::Sprite*> pictures_;
    std::vector<BlockProperty*> rows_;
    engine::Menu* back_ = nullptr;
};
