#pragma once

#include "game/shop/gacha/GachaTypes.h"
#include "game/ui/screens/ZQCommonLayer.h"

class GachaBaseBanner;
class GachaBaseCell;
class GachaScrollContent;
class GachaSystemLogic;
class TransferDataModel;

/// The gacha tab: asks the server for the offer, keeps the offer's pictures on the device, and lists its banners and
/// cells. The cells draw through the tab's logic, which covers the tab with the reveal and the detail screen.
class GachaSelectLayer : public ZQCommonLayer {
public:
    /// Its tag on the home scene.
    static constexpr int kTag = 98;

    static GachaSelectLayer* create() { return engine::make<GachaSelectLayer>(); }
    bool init() override;

    /// Enables or disables every menu below the tab.
    void setLayerEnabled(bool enabled);
    /// 2 shows the sword gachas, any other value the grimoire gachas.
    void tabSelectEvent(GachaType tab);

    GachaSystemLogic* getLogic() const { return logic_; }
    bool isListLoaded() const { return listLoaded_; }

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    void applicationDidBecomeActive() override;

protected:
    void initialize() override;
    virtual void close();
    virtual void sendGachaViewList();
    virtual void recvGachaViewList(int code, TransferDataModel* reply);
    virtual void cleanCachesAndReadCaches(TransferDataModel* reply);
    virtual void createBanners(TransferDataModel* reply);
    virtual void createCells(TransferDataModel* reply);
    virtual void createScrollContent();
    virtual void onFilterEvent(GachaType tab);
    virtual void onCloseGachaSelect();

private:
    void layOut();

    engine::Ref<GachaSystemLogic> logic_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Sprite* portraitBackground_ = nullptr;
    engine::Sprite* landscapeBackground_ = nullptr;
    engine::RefVector<GachaBaseBanner> banners_;
    engine::RefVector<GachaBaseCell> cells_;
    GachaScrollContent* content_ = nullptr;
    GachaType filter_ = GachaType::Grimoires;
    bool entered_ = false;
    bool listLoaded_ = false;
    /// The screen's size at the last layout, to keep the scroll position when it changes.
    engine::Size laidOutSize_;
};
