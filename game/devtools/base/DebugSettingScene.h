#pragma once

#include <string>
#include <utility>

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

/// The base of the setting dialogs pushed over a running battle: the frozen battle behind a dark panel with a title,
/// an OK button and rows of a name beside a value button. The derived dialog's OK pops the scene.
class DebugSettingScene : public TestBaseBattleLayer {
public:
    /// The name label and the value item of one row; the dialog retitles the item when the value changes.
    using Row = std::pair<engine::LabelTTF*, engine::MenuItemLabel*>;

    static constexpr float kFirstRowY = 120;
    static constexpr float kRowPitch = 70;
    static constexpr float kSpacePitch = 35;

    /// `caller` is the item that opened the dialog, and may be null; it is not kept alive.
    bool init(engine::Node* caller);

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    /// Builds the panel with its title and OK button.
    void SetupDialog(const std::string& title, engine::MenuCallback ok);
    Row addLabelButton(const std::string& name, const std::string& value, engine::MenuCallback tapped);
    void addSpace() { rowY_ -= kSpacePitch; }
    /// Puts the dialog into a new scene.
    template <class Dialog>
    static engine::Scene* sceneOf() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(Dialog::create());
        return scene;
    }

    engine::Node* getCaller() const { return caller_.get(); }

private:
    void centrePanel();

    engine::Node* panel_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Weak<engine::Node> caller_;
    engine::LabelTTF* title_ = nullptr;
    float rowY_ = kFirstRowY;
};
