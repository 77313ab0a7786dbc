#pragma once

#include <vector>

#include "engine/Engine.h"
#include "game/app/billing/PurchaseItem.h"

class ShopLabelList;

/// What the shop's list scrolls: the invitation banner, the free-crystal cell, one cell for each product and the
/// legal links, from the top down. The thumbnails glint one after another, over and over.
class ShopScrollContents : public engine::LayerColor {
public:
    enum ENUM_PRODUCTS_CELL_BUTTON_TYPE { Product = 0, Reward = 1 };

    static constexpr float kRowPitch = 174;

    static ShopScrollContents* create(ShopLabelList* list) { return engine::make<ShopScrollContents>(list); }
    explicit ShopScrollContents(ShopLabelList* list) : list_(list) {}

    void initWithProducts(const std::vector<PurchaseItem>& products, float width);
    void setEnabledBanner(bool enabled);
    void pauseAnimations();
    void resumeAnimations();

private:
    void setBanner(engine::Point& point, float scale);
    void setRewardBanner(engine::Point& point, float scale);
    engine::Node* makeValueCell(ENUM_PRODUCTS_CELL_BUTTON_TYPE type, const std::string& title, const std::string& value,
                                int tag);
    void addFooter(engine::Point point, float scale);
    void StartCellLightAnimation();

    /// Whether a button of a cell shows in the list's view.
    bool inViewport(const engine::Node* button) const;
    void buyProduct(engine::MenuItem* button);
    void showReward(engine::MenuItem* button);
    void tapBannerCallBack(engine::MenuItem* button);
    void tapAgreement(engine::MenuItem* item);

    /// Not owned: the list owns this.
    ShopLabelList* list_;
    engine::MenuItem* banner_ = nullptr;
    engine::RefVector<engine::Sprite> glints_;
};
