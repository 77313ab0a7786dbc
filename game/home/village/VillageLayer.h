#pragma once

#include <memory>

#include "game/home/village/TakeMaterialInfoLabel.h"
#include "game/home/village/klinToBase.h"
#include "game/ui/screens/ZQCommonLayer.h"

/// The workshop: the player's open kilns. What is gathered during a visit goes to the server in one request, when the
/// screen leaves the stage or the app goes to the background.
class VillageLayer : public ZQCommonLayer {
public:
    /// Posted when the harvest is sent, and when the answer has been dealt with, whatever it was.
    static constexpr char kUpdateStart[] = "VILLAGE_MATERIAL_UPDATE_START";
    static constexpr char kUpdateEnd[] = "VILLAGE_MATERIAL_UPDATE_END";

    /// A node that stays in the home scene when the village has left it: that scene shows the request's dialog.
    static inline engine::Weak<engine::Node> dialogParent;

    static VillageLayer* create(engine::Node* parent);

    /// Does nothing once the village is closed.
    virtual void LayerClose();

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void setPortraitLayout() override { placeLabels(); }
    void setLandscapeLayout() override { placeLabels(); }

protected:
    void initialize() override;
    /// The background, and a spot from `createSpot` for each that the player has opened.
    virtual void setLayers();
    virtual klinToBase* createSpot(SpotSetup setup) { return klinToBase::create(std::move(setup)); }

    virtual void applicationDidEnterBackground();
    virtual void sendMaterialData();
    virtual void successUpdateMaterialCount(int code);
    /// Shows a line of the harvest, or queues it until there is room.
    virtual void AddMaterialLabel(const engine::Value& label);

    /// In the order of their types.
    engine::RefVector<klinToBase> spots;
    engine::Node* spotArea = nullptr;
    engine::Node* background = nullptr;
    std::shared_ptr<VillageStock> stock = std::make_shared<VillageStock>();

private:
    void sendHarvestIfAny(bool fromBackground);
    /// Stores the harvest and the spots' times, in one step behind the rendering thread.
    void storeHarvest() const;

    bool hasRoomForLabel() const;
    void showWaitingLabel();
    void deleteLabel(const engine::Value& label);
    void placeLabels();

    engine::RefVector<TakeMaterialInfoLabel> shownLabels_;
    engine::RefVector<TakeMaterialInfoLabel> waitingLabels_;
    bool awaitsReply_ = false;
    bool sentFromBackground_ = false;
};
