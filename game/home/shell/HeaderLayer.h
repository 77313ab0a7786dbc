#pragma once

#include <string>

#include "game/ui/screens/CCAndroidLayer.h"

class LabelFactory;
class NumberLabelBMFont;

/// The strip at the top of the home scene: name, rank, stamina, crystals and mana. There is one for the process, which
/// each home scene takes over. It follows the player's state through the `UserNotice`s.
class HeaderLayer : public CCAndroidLayer {
public:
    static constexpr char kRefreshPosition[] = "HeaderLayer::refreshPostion";

    static HeaderLayer* getInstance();
    /// Builds the header for the first player, and only refreshes it from then on.
    bool init() override;
    /// Shows every value of the player's state anew.
    void changeHeaderStatus();
    /// Fills the bar, writes the new values into the player's state and fills the bar again from empty.
    void rankup(int rank, int experience, int experienceNeeded);

    /// The room that the header leaves for the tab menu, which the menu screens save and restore.
    virtual void setLeftAlign() { alignment_ = 0; }
    virtual void setDefaultAlign();
    virtual bool isDefaultAlign() const;

    /// The scale at which a bar's picture covers `value / maximum` of the width. A maximum of 0 counts as 1.
    static float normalizeBarWidth(float imageWidth, float width, float value, float maximum);

    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void applicationDidBecomeActive() override;

private:
    /// An icon in a box, beside a frame with a bar behind it.
    struct Gauge {
        engine::Node* box = nullptr;
        engine::Node* frame = nullptr;
        engine::Node* backFrame = nullptr;
        engine::Node* bar = nullptr;

        /// From the left edge of the box; answers the right edge of the frame.
        engine::Point place(engine::Point left, float boxWidth, float frameWidth) const;
        float barScale(int value, int maximum) const;
        void setBar(int value, int maximum) const;
        void slideBar(int value, int maximum) const;
    };
    /// An icon and an amount.
    struct Purse {
        engine::Node* group = nullptr;
        NumberLabelBMFont* amount = nullptr;
    };

    HeaderLayer();

    void buildPlaceholder();
    Gauge addGauge(const std::string& iconFile, const std::string& barFile, int backFrameZ);
    Purse addPurse(const std::string& iconFile, int amount);
    void setPlayer(const std::string& name, int rank);
    void setStamina(int current, int maximum);
    void setChocolate(int amount);
    void setMana(int amount);
    void finishLayout();
    void finishRefresh();
    void outlineName();
    void didRankup(int rank, int experience, int experienceNeeded);

    void refreshPlayerName();
    void refreshStamina();
    void refreshChocolate();
    void refreshRankExp();
    void refreshMana();
    void refreshPostion() { initPosition(); }
    void refreshStaminaTime();

    Gauge rank_;
    Gauge stamina_;
    Purse chocolate_;
    Purse mana_;
    NumberLabelBMFont* rankLabel_ = nullptr;
    LabelFactory* nameLabel_ = nullptr;
    engine::Node* nameOutline_ = nullptr;
    NumberLabelBMFont* staminaLabel_ = nullptr;
    NumberLabelBMFont* timerLabel_ = nullptr;
    float alignment_ = 0;
    bool isFirstInit_ = true;
};
