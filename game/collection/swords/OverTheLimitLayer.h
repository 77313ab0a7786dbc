#pragma once

#include "game/collection/swords/SwordUpgradeLayer.h"

/// Raises a sword's limit by 2 for another copy of it that has reached the same limit. The server chooses the copy.
class OverTheLimitLayer : public SwordUpgradeLayer {
public:
    static OverTheLimitLayer* CreateWithSwordsData(SwordModel* sword) { return engine::make<OverTheLimitLayer>(sword); }
    static constexpr int kLimitStep = 2;

    bool initWithSwordsData(SwordModel* sword) override;
    bool isCanPowerUp() const override;

    const engine::RefVector<SwordModel>& getCandidates() const { return candidates; }

protected:
    void initialize() override;
    /// The one requirement: a copy standing for a sword like this one.
    virtual void setMaterialsArray();
    /// Every other copy of the sword that is neither locked nor carried by a party.
    virtual void initOverTheLimitSwordInHolder();
    /// Whether some candidate has reached its limit, and that limit is the sword's.
    virtual bool searchHolderSword(const SwordModel* required) const;
    void setLvLabel(ThumbImageLayer* thumb, const SwordModel* shown) override;
    void setMaterials() override;
    void showShortlabel() override;
    void recvPowerUp(int code, TransferDataModel* reply) override;

    std::string getRequestPath() const override { return "arm/overlimit_execute/"; }
    std::string getAnalyticsView() const override { return "Grimoire/SwordOverTheLimit"; }
    std::string getRequirementCaption() const override { return "MESSAGE_OVERLIMIT_REQ_SWORD"; }

    engine::RefVector<SwordModel> requirements;
    engine::RefVector<SwordModel> candidates;
    bool leftOutFavorite = false;
    bool leftOutEquipped = false;
};
