/*
 * Runs the end of the tutorial as one chain: report completion, show the summary, draw, store,
 * reveal. The summary picture is a menu item that stays locked until the script calls or ends, and
 * its tap sends the draw. The reply fills drawn_, which is written to the local database, read
 * back and then shown by its first record. Every failure on the way leads to a repeat of the
 * request concerned, so the chain has no exit before the reveal. The reveal layer then puts the
 * detail view on the scene and removes itself.
 */
#include "game/tutorial/gacha/TutorialPremiumGachaScene.h"

#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/tutorial/ending/TutorialBookDetailLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

// The draw's failure dialog has to lie above the reveal at kRevealZ, 10001. The completion dialog
// can share 9999 with the script, because the script player is created only after completion has
// succeeded.
enum Depth { kSummaryZ = 0, kScriptZ = 9999, kCompletionFailureZ = 9999, kDrawFailureZ = 99999 };

constexpr char kSummaryPortrait[] = "Tutorial/SummaryPL.jpg";
constexpr char kSummaryLandscape[] = "Tutorial/SummaryLS.jpg";
constexpr char kSummaryScript[] = "Scenario/script/Demo_Tutorial_7.plist";

// Makes a new sprite at each call, since a node can have only one parent and the button needs
// separate pictures for its normal and selected states.
Sprite* summaryPicture() {
    return Sprite::create(getLocaleImagePath(isWindowLandscape() ? kSummaryLandscape : kSummaryPortrait));
}

}  // namespace

Scene* TutorialPremiumGachaScene::scene() {
    return Scene::createWith(create());
}

bool TutorialPremiumGachaScene::init() {
    if (!CCAndroidLayer::init()) return false;
    setKeypadEnabled(true);
    // The flag is kept as text, so it is converted before the comparison. From LastGachaLesson on,
    // the completion request is skipped and the summary comes at once.
    if (StringUtil::toInt(UserModel::getInstance()->getTutorial_flg()) < TutorialFlag::LastGachaLesson) {
        sendTutorialComplete();
    } else {
        createTutorialSummay();
    }
    return true;
}

// ---- The server hears that the lessons are over

void TutorialPremiumGachaScene::sendTutorialComplete() {
    // The first callback gets a reply, which may still carry an error header; the second runs when
    // no reply came. Both failures end in a dialog whose tap sends the request again.
    NetworkManager::send("tutorial/complete/", {}, bind(this, &TutorialPremiumGachaScene::successTutorialComplete),
                         bind(this, &TutorialPremiumGachaScene::failTutorialComplete));
}

void TutorialPremiumGachaScene::successTutorialComplete(TransferDataModel* reply) {
    // The flag on the device stays where it is: the draw, not this, ends the step for the title.
    if (reply->succeeded()) return createTutorialSummay();
    showModalError(reply->getHeader(), bind(this, &TutorialPremiumGachaScene::errorTutorialCompleteDialogTapped),
                   {.zOrder = kCompletionFailureZ});
}

void TutorialPremiumGachaScene::failTutorialComplete() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, &TutorialPremiumGachaScene::errorTutorialCompleteDialogTapped),
                     {.zOrder = kCompletionFailureZ});
}

void TutorialPremiumGachaScene::errorTutorialCompleteDialogTapped() {
    sendTutorialComplete();
}

// ---- The summary, which becomes the draw's button once it has been told

void TutorialPremiumGachaScene::createTutorialSummay() {
    // The item doubles as the mark that the summary exists, so a second call adds neither another
    // menu nor another player.
    if (summaryItem_) return;
    summary_ = summaryPicture();
    summaryItem_ = CCMenuItemSpriteWithTapSE::create(
        summary_, summaryPicture(), bind(this, &TutorialPremiumGachaScene::premiumGachaMenuItem_Tapped));
    // Item and menu are both locked here, and onScriptCall has to open both before a tap can get
    // through.
    summaryItem_->setEnabled(false);
    menu_ = Menu::create(summaryItem_);
    menu_->setEnabled(false);
    addChild(menu_, kSummaryZ);
    scriptPlayerCreate("Scenario/Demo_Shared/DemoScene_PL.ccbi", "Scenario/Demo_Shared/DemoScene_LS.ccbi",
                       kSummaryScript);
    // Comes last because layOut returns early until both menu_ and summaryItem_ are set; an
    // orientation change before that does nothing.
    layOut();
}

