#pragma once

#include <vector>

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class CCBILayer;

/// A modal window after a powerup that compares the base before and after: a title from a layout file, a tap, a board
/// that zooms in with the figures, a tap, and the board zooms out. Then the window removes itself and calls its owner
/// back, once. Taps during an animation are ignored. This one compares the level and the three stats.
class LevelupWindowLayer : public CCAndroidLayer {
public:
    /// Called with 0 when the window has gone.
    using Finished = engine::Callback<void(int)>;

    static LevelupWindowLayer* create() { return engine::make<LevelupWindowLayer>(); }
    LevelupWindowLayer() : LevelupWindowLayer(Files{"Grimoire/LevelupBord.png", true, "view/LevelUp/LevelUp.ccbi"}) {}
    bool init() override;

    void setTarget(Finished owner) { owner_ = std::move(owner); }
    /// Neither is kept alive: the owner holds both.
    void setSelectedModel(GrimoireModel* model) { selected_ = model; }
    void setBeforeSelectedModel(GrimoireModel* model) { before_ = model; }

    /// The owner calls this once it has added the window.
    void startTitleAnimating();
    virtual void setLevelupValue(GrimoireModel* before, GrimoireModel* after);

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    /// The step that the next tap takes.
    enum class State { Idle = 0, Title = 1, Board = 2 };
    State getState() const { return state_; }
    bool isBusy() const { return busy_; }

protected:
    struct Files {
        const char* board;
        bool localizedBoard;
        const char* layout;
    };

    explicit LevelupWindowLayer(Files files) : files_(files) {}

    /// Builds the board and its labels.
    virtual void initialize();
    virtual void startWindowAnimating();
    /// A figure of the board, right-aligned on `position`.
    engine::LabelBMFont* addFigure(engine::Point position);

    engine::Sprite* board_ = nullptr;
    std::vector<engine::Node*> figures_;

private:
    void didFinishTitleAnimation();
    void startRemoveTitleAnimating();
    void didFinishWindowAnimation();
    void startRemoveWindowAnimating();
    void finishLevelupWindow();
    void layOut();

    Files files_;
    Finished owner_;
    GrimoireModel* selected_ = nullptr;
    GrimoireModel* before_ = nullptr;
    CCBILayer* title_ = nullptr;
    /// The window's middle when the title was read, which placed it there.
    engine::Point titleMiddle_;
    State state_ = State::Idle;
    bool busy_ = false;
};

/// The same for the active skill: its level and the skill points that it costs.
class SkillLevelupWindowLayer : public LevelupWindowLayer {
public:
    static SkillLevelupWindowLayer* create() { return engine::make<SkillLevelupWindowLayer>(); }
    SkillLevelupWindowLayer()
        : LevelupWindowLayer(Files{"stateless/Base/StatusBord.png", false, "view/SkillLvUp/SkillLvUp.ccbi"}) {}

    void setLevelupValue(GrimoireModel* before, GrimoireModel* after) override;

protected:
    void initialize() override;
    void startWindowAnimating() override;

private:
    engine::Node* addText(const std::string& text, engine::Point position, bool caption);
};
