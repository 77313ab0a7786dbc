#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// How often a spot yields a material, in percent.
struct MaterialRate {
    int materialId = 0;
    float percent = 0;
};
using MaterialRates = std::vector<MaterialRate>;

/// What the village shares with its spots, both by material id.
struct VillageStock {
    /// The counts that the server has yet to hear of.
    std::map<int, int> harvest;
    /// By spot type, the seconds that each spot of the harvest had charged, to be given back if the server does not
    /// take it.
    std::map<int, int> chargedBefore;
    std::map<int, std::string> names;
};

/// What a spot is made from.
struct SpotSetup {
    /// From 1 to 4.
    int type = 0;
    MaterialRates rates;
    /// Seconds per unit, and the units that the spot holds.
    int chargeTime = 0;
    int chargeLimit = 0;
    std::shared_ptr<VillageStock> stock;
};

/// A kiln of the village. It follows its elapsed seconds in the player state, and shakes and sparkles once it holds a
/// unit. A tap draws its materials, adds them to the village's harvest and empties it. Its tag is its type.
class klinToBase : public engine::Node {
public:
    static klinToBase* create(SpotSetup setup) { return engine::make<klinToBase>(std::move(setup)); }
    using Node::init;
    virtual bool init(SpotSetup setup);

    /// The material that a roll from 1 to 100 picks. Rates that fall short of the roll leave it to the first.
    static int pickMaterial(const MaterialRates& rates, int roll);

    int getType() const { return setup.type; }
    /// From 0 to 1.
    double getCharge() const { return charge_; }
    /// Whether the spot takes touches at all, however full it is.
    virtual void setEnabled(bool enabled) { menu_->setEnabled(enabled); }
    virtual bool getEnabled() const { return menu_->isEnabled(); }
    /// Called when the last material of a tap has popped out and gone.
    void setGetFinishCallback(engine::Callback<void(klinToBase*)> finished) { finished_ = std::move(finished); }

    virtual void setMaterialsOccurRate(MaterialRates rates) { setup.rates = std::move(rates); }
    /// The materials of the last tap, one id for each; empty before the first.
    virtual const std::vector<int>& getMaterialCropIDs() const { return cropIds_; }
    virtual void setMaterialCropIDs(std::vector<int> ids) { cropIds_ = std::move(ids); }

    void onEnter() override;
    void onExit() override;

protected:
    /// Draws `count` materials. `rates` is the spot's own: only the materials that it names afterwards are harvested,
    /// so a subclass that yields others puts them there.
    virtual std::vector<int> selectGetMaterialKeys(MaterialRates& rates, int count);

    virtual void setBarSprite();
    virtual void setParticle();
    virtual void reflashKlinStatus();
    virtual void startShake();
    virtual void resetShake();

    /// The tap.
    virtual void getElements();
    virtual void setElementOpenAnimation();
    virtual void deleteElements(engine::Node* picture);
    /// The kiln itself, which takes the tap.
    engine::MenuItem* getButton() const { return button_; }

    SpotSetup setup;

private:
    /// With their fraction.
    double chargedUnits() const;
    void setReady(bool ready);
    void removeParticle();
    void addToHarvest();
    void popOut(int materialId);

    engine::Menu* menu_ = nullptr;
    engine::MenuItem* button_ = nullptr;
    engine::Node* bar_ = nullptr;
    engine::ParticleSystem* particle_ = nullptr;
    double charge_ = 0;
    /// What a tap would give now.
    int itemCount_ = 0;
    bool showsFull_ = false;
    std::vector<int> cropIds_;
    engine::Callback<void(klinToBase*)> finished_;
};
