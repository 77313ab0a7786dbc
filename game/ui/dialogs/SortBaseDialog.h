#pragma once

#include <string>
#include <vector>

#include "game/ui/buttons/ButtonImageCreator.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/dialogs/SortOrders.h"

/// A pop-up with one button for each order that a list offers. It closes itself: on a choice, which it reports, on a
/// touch outside its board and on the back key.
class SortBaseDialog : public DialogLayer {
public:
    /// The buttons appear in the order given, three to a row.
    static SortBaseDialog* create(const std::vector<SortOrders>& orders) {
        return engine::make<SortBaseDialog>(orders);
    }
    using DialogLayer::init;
    virtual bool init(const std::vector<SortOrders>& orders);

    void setTarget(engine::Callback<void(SortOrders)> chosen) { chosen_ = std::move(chosen); }

    /// The localized picture with the order's name.
    static std::string getSortLabelPath(SortOrders order);
    /// That picture in a button's frame.
    static engine::Sprite* getSortButtonNormalSprite(SortOrders order,
                                                     engine::Size size = ButtonImageCreator::DEFAULT_BUTTON_SIZE);
    static engine::Sprite* getSortButtonSelectSprite(SortOrders order,
                                                     engine::Size size = ButtonImageCreator::DEFAULT_BUTTON_SIZE);
    static engine::Sprite* getSortButtonDisableSprite(SortOrders order,
                                                      engine::Size size = ButtonImageCreator::DEFAULT_BUTTON_SIZE);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKeyClicked() override { removeFromParent(); }

private:
    void onSortSelected(engine::Node* sender);

    engine::Callback<void(SortOrders)> chosen_;
};
