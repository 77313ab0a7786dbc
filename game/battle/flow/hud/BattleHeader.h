#pragma once

#include <vector>

#include "engine/Engine.h"

/// The pause button and the counters of drops and mana: along the top in portrait, at the lower left in landscape.
class BattleHeader : public engine::Layer {
public:
    static BattleHeader* create() { return engine::make<BattleHeader>(); }
    bool init() override;

    /// Lays it out for the battle's orientation.
    void SetPos();
    void SetPointFont(int drops, int mana);
    /// Puts each counter just right of its icon.
    void SetPointFontPos();
    /// Where the drops fly to.
    engine::LabelBMFont* getDropCounter() const { return dropCounter_; }
    engine::LabelBMFont* getManaCounter() const { return manaCounter_; }

    void SetSettingsButtonEnabled(bool enabled);
    bool IsSettingsButtonEnabled() const { return menu_->isEnabled(); }
    /// Asks for the pause menu.
    void MenuFunction();

    // Developer handlers. No button is attached to them in the shipped game.

    void KillAllEnemies();
    void AddCriticalCombo();
    void AddSkillPoint();
    void BindCriticalGauge();
    // Each of these pushes a developer screen; a sender is the tapped item, which that screen retitles.
    void EventSetting(engine::Node* sender);
    void ParticleSetting(engine::Node* sender);
    void SettingBackGround(engine::Node* sender);
    void BattleSimulation();
    void SkillSetting();
    void UndeadSettings();
    void ScriptSetting();
    void TimeSettings();
    void ColorChainBonus();
    void SwordColorSetting();

protected:
    /// Children that `SetPos` places in a column.
    std::vector<engine::Node*> developerItems_;

private:
    engine::LabelBMFont* addCounter();

    engine::Menu* menu_ = nullptr;
    engine::Sprite* grimoireIcon_ = nullptr;
    engine::Sprite* manaIcon_ = nullptr;
    engine::LabelBMFont* dropCounter_ = nullptr;
    engine::LabelBMFont* manaCounter_ = nullptr;
    engine::Sprite* dimmer_ = nullptr;
};
