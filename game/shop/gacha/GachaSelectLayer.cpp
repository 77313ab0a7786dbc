/*
 * Fetches the gacha offer and turns it into a scrolling list that follows the window's shape.
 * Entering the scene registers two observers and sends the request; the reply then settles the
 * pictures, fills the sorted banner and cell lists, and builds a new content node from them. Every
 * filter change goes through tabSelectEvent, which forces a fresh layout and scrolls to the top.
 * Draws, dialogs and covering screens are left to the logic object, which is asked before the back
 * key may close the tab.
 */
#include "game/shop/gacha/GachaSelectLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/SendRecvManager.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/gacha/GachaCells.h"
#include "game/shop/gacha/GachaScrollContent.h"
#include "game/shop/gacha/GachaSystemLogic.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/LayerUtill.h"

using namespace engine;
using GAISupport::GAIWrapper;

namespace {

constexpr int kBackgroundZ = -1, kScrollZ = 100;
/// Room for the header above and the tab menu below, in portrait; in landscape only the header's.
constexpr float kPortraitMargin = 200, kPortraitBottom = 110, kLandscapeMargin = 45;

constexpr const char* kSheets[] = {"stateless/Gacha/GachaFrame.plist", "stateless/Gacha/GachaRarityIcons.plist",
                                   "stateless/Gacha/GachaGrimoireFrame.plist"};

/// Inserts before the first item whose priority is above the new one's, or at or above it.
template <class Item>
void insertByPriority(RefVector<Item>& items, Item* item, bool beforeEqual) {
    // The list must already be ascending. Adding priority 10 to 10, 20 puts it in front of the old
    // 10 with beforeEqual and between the two without; when no item matches, it goes to the end.
    const auto at = std::ranges::find_if(items, [&](const Ref<Item>& other) {
        return beforeEqual ? other->getPriority() >= item->getPriority() : other->getPriority() > item->getPriority();
    });
    items.insert(at, item);
}

}  // namespace

bool GachaSelectLayer::init() {
    for (const char* sheet : kSheets) spriteFrameCache().addSpriteFramesWithFile(sheet);
    logic_ = GachaSystemLogic::create();
    logic_->setMainWindowEnableCallback(bind(this, &GachaSelectLayer::setLayerEnabled));
    logic_->setMainLayer(this);
    if (!ZQCommonLayer::init()) return false;
    GAIWrapper::sendView("Gacha");
    // Any of these parts may be null, hence the check before hiding.
    for (Node* part : {static_cast<Node*>(backMenu), static_cast<Node*>(titleFrame), static_cast<Node*>(headline)}) {
        if (part) part->setVisible(false);
    }
    return true;
}

void GachaSelectLayer::initialize() {
    setHeadline("HlSummon.png");
    portraitBackground_ = Sprite::create("stateless/Gacha/GrimoireBG_PL.jpg");
    landscapeBackground_ = Sprite::create("stateless/Gacha/GrimoireBG_LS.jpg");
    for (Sprite* background : {portraitBackground_, landscapeBackground_}) {
        if (!background) continue;
        addChild(background, kBackgroundZ);
        // The hidden one is decoded beside the frames too, so that a turn of the window finds it ready.
        Renderer::shared().preload(*background->getTexture());
    }
    // The full window is only a starting size; layOut sets the real view size and position.
    scrollView_ = ScrollView::create(winSize());
    scrollView_->setDirection(ScrollDirection::Vertical);
    addChild(scrollView_, kScrollZ);
}

void GachaSelectLayer::onEnter() {
    ZQCommonLayer::onEnter();
    // A repeated onEnter without an onExit between stops here, so the observers are not registered
    // twice and no second request goes out. onExit resets the flag, and the next entry asks for
    // the offer again.
    if (std::exchange(entered_, true)) return;
    notifications().addObserver(TabMenuLayer::kCloseGacha, bind(this, &GachaSelectLayer::onCloseGachaSelect));
    // The logic posts this when a draw is answered with PeriodEnded, so an outdated offer is
    // fetched anew.
    notifications().addObserver(GachaSystemLogic::kRefreshGachaLayout,
                                bind(this, &GachaSelectLayer::sendGachaViewList));
    sendGachaViewList();
}

