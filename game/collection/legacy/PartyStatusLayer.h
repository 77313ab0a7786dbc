#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class NumberLabelBMFont;

/// A block of a party's totals: the attack of each colour, the HP, the heal and the cost against the player's limit.
/// No screen shows it; the party page draws totals of its own.
class PartyStatusLayer : public CCAndroidLayer {
public:
    static PartyStatusLayer* create(const engine::RefVector<GrimoireModel>& grimoires);
    virtual bool initWithGrimoireList(const engine::RefVector<GrimoireModel>& grimoires);

    /// Adds up the members; a colour outside 1 to 5 adds no attack.
    void setStatus(const engine::RefVector<GrimoireModel>& grimoires);

    int getTotalCost() const { return totalCost_; }
    void setTotalCost(int value);
    int getTotalHp() const { return totalHp_; }
    void setTotalHp(int value) { show(totalHp_, value, Label::Hp); }
    int getFire() const { return fire_; }
    void setFire(int value) { show(fire_, value, Label::Fire); }
    int getWater() const { return water_; }
    void setWater(int value) { show(water_, value, Label::Water); }
    int getEarth() const { return earth_; }
    void setEarth(int value) { show(earth_, value, Label::Earth); }
    int getLight() const { return light_; }
    void setLight(int value) { show(light_, value, Label::Light); }
    int getDark() const { return dark_; }
    void setDark(int value) { show(dark_, value, Label::Dark); }
    int getHeal() const { return heal_; }
    void setHeal(int value) { show(heal_, value, Label::Heal); }

    /// Groups of three digits, the sign on the first: -1234567 reads "-1,234,567".
    static std::string formatNumber(int value);

    void keyBackClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    enum class Label { Cost, Hp, Fire, Water, Earth, Light, Dark, Heal, Count };

    void setViews();
    void show(int& total, int value, Label label);
    NumberLabelBMFont* label(Label which) const { return labels_[static_cast<int>(which)]; }

    int totalCost_ = 0, totalHp_ = 0, fire_ = 0, water_ = 0, earth_ = 0, light_ = 0, dark_ = 0, heal_ = 0;
    NumberLabelBMFont* labels_[static_cast<int>(Label::Count)] = {};
};
