#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/shop/gacha/GachaTypes.h"

class GrimoireModel;
class MonsterDetailLayer;
class TransferDataModel;
class ZQCommonLayer;

/// The draw that awaits its reply.
class SendDrawGachaModel : public engine::Object {
public:
    static SendDrawGachaModel* create() { return engine::make<SendDrawGachaModel>(); }

    GachaType tab = GachaType::Grimoires;
    GachaGrade grade = GachaGrade::Premium;
    GachaUseItem useItem = GachaUseItem::Free;
    /// The price of the whole draw.
    int cost = 0;
    int drawCount = 0;
    std::string configId;
    int configSubId = 0;
};

/// One draw and what follows it: the request, the grimoires into the owned table or the gift box, the balance, the
/// reveal, the detail screen with its notices, and the way out of a refused draw. The gacha tab and the daily prompt
/// each own one.
class GachaSystemLogic : public engine::Object {
public:
    /// Tags of what the draw places, on the map scene or on the host node.
    static constexpr int kRevealTag = 4500;
    static constexpr int kDialogTag = 4501;
    static constexpr int kGiftNoticeTag = 4502;
    static constexpr int kShopTag = 4503;
    static constexpr int kDetailTag = 4504;
    static constexpr int kRevealZ = 100001;
    static constexpr int kDialogZ = 100001;
    static constexpr int kConnectDialogZ = 99999;
    static constexpr engine::Size kBoxFullSize{600, 500};
    static constexpr engine::Size kBoxFullButtonSize{180, 62};

    static constexpr char kRefreshGachaLayout[] = "NOTIFICATION_REFRESH_GACHA_LAYOUT";
    static constexpr char kRefreshFriendPoint[] = "NOTIFICATION_REFRESH_FRIEND_POINT_LAYOUT";

    static GachaSystemLogic* create() { return engine::make<GachaSystemLogic>(); }
    ~GachaSystemLogic() override;

    /// Starts one draw, unless one awaits its reply. The host node receives the draw's dialogs; `finished` runs when
    /// the draw has ended through the detail screen or one of the refusals' dialogs, and its target is kept alive until
    /// then.
    virtual void sendGachaInfo(engine::Node* host, GachaType tab, GachaGrade grade, GachaUseItem useItem, int cost,
                               int drawCount, const std::string& configId, int configSubId,
                               engine::Callback<> finished = {});

    /// Gets false while a reveal or a detail screen covers the owner, and true once the draw is over.
    void setMainWindowEnableCallback(engine::Callback<void(bool)> callback) { mainWindow_ = std::move(callback); }
    /// The screen that the detail screen and the shop cover.
    void setMainLayer(ZQCommonLayer* layer);

    bool isBusy() const { return busy_; }
    /// Whether some grimoire of the last draw went to the gift box.
    bool sentToGiftBox() const { return giftBoxFlag_; }
    const SendDrawGachaModel* getPendingDraw() const { return pending_; }

    /// For the owner's exit: closes a request's error dialog on the host node and the logic's dialog.
    void deleteErrorDialog();
    /// A reveal, the shop or the detail screen that a draw opened is on the map scene.
    bool isSubLayerShowing() const;
    /// Gives each of them the back key.
    void closeSubLayer();

    // ---- What follows a draw. Each is a callback of the reveal, the detail screen or a dialog.

    void showBookDetail(MonsterDetailLayer* detail);
    void showBookDetailOverlay();
    void onOkDialogClosed();
    void showReviewDialog(bool afterShortage);
    void showBoastDialog();
    void onCloseDialog();
    /// The review prompt of a shortage was answered by writing one.
    void onReviewedAfterShortage();
    void showCrystalBuyDialog();
    void onCrystalBuyOk();
    void onCrystalBuyCancel();
    void showMonsterListOverDialog();
    void onMonsterListOverButton(engine::Node* sender);
    void showFriendPointDialog();
    void onOneDialogOk();
    /// The detail screen has left the stage.
    void onClose();
    void onGachaDrawFinisid();

protected:
    /// The items of "get_gears", in the order of the reveal. False when they could not be stored.
    virtual bool analysisGachaInfo(const engine::Array& gears);
    virtual void playGachaAnimation(const engine::RefVector<GrimoireModel>& grimoires);
    /// One transaction: all the rows, or none of them.
    virtual bool insertGrimoireListToLocalDB(const std::vector<std::pair<GrimoireModel*, float>>& rows);
    virtual void recvGachaInfo(int code, TransferDataModel* reply);
    /// Each grimoire as the owned table holds it, unless some of them is not there.
    void selectGrimoiresToLocalDB(engine::RefVector<GrimoireModel>& grimoires);
    void setMainWindowEnable(bool enabled) { mainWindow_(enabled); }

private:
    void showCrystalShortage();
    void payForDraw();
    /// Where a dialog goes that stands over the detail screen, or else over the main layer or the host.
    void placeOverScreen(engine::Node* dialog);
    void removeDialog();
    engine::Node* host() const { return host_; }

    bool busy_ = false;
    bool giftBoxFlag_ = false;
    engine::Ref<SendDrawGachaModel> pending_;
    /// The map scene owns what the host is in, so a reference here would keep the scene and this logic alive.
    engine::Weak<engine::Node> host_;
    engine::Weak<MonsterDetailLayer> detail_;
    engine::Weak<ZQCommonLayer> mainLayer_;
    engine::Callback<void(bool)> mainWindow_;
    /// Retained until it has been called or the next draw begins.
    engine::Callback<> finished_;
};
