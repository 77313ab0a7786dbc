#pragma once

#include "game/collection/records/MaterialModel.h"
#include "game/collection/swords/SwordUpgradeLayer.h"

/// Raises a sword by one level for the materials that the master data lists for that level.
class PowerupSwordLayer : public SwordUpgradeLayer {
public:
    static PowerupSwordLayer* CreateWithSwordsData(SwordModel* sword) { return engine::make<PowerupSwordLayer>(sword); }

    bool initWithSwordsData(SwordModel* sword) override;
    bool isCanPowerUp() const override;

    const engine::RefVector<MaterialModel>& getMaterials() const { return materials; }

protected:
    void initialize() override;
    /// The requirements: one for each master row of the next level whose material is known.
    virtual void setMaterialsArray();
    /// The player's stock of the required materials.
    virtual void initPowerUpMaterialsInHolder();
    /// Whether the stock holds at least the count required.
    virtual bool searchHolderMaterial(const MaterialModel* required) const;
    void setLvLabel(ThumbImageLayer* thumb, const SwordModel* shown) override;
    void setMaterials() override;
    void showShortlabel() override;
    void recvPowerUp(int code, TransferDataModel* reply) override;

    std::string getRequestPath() const override { return "arm/powerup_execute/"; }
    std::string getAnalyticsView() const override { return "Grimoire/SwordPowrup"; }
    std::string getRequirementCaption() const override { return "MESSAGE_POWERUP_REQ_SWORD"; }

    engine::RefVector<MaterialModel> materials;
    engine::RefVector<MaterialModel> stock;
};
