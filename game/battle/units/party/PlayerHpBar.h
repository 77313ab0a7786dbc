#pragma once

#include "engine/Engine.h"

/// The HP bar's own layer. Its origin is the middle of the bar.
class CCPlayerHpLayer : public engine::Layer {
public:
    static CCPlayerHpLayer* create() { return engine::make<CCPlayerHpLayer>(); }
};

/// Shows the party's HP, and above it the numbers of damage and recovery. While pink blocks are cut it counts the
/// coming recovery up, and hands that to the party when the members strike.
class PlayerHpBar {
public:
    explicit PlayerHpBar(engine::Layer* parent);
    PlayerHpBar(const PlayerHpBar&) = delete;
    PlayerHpBar& operator=(const PlayerHpBar&) = delete;
    ~PlayerHpBar();

    /// One sub-step.
    void Update();

    /// Of the frame's lower left corner.
    void SetPosition(engine::Point corner) { barLayer->setPosition(corner + GetContentSize().center()); }
    engine::Size GetContentSize() const { return frame->getContentSize(); }
    /// Where the party's statuses and the effects of skills on the party go.
    CCPlayerHpLayer* getLayer() const { return barLayer; }

    void SetHpStatus(int hp, int maxHp);
    void SetPercentage(float percent);
    /// Green when full, yellow at two thirds, red from one third down.
    static engine::Color3 gaugeColorAt(float percent);

    void CreateRecoveryEffect(int points);
    void CreateDamaEffect(int points, engine::Color3 color);
    void CreateLifeSafeEffect();

    bool isCountingCombo() const { return isComboCountUp; }
    bool isShowingNumber() const { return recoveryLabel->isRunningActions(); }

private:
    void InitEffect();
    void ClearEffect();
    void UpdateGaugeColor() { gauge->getSprite()->setColor(gaugeColorAt(gauge->getPercentage())); }

    void countCuts();
    void handOverRecovery();
    void UpdateBaseDamaEffect();
    bool UpdateComboDamaEffect();
    void UpdateAtkValue();
    void LabelUpdate();
    bool IsStringEffect() const { return isShowingNumber() || targetRecovery != shownRecovery; }
    void SetChargeEffect() { bounce(recoveryLabel, 0); }
    void SetSubChargeEffect() { bounce(healAttackLabel, sideLabelX()); }
    float sideLabelX() const;
    void bounce(engine::Node* label, float x);

    void CreateUpStringEffect(const std::string& text, engine::Color3 color);
    void CreateEmitter(engine::Color3 color);
    void UpdateEmitter();

    bool isComboCountUp = false;
    /// How many pink cuts, and cuts of all colours, the count-up has taken in.
    int heartCount = 0;
    int shownTotal = 0;
    /// What the main label counts up to, and what the side label shows: the members' healing by their attacks.
    int targetRecovery = 0;
    int healAttackRecovery = 0;
    int shownRecovery = 0;
    int countStep = 0;

    engine::Ref<CCPlayerHpLayer> barLayer;
    engine::Scale9Sprite* frame = nullptr;
    engine::ProgressTimer* gauge = nullptr;
    engine::LabelBMFont* hpLabel = nullptr;
    engine::LabelBMFont* recoveryLabel = nullptr;
    engine::LabelBMFont* healAttackLabel = nullptr;
    engine::ParticleSystem* ringEmitter = nullptr;
};
