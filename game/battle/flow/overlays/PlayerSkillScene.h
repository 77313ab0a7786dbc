#pragma once

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

class PlayerObject;

/// The board that describes a member's skill, and asks whether to use it or says why it cannot be used.
class PlayerSkillLayer : public engine::Layer {
public:
    /// In the tutorial, Yes is the only way out.
    static PlayerSkillLayer* create(PlayerObject* member, bool tutorial) {
        return engine::make<PlayerSkillLayer>(member, tutorial);
    }
    bool init(PlayerObject* member, bool tutorial);

    /// Keeps the board in the middle of the window. False once it has been answered.
    bool Update();
    /// Handles all three buttons; Yes has the member fire its skill.
    void TapOkButton(engine::Node* sender);
    void keyBackClicked() override;

private:
    void addDescription();
    void addQuestionButtons();
    engine::MenuItem* addButton(const std::string& words, engine::Size size, float x, int tag);
    void close();

    /// Not owned: the party outlives the overlay.
    PlayerObject* member_ = nullptr;
    engine::LayerColor* cover_ = nullptr;
    engine::Menu* menu_ = nullptr;
    bool closed_ = false;
    bool tutorial_ = false;
};

/// The overlay that a tap on a party member opens. It pops itself when its board has been answered.
class PlayerSkillScene : public TestBaseBattleLayer {
public:
    static engine::Scene* scene(PlayerObject* member, bool tutorial);
    virtual bool init(PlayerObject* member, bool tutorial);

    void update(float dt) override;

private:
    PlayerSkillLayer* board_ = nullptr;
};
