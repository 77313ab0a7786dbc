#pragma once

#include "game/collection/records/MaterialModel.h"
#include "game/collection/records/SwordModel.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class MaterialPagingLayer;
class ThumbImageLayer;

/// The materials that the player holds, any of which a tap offers for sale. It follows the village: a gathering
/// empties the list while it is sent, and its end, like every sale, reloads it.
class MaterialSellShop : public ZQCommonLayer {
public:
    static constexpr char kReloadNotice[] = "MaterialSellShop::reflashList";

    static MaterialSellShop* create() { return engine::make<MaterialSellShop>(); }

    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    virtual void errorDialog_ButtonTapped() { closeScreen(); }
    virtual void showMaterialSellDialog(ThumbImageLayer* tile, MaterialModel* material);
    virtual void showSwordSellDialog(ThumbImageLayer* tile, SwordModel* sword);
    virtual void setTutorialLayer() {}
    /// Every material can be sold, so nothing is greyed out.
    virtual void changeGrayOut() {}

    void showList();
    void reflashList();
    void unsetScroll();

protected:
    void initialize() override;
    void setMaterialList();
    void setScroll();
    void thumb_Tapped(int index);
    void swordSold(engine::Node* dialog);
    void layOut(engine::Point description, float emptyDrop);

    engine::RefVector<ItemModel> items_;
    MaterialPagingLayer* grid_ = nullptr;
    engine::Node* emptyNotice_ = nullptr;
    engine::Node* description_ = nullptr;
};

/// Sells some pieces of one material: a slider and four step buttons choose how many, and the total follows.
class MaterialSellDialog : public DialogLayer {
public:
    using Handler = engine::Callback<void(MaterialSellDialog*)>;

    static constexpr engine::Size kFrameSize{560, 476};

    static MaterialSellDialog* create(MaterialModel* material) { return engine::make<MaterialSellDialog>(material); }
    using DialogLayer::init;
    bool init(MaterialModel* material);

    void setSellCallback(Handler handler) { sold_ = std::move(handler); }
    void setCanceldCallback(Handler handler) { cancelled_ = std::move(handler); }
    /// The pieces chosen now.
    unsigned chosenCount() const;

    void setPortraitLayout() override {}
    void setLandscapeLayout() override {}
    void onBackKeyClicked() override { onClose(); }

    virtual void sliderChenged(engine::Slider* slider);
    void onUpCount() { step(1); }
    void onUp10Count() { step(10); }
    void onDownCount() { step(-1); }
    void onDown10Count() { step(-10); }
    void onSell();
    void onClose();

protected:
    void step(int pieces);
    void sendSell();
    void recvSell(long code, TransferDataModel* reply);
    void setAllButtonEnable(bool enabled);

    /// Kept alive, since the shop's list may be replaced while the dialog is open.
    engine::Ref<MaterialModel> material_;
    unsigned long unitPrice_ = 0;
    engine::Slider* slider_ = nullptr;
    engine::LabelTTF* countLabel_ = nullptr;
    engine::LabelTTF* totalLabel_ = nullptr;
    engine::Menu* yesMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    engine::Menu* stepMenu_ = nullptr;
    Handler sold_;
    Handler cancelled_;
};
