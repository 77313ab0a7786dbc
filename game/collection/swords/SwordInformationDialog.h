#pragma once

#include "game/collection/records/SwordModel.h"
#include "game/ui/dialogs/DialogLayer.h"

class CCMenuItemSpriteWithTapSE;
class SwordUpgradeLayer;

/// The modal detail of one owned sword, over the sword list: its picture, level, bonuses and comment, and the way to
/// its powerup, its limit break and its sale.
class SwordInformationDialog : public DialogLayer {
public:
    using Handler = engine::Callback<void(SwordInformationDialog*)>;

    static constexpr engine::Size kContentSize{600, 550};

    static SwordInformationDialog* create(SwordModel* sword) { return engine::make<SwordInformationDialog>(sword); }
    using DialogLayer::init;
    virtual bool init(SwordModel* sword);

    /// Runs after a sale, before the detail closes.
    void setSellCallback(Handler handler) { sold_ = std::move(handler); }
    /// Runs when the detail closes without a sale.
    void setCanceldCallback(Handler handler) { cancelled_ = std::move(handler); }

    SwordModel* getSword() const { return sword; }

    virtual void onClose(engine::Node* sender = nullptr);
    void onBackKeyClicked() override { onClose(); }
    /// Hidden under the sale dialog, it leaves the touches to that.
    bool onTouchBegan(const engine::Touch&) override { return isVisible(); }

protected:
    virtual void onPowerUp(engine::Node* sender);
    virtual void onOverTheLimit(engine::Node* sender);
    virtual void onSell(engine::Node* sender);
    /// The sale went through: the mana and the local table follow it.
    virtual void callbackSell(engine::Node* sender);
    virtual void setMenuButton();
    virtual void setStatesIcon();
    /// Opens the screen over the list, which it parks until it closes, and closes the detail.
    void openOverList(SwordUpgradeLayer* screen);

    engine::Ref<SwordModel> sword;
    /// Holds everything, and is laid out by its centre.
    engine::Node* content = nullptr;
    CCMenuItemSpriteWithTapSE* powerupButton = nullptr;
    CCMenuItemSpriteWithTapSE* overTheLimitButton = nullptr;
    CCMenuItemSpriteWithTapSE* sellButton = nullptr;
    engine::MenuItem* closeButton = nullptr;

private:
    Handler sold_;
    Handler cancelled_;
};
