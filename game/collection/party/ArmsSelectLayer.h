#pragma once

#include "game/collection/records/SwordModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ArmsPagingLayer;
class ButtonMenu;
enum class PageChange;

/// The choice of a party's sword among all that the player owns. Action hands the chosen one to the callback; the
/// party's own sword is ticked at first and cannot be chosen again.
class ArmsSelectLayer : public ZQCommonLayer {
public:
    static ArmsSelectLayer* create() { return engine::make<ArmsSelectLayer>(); }

    /// Takes the chosen sword's SEQ.
    void setCallback(engine::Callback<void(int swordSeq)> chosen) { chosen_ = std::move(chosen); }
    /// The party's sword, which is also selected.
    void setDefaultSelectedSeq(int seq);
    int getDefaultSelectedSeq() const { return defaultSeq_; }
    void setSelectedSeq(int seq);
    int getSelectedSeq() const { return selectedSeq_; }
    void clearSelected();

    virtual void onTapped(int index);
    virtual void onLongPressed(int) {}
    virtual void onSwiped(PageChange);
    virtual void onReset();
    virtual void onAction();
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

protected:
    static constexpr int kNone = -1;

    void initialize() override;
    /// Ticks the selected sword if it is on the page that shows.
    void markSelection();
    void setButtonsEnabled(bool enabled);

    engine::RefVector<SwordModel> swords_;
    ArmsPagingLayer* grid_ = nullptr;
    engine::Menu* buttons_ = nullptr;
    engine::MenuItem* resetButton_ = nullptr;
    engine::MenuItem* actionButton_ = nullptr;
    int selectedSeq_ = kNone;
    int defaultSeq_ = kNone;
    engine::Callback<void(int)> chosen_;
};