void GachaSelectLayer::onExit() {
    notifications().removeObserver(this, TabMenuLayer::kCloseGacha);
    notifications().removeObserver(this, GachaSystemLogic::kRefreshGachaLayout);
    entered_ = false;
    logic_->deleteErrorDialog();
    ZQCommonLayer::onExit();
}

void GachaSelectLayer::setLayerEnabled(bool enabled) {
    LayerUtill::setEnableChildLayers(this, enabled);
}

void GachaSelectLayer::tabSelectEvent(GachaType tab) {
    filter_ = tab == GachaType::Grimoires ? GachaType::Grimoires : GachaType::Swords;
    // Clearing the remembered size gets layOut past its same-window check, since the filter
    // changes the content's height while the window stays the same.
    laidOutSize_ = {};
    layOut();
    if (content_) {
        // Shows the top of the list: a view of 800 and a content of 1200 give an offset of -400.
        // Before the first reply there is no content, and only filter_ is kept for
        // createScrollContent to apply.
        scrollView_->setContentOffset({(scrollView_->getViewSize().width - content_->getContentSize().width) / 2,
                                       scrollView_->getViewSize().height - content_->getContentSize().height});
    }
}

void GachaSelectLayer::onFilterEvent(GachaType tab) {
    tabSelectEvent(tab);
}

// ---- Closing

void GachaSelectLayer::keyBackClicked() {
    // The reveal, the shop and the detail screen take the key themselves.
    if (logic_->isSubLayerShowing()) return;
    close();
}

// Until the first list has arrived, an error dialog on the parent takes the back key in place of
// the tab, and this call closes nothing else. listLoaded_ stays true during later refreshes, so
// the dialog is not looked for then.
void GachaSelectLayer::close() {
    Node* parent = getParent();
    if (!listLoaded_ && parent) {
        if (auto* error = dynamic_cast<DialogLayer*>(parent->getChildByTag(SendRecvManager::kErrorDialogTag))) {
            return error->onBackKeyClicked();
        }
    }
    setEnableMapScene(true);
    closeScreen();
}

void GachaSelectLayer::onCloseGachaSelect() {
    // Holds a reference so that this layer outlives the calls below, which may take it off the
    // scene.
    const Ref<GachaSelectLayer> self = this;
    if (logic_->isSubLayerShowing()) logic_->closeSubLayer();
    // Calls close directly, as keyBackClicked would do nothing if a covering screen were still
    // there.
    close();
}

void GachaSelectLayer::applicationDidBecomeActive() {
    ZQCommonLayer::applicationDidBecomeActive();
    if (isRunning()) initPosition();
}

// ---- The offer

void GachaSelectLayer::sendGachaViewList() {
    Node* parent = getParent();
    // The request is hosted by the parent, so a detached tab asks for nothing.
    if (!parent) return;
    const SendRecvManager::ResultCallback answered = bind(this, &GachaSelectLayer::recvGachaViewList);
    SendRecvManager::request(parent, "gacha/get_gacha_info/", {}, answered.retained());
}

// The order matters: the pictures come first because a banner without one is dropped, and both
// lists must be filled before the content node copies them. Any failure is treated like the back
// key, so it does not close the tab under a covering screen.
void GachaSelectLayer::recvGachaViewList(int code, TransferDataModel* reply) {
    if (code != ResultCode::Success) return keyBackClicked();
    cleanCachesAndReadCaches(reply);
    createBanners(reply);
    createCells(reply);
    createScrollContent();
    listLoaded_ = true;
}

