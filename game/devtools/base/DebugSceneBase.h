#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

/// The frame of the checkers opened from the developer hub: the checker's own class name as its title, and a
/// "[Back Title]" button that returns to the hub.
class DebugSceneBase : public CCAndroidLayer {
public:
    static constexpr char kFont[] = "Thonburi";
    static constexpr float kFontSize = 36;

    bool init() override;
    void backScene();

    void setPortraitLayout() override { layOutFrame(); }
    void setLandscapeLayout() override { layOutFrame(); }

protected:
    /// Puts a new instance of the checker into a new scene.
    template <class Checker>
    static engine::Scene* sceneOf() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(Checker::create());
        return scene;
    }

private:
    void layOutFrame();

    engine::LabelTTF* title_ = nullptr;
    engine::MenuItemLabel* backItem_ = nullptr;
};