void TutorialPremiumGachaScene::scriptPlayerCreate(const std::string& portraitScene, const std::string& landscapeScene,
                                                   const std::string& script) {
    player_ = ScriptPlayer::create();
    player_->setAssetPathDirectory("Scenario/defs/");
    player_->setSceneFile(portraitScene, landscapeScene);
    player_->isRotatable(true);
    // The scene files must be set before this, and the scene built before the script plays in it.
    player_->buildScene(isWindowLandscape() ? DEVICE_ORIENTATION::Landscape : DEVICE_ORIENTATION::Portrait);
    player_->playScript(script);
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { onScriptCall(); }));
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { onScriptEnd(); }));
    addChild(player_, kScriptZ);
}

void TutorialPremiumGachaScene::layOut() {
    if (!menu_ || !summaryItem_) return;
    // With the menu at the origin, the item's position is in the scene's own coordinates.
    menu_->setPosition({});
    summaryItem_->setPosition(getSceneCenterPoint());
    // An orientation change needs the other picture, so both states get new sprites and summary_
    // follows the one now in use.
    summary_ = summaryPicture();
    if (auto* item = dynamic_cast<MenuItemSprite*>(summaryItem_)) {
        item->setNormalImage(summary_);
        item->setSelectedImage(summaryPicture());
    }
}

void TutorialPremiumGachaScene::onScriptCall() {
    menu_->setVisible(true);
    menu_->setEnabled(true);
    summaryItem_->setEnabled(true);
}

void TutorialPremiumGachaScene::onScriptEnd() {
    // The end opens the button too, so the player can go on even if the script never made a call.
    onScriptCall();
}

void TutorialPremiumGachaScene::premiumGachaMenuItem_Tapped() {
    // Locked before the request leaves, so a second tap meanwhile cannot start another draw.
    // Retries do not need the button: they call sendDrawTutorialGacha directly.
    summaryItem_->setEnabled(false);
    sendDrawTutorialGacha();
}

// ---- The draw

void TutorialPremiumGachaScene::sendDrawTutorialGacha() {
    // The tutorial's draw names no gacha: the server knows which one and what it costs.
    SendRecvManager::request(this, "gacha/draw_gacha/", {},
                             bind(this, &TutorialPremiumGachaScene::recvDrawTutorialGacha));
}

void TutorialPremiumGachaScene::recvDrawTutorialGacha(int code, TransferDataModel* reply) {
    // The player has closed the request's own error dialog; the draw is the only way on.
    if (code != ResultCode::Success) return sendDrawTutorialGacha();

    const Value& gears = reply->getValue("get_gears");
    drawn_.clear();
    if (gears.isArray()) {
        for (const Value& entry : gears.asArray()) {
            if (GrimoireModel* grimoire = GrimoireModel::createWidthData(entry.asDictionary()))
                drawn_.push_back(grimoire);
        }
    }
    UserModel::getInstance()->setViewGachaGrimoire(nullptr);
    // The order of the tests matters: when get_gears is no array, drawn_ is empty and asArray is
    // not reached. The sizes differ if an entry gave no model, for example 2 models from 3
    // entries, and then nothing is stored. Equal sizes also let the insert pair drawn_[at] with
    // entries[at].
    if (drawn_.empty() || std::ssize(drawn_) != std::ssize(gears.asArray())) {
        return showFailDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
    }
    if (!insertGrimoireListToLocalDB(gears.asArray())) {
        return showFailDialog(CCLocalizedString("MESSAGE_FAIL_CONECTION"));
    }
    if (!selectGrimoiresToLocalDB()) return showFailDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
    reveal();
}

bool TutorialPremiumGachaScene::insertGrimoireListToLocalDB(const Array& entries) {
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    return table && table->transaction([&] {
        for (size_t at = 0; at < entries.size(); ++at) {
            DtoHolderGrimoires* record = DtoHolderGrimoires::create();
            record->convDto(drawn_[at]);
            // The coefficient is read from the server's entry, not from the model, which is why
            // the raw array is passed along with drawn_.
            record->coefficient = entries[at]["coefficient"].asFloat();
            if (!table->insertNewHolderGrimoire(record)) return false;
        }
        return true;
    });
}