void GachaSelectLayer::cleanCachesAndReadCaches(TransferDataModel* reply) {
    std::vector<std::string> named;
    const auto note = [&](const Value& name) {
        const std::string file = plainPictureName(name.asString());
        if (!file.empty()) named.push_back(file);
    };
    for (const Value& banner : reply->getValue("banners").asArray()) note(banner["banner_img"]);
    for (const Value& list : reply->getValue("lists").asArray()) {
        note(list["title_img"]);
        note(list["view_img"]);
        for (const Value& button : list["menu_list"].asArray()) note(button["btn_img"]);
    }
    for (const std::string& kept : ImageStore::getGachaLayoutImages()) {
        if (std::ranges::find(named, kept) == named.end()) ImageStore::deleteGachaLayoutImage(kept);
    }
    for (const std::string& file : named) textureCache().addImage(ImageStore::getGachaLayoutImage(file));
}

void GachaSelectLayer::createBanners(TransferDataModel* reply) {
    banners_.clear();
    for (const Value& entry : reply->getValue("banners").asArray()) {
        if (GachaBaseBanner* banner = GachaBannerFactory::CreateBanner(&entry.asDictionary())) {
            // Equal priorities end up in reverse order of the reply.
            insertByPriority(banners_, banner, true);
        }
    }
}

void GachaSelectLayer::createCells(TransferDataModel* reply) {
    cells_.clear();
    for (const Value& entry : reply->getValue("lists").asArray()) {
        if (GachaBaseCell* cell = GachaCellFactory::CreateCell(entry.asDictionary(), logic_)) {
            // Equal priorities keep the order of the reply.
            insertByPriority(cells_, cell, false);
        }
    }
}

// A refresh replaces the whole content node, yet passing the current filter_ on keeps the chosen
// tab. tabSelectEvent also does the first layout and sets the offset.
void GachaSelectLayer::createScrollContent() {
    if (content_) content_->removeFromParent();
    content_ = GachaScrollContent::create(banners_, cells_);
    content_->setFilterCallback(bind(this, &GachaSelectLayer::onFilterEvent));
    scrollView_->setContainer(content_);
    tabSelectEvent(filter_);
}

void GachaSelectLayer::layOut() {
    const bool landscape = isWindowLandscape();
    const Size window = winSize();
    if (portraitBackground_) {
        portraitBackground_->setVisible(!landscape);
        portraitBackground_->setPosition(winCenter());
    }
    if (landscapeBackground_) {
        landscapeBackground_->setVisible(landscape);
        landscapeBackground_->setPosition(winCenter());
    }
    if (!scrollView_) return;

    // How far the view is from the top of the content, to keep it there when the window changes.
    const float fromTop = content_ ? content_->getContentSize().height + scrollView_->getContentOffset().y -
                                         scrollView_->getViewSize().height
                                   : 0;
    if (content_) {
        content_->setFilter(filter_);
        landscape ? content_->setLandscapeLayout(window.width) : content_->setPortraitLayout(window.width);
    }
    // In portrait a window 1136 high gives a view of 936, raised by 110, which leaves 90 free
    // above it.
    const Size view{window.width, window.height - (landscape ? kLandscapeMargin : kPortraitMargin)};
    scrollView_->setViewSize(view);
    scrollView_->setPosition({0, landscape ? 0 : kPortraitBottom});
    // At an unchanged window size the offset is left alone, so a repeated layout does not disturb
    // the scrolling.
    if (!content_ || laidOutSize_ == window) return;
    laidOutSize_ = window;
    const float height = content_->getContentSize().height;
    const float lowest = std::min(0.f, view.height - height);
    // Continuing with 100 from the top: a new view of 500 over the same 1200 gives 500 - 1200 +
    // 100 = -600, within the limits -700 and 0.
    const float y = std::clamp(view.height - height + fromTop, lowest, 0.f);
    scrollView_->setContentOffset({(view.width - content_->getContentSize().width) / 2, y});
}
