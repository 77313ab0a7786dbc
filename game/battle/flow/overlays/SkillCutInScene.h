#pragma once

#include <string>

#include "game/battle/flow/overlays/OverlayAnimation.h"
#include "game/battle/flow/overlays/TestBaseBattleLayer.h"

class UnitBase;

/// The root of a cut-in's layout. A touch ends it at once.
class SkillCutInCCBLayer : public OverlayAnimation {
public:
    bool init() override;

    /// Shows the picture wherever the layout has a place for it; a placeholder for null.
    void SetTexture(engine::Texture* texture);
    /// Fills the message box and fits it to the texts; hides it when both are empty.
    void SetSkillMsgString(const std::string& name, const std::string& text);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void finish() override;
};

/// What both kinds of skill cut-in do: play a layout over the frozen battle, and pop themselves after it.
class CutInScene : public TestBaseBattleLayer {
public:
    void update(float dt) override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    /// Null when the layout cannot be read; the scene then pops itself in its first frame.
    SkillCutInCCBLayer* play(const std::string& layoutFile, const std::string& picture);

private:
    /// The layout is placed for the window that it was read in. When the window turns, the layout keeps playing
    /// around the new middle, and its shades grow to cover the whole window.
    void followWindow();

    SkillCutInCCBLayer* cutIn_ = nullptr;
    engine::Size readIn_;
};

/// The cut-in of a party member whose skill fires.
class SkillCutInScene : public CutInScene {
public:
    static engine::Scene* scene(int grimoireId);
    bool init(int grimoireId);
};

/// The cut-in of an enemy that uses a skill, with the skill's name and text.
class EnemySkillCutInScene : public CutInScene {
public:
    static engine::Scene* scene(UnitBase* unit);
    virtual bool init(UnitBase* unit);
};
