#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/board/BlockData.h"

/// Plays the running battle's stage by itself, one turn a frame and without its show, and counts what happens: waves,
/// stages, wipe-outs, the party's damage and the block events. It is pushed over a battle, which does not update
/// beneath it; the sampler steps the battle's managers itself.
namespace BattleSampling {

/// What the sampler has seen. It lives for the process, so that a later opening of the scene goes on with it.
struct BattleSamplingData {
    static constexpr int kNoDamageYet = 9999999;

    static BattleSamplingData& ins();
    void Init() { *this = {}; }

    bool isRunning = false;
    /// The combo gauge raises a critical event at `criticalLevel` × 20.
    int criticalLevel = 1;
    /// The chance, 0 to 1, that a shot block is cut.
    float successRate = 0;
    int battleCnt = 0;
    int stageStart = 0;
    int stageClear = 0;
    int deadCnt = 0;
    int attackCnt = 0;
    int maxCriticalCnt = 0;
    int maxDamage = 0;
    int minDamage = kNoDamageYet;
    long long totalDamage = 0;
    int criticalEvents = 0;
    int specialEvents = 0;
    bool needsRestart = true;

    /// The figures of the left and the right panel, in their order.
    std::vector<long long> leftFigures() const;
    std::vector<long long> rightFigures() const;
};

/// The blocks of an event's shoot file with the colours of the blocks drawn for the turn, as many as were drawn.
std::vector<BlockData> EventBlocks(std::vector<BlockData> shot, const std::vector<BlockData>& drawn);

/// One simulated turn, in its five steps. The scene runs it once a frame while the sampler runs.
void RunTurn();
void BattleBegin();
void BlockTurn();
void PlayerTurn();
void EnemyTurn();
void BattleEnd();

/// A name and its value on a white box.
class ParameterText : public engine::Node {
public:
    static ParameterText* create(const std::string& name) { return engine::make<ParameterText>(name); }
    explicit ParameterText(const std::string& name);
    void SetParameterInt(long long value);
    const std::string& getValueText() const;

private:
    engine::LabelTTF* value_ = nullptr;
};

/// A slider from 0 to 1 under a label with its name and the value in percent.
class RateTextSlider : public engine::Node {
public:
    static RateTextSlider* create(const std::string& name) { return engine::make<RateTextSlider>(name); }
    explicit RateTextSlider(const std::string& name);
    float getValue() const;
    engine::Slider* getSlider() const { return slider_; }

private:
    void showValue(engine::Slider* slider);

    std::string name_;
    engine::Slider* slider_ = nullptr;
    engine::LabelTTF* label_ = nullptr;
};

/// An orange panel whose widgets stand in a column from a start point downwards.
class SamplingPanel : public engine::LayerColor {
public:
    void stack(engine::Node* widget, engine::Point start);

private:
    int count_ = 0;
};

class TopLayer : public SamplingPanel {
public:
    static TopLayer* create() { return engine::make<TopLayer>(); }
    bool init() override;
    void update(float seconds) override;

private:
    RateTextSlider* slider_ = nullptr;
};

class ButtonLayer : public SamplingPanel {
public:
    static ButtonLayer* create() { return engine::make<ButtonLayer>(); }
    bool init() override;

    void Start();
    void Stop();
    void Clear();
    void Return();
};

/// A panel of figures of the record, each under its name, refreshed every frame.
class ParameterLayer : public SamplingPanel {
public:
    using Figures = std::vector<long long> (BattleSamplingData::*)() const;

    ParameterLayer(std::vector<const char*> names, Figures figures) : names_(std::move(names)), figures_(figures) {}
    bool init() override;
    void update(float seconds) override;

private:
    std::vector<const char*> names_;
    Figures figures_;
    std::vector<ParameterText*> texts_;
};

/// The counts: waves, stage starts and clears, wipe-outs, turns and the highest critical combo.
class LeftParameterLayer : public ParameterLayer {
public:
    static LeftParameterLayer* create() { return engine::make<LeftParameterLayer>(); }
    LeftParameterLayer();
};

/// The damage and the averages of the events.
class RightParameterLayer : public ParameterLayer {
public:
    static RightParameterLayer* create() { return engine::make<RightParameterLayer>(); }
    RightParameterLayer();
};

class BattleSamplingScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static BattleSamplingScene* create() { return engine::make<BattleSamplingScene>(); }
    bool init() override;
    void update(float seconds) override;

private:
    void layOut();

    engine::Node* top_ = nullptr;
    engine::Node* buttons_ = nullptr;
    engine::Node* left_ = nullptr;
    engine::Node* right_ = nullptr;
};

}  // namespace BattleSampling
