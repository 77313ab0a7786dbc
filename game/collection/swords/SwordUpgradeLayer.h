#pragma once

#include <string>

#include "game/collection/records/SwordModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ItemModel;
class ThumbImageLayer;
class TransferDataModel;

/// What the sword's powerup and its limit break share: a screen over the parked sword list that shows the sword and
/// what the step costs, asks, sends one request, mirrors the answer into the local tables and closes. It always works
/// on the sword as it was when the detail opened.
class SwordUpgradeLayer : public ZQCommonLayer {
public:
    /// The tags of the answer buttons.
    static constexpr int kYesTag = 1, kNoTag = 0;
    static constexpr int kSwordTileTag = 1200;
    static constexpr int kRequirementTag = 1000;

    using ZQCommonLayer::init;
    bool init(SwordModel* sword) { return initWithSwordsData(sword); }
    virtual bool initWithSwordsData(SwordModel* sword) = 0;

    /// Covers the screen, which comes back when this one closes.
    void parkScreen(engine::Node* screen);
    /// Also lays the restored screen out, since the window may have turned in the meantime.
    void repositReplacedLayer() override;
    void keyBackClicked() override { closeDitailLayer(); }
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    SwordModel* getSword() const { return sword; }
    /// Whether the step is offered.
    virtual bool isCanPowerUp() const = 0;

protected:
    void setSwordModel(SwordModel* shown);
    /// The sword block, the requirements, the message and the buttons; a second call builds them anew.
    virtual void setLayers();
    virtual void setLvLabel(ThumbImageLayer* thumb, const SwordModel* shown) = 0;
    /// A tile for each requirement; one that is not met greys out and lowers the can flag.
    virtual void setMaterials() = 0;
    virtual void showShortlabel() = 0;
    /// Yes and No while the step is possible, else OK.
    virtual void setButtom();
    virtual void sendPowerUp();
    virtual void recvPowerUp(int code, TransferDataModel* reply) = 0;
    virtual void tapButtonsCallBack(engine::Node* sender);
    /// The back handling: the list returns, and the screen goes.
    virtual void closeDitailLayer();

    /// For setMaterials: a tile of the requirements' size that shows the item.
    static ThumbImageLayer* createRequirementTile(const ItemModel& item);
    /// For setMaterials: the requirement at this place in the row.
    void addRequirementTile(int index, ThumbImageLayer* tile, bool available);
    /// For setMaterials without any requirement.
    void showNoRequirement();
    void setMessage(const std::string& key);
    /// The local tables could not follow the server: the error dialog, whose button closes the screen.
    void showMirrorFailure();

    virtual std::string getRequestPath() const = 0;
    virtual std::string getAnalyticsView() const = 0;
    virtual std::string getRequirementCaption() const = 0;

    engine::Ref<SwordModel> sword;
    /// Starts true and is lowered as soon as a requirement is not met.
    bool can = true;

    engine::Node* root = nullptr;
    engine::Node* swordBlock = nullptr;
    engine::Node* requirementBlock = nullptr;
    ThumbImageLayer* swordThumb = nullptr;
    engine::LabelTTF* messageLabel = nullptr;
    engine::Menu* buttonMenu = nullptr;
    engine::Sprite* background = nullptr;

private:
    void layOut();

    engine::Weak<engine::Node> parked_;
};