bool TutorialPremiumGachaScene::selectGrimoiresToLocalDB() {
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    if (!table) return false;
    // Rows are gathered apart, so drawn_ stays as it was if one is missing. The caller has made
    // sure that drawn_ is not empty, which front() below relies on.
    RefVector<GrimoireModel> stored;
    for (const GrimoireModel* grimoire : drawn_) {
        const auto rows = table->getHolderGrimoires(grimoire->getTargetId(), grimoire->getSeqNo());
        if (rows.empty()) return false;
        stored.push_back(rows.front()->convGrimoireModel());
    }
    drawn_ = std::move(stored);
    // The stored rows keep no helper flag, so only the record shown carries it: the first drawn is the helper now.
    drawn_.front()->setIsHelper(true);
    return true;
}

void TutorialPremiumGachaScene::reveal() {
    removeChildByTag(kRevealTag);
    auto* layer = TutorialPremiumGachaLayer::createWithGrimoireModel(
        bind(this, &TutorialPremiumGachaScene::showBookDetail), drawn_.front());
    if (!layer) return showFailDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
    UserModel* user = UserModel::getInstance();
    chocoBeforeDraw_ = user->getChoco();
    // Charged on the device only once the layer exists, so a reveal that cannot be built leaves
    // the amount alone. With 120 before the draw, 70 remain.
    user->setChoco(chocoBeforeDraw_ - kDrawPrice);
    // Must come before addChild: it switches off the layers already on the scene, and the reveal
    // added next stays touchable.
    LayerUtill::setEnableChildLayers(this, false);
    addChild(layer, kRevealZ, kRevealTag);
}

void TutorialPremiumGachaScene::showFailDialog(const std::string& text) {
    // Removing by tag first keeps at most one failure dialog on the scene.
    removeChildByTag(kFailureTag);
    showModalMessage(text, bind(this, &TutorialPremiumGachaScene::errorPremiumGachaDialogTapped),
                     {.zOrder = kDrawFailureZ, .tag = kFailureTag});
}

void TutorialPremiumGachaScene::errorPremiumGachaDialogTapped() {
    sendDrawTutorialGacha();
}

void TutorialPremiumGachaScene::showBookDetail(MonsterDetailLayer* detail) {
    // The reveal passes null when it could not open a detail view, and then nothing is enabled.
    if (detail) LayerUtill::setEnableChildLayers(detail, true);
}

void TutorialPremiumGachaScene::keyBackClicked() {
    // The key is swallowed while loading, then offered to the top dialog, and reaches the detail
    // view only if neither took it.
    if (LoadingLayer::isShowing() || DialogLayer::passBackKeyToTopDialog()) return;
    for (Node* child : getChildren()) {
        if (auto* detail = dynamic_cast<TutorialBookDetailLayer*>(child)) detail->keyBackClicked();
    }
}

// ---- The reveal

TutorialPremiumGachaLayer* TutorialPremiumGachaLayer::createWithGrimoireModel(Closed detailOpened,
                                                                              GrimoireModel* grimoire) {
    auto* layer = autoreleased(new TutorialPremiumGachaLayer());
    // On failure the caller gets null, which reveal answers with the failure dialog, and the
    // autoreleased layer is freed.
    return layer->initWithGrimoireModel(std::move(detailOpened), grimoire) ? layer : nullptr;
}

void TutorialPremiumGachaLayer::openDetail() {
    // Keeps the layer alive to the end of the method, as removeFromParent below may drop the last
    // other reference.
    const Ref<TutorialPremiumGachaLayer> self = this;
    CCAndroidLayer::setStopChocoFlag(false);
    // The scene has to be found before the layer is removed, since a detached layer has no
    // ancestors to search.
    auto* scene = findAncestor<TutorialPremiumGachaScene>();
    TutorialBookDetailLayer* detail = TutorialBookDetailLayer::create();
    if (scene && detail) {
        detail->showBookDetail(currentGrimoire(), true);
        scene->addChild(detail, getZOrder() + 1);
    }
    removeFromParent();
    setVisible(false);
    UserModel::getInstance()->setCanTimeout(true);
    getClosedCallback()(scene && detail ? detail : nullptr);
}
