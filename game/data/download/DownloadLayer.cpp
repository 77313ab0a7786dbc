/*
 * Shows the foreground download and decides when the screen is over. `init` builds the nodes and
 * sets the downloader going in a later scheduled call; from then on three callbacks drive the
 * screen. Progress moves the gauge, a failure opens a dialog whose button starts the downloader
 * again, and success leads to the caller's callback. A bulk download also has to wait for the
 * prologue: `halfDone_` marks whichever of the two ends first, and the second one closes the
 * matter.
 */
#include "game/data/download/DownloadLayer.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/app/bridge/NWWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/app/social/GAIWrapper.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/Downloader.h"
#include "game/data/download/practice/DownloadSlashLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/player/ScriptPlayerSettings.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

/// What differs between the two orientations.
struct DownloadLayer::Placement {
    // A fraction of the picture's size: the point of the street that lies on the middle of the
    // window.
    Point streetAnchor;
    float streetScale;
    // Room below the board. With 50, the board is positioned at a height of 200 / 2 + 50 = 150.
    float boardMargin;
};

namespace {

// Street and shade share a depth, so the shade covers the street because it is added later. The
// animation's depth counts among the board's children, the others among those of the screen.
enum Depth { kStreetDepth, kPastimeDepth, kBoardDepth, kAnimationDepth = 50, kDialogDepth = 99999 };

constexpr Size kBoardSize{400, 200};
constexpr Size kSkipSize{150, 62};
constexpr int kDialogTag = 100;
/// After the prologue and the cutting game, which would otherwise lose their touches to this screen.
constexpr int kTouchPriority = 1;
// Ahead of the screen's own priority, since `onTouchBegan` claims whatever touch reaches it.
constexpr int kSkipPriority = -256;
constexpr float kSkipDelay = 0.1f;
constexpr int kFirstReportedFailure = 4;

}  // namespace

DownloadLayer* DownloadLayer::create(Callback<> finished) {
    return make<DownloadLayer>(std::move(finished));
}

Scene* DownloadLayer::scene(Callback<> finished) {
    Scene* scene = Scene::create();
    scene->addChild(create(std::move(finished)));
    return scene;
}

bool DownloadLayer::init(Callback<> finished) {
    if (!CCAndroidLayer::init()) return false;
    finished_ = finished.retained();
    const int type = DownloadModel::getInstance()->getDownloadType();
    // A restore plays the prologue too, but does not wait for its end: the screen finishes as soon
    // as the files are there.
    waitsForScript_ = type == DownloadType::Bulk;
    setLayer();
    addPastime(type);
    enableTouch(kTouchPriority);
    initPosition();
    GAISupport::GAIWrapper::sendView(waitsForScript_ ? "Download/tutorialDownload" : "Download/DiffDownload");

    downloader_ =
        Downloader::create(bind(this, &DownloadLayer::successDownload), bind(this, &DownloadLayer::failDownload),
                           bind(this, &DownloadLayer::progressDownload));
    // A download with nothing to fetch finishes at once, which must not happen before the caller has this screen.
    scheduleOnce(bind(this, [this] { downloader_->initializeLocalData(); }));
    return true;
}

void DownloadLayer::setLayer() {
    street_ = Sprite::create("Scenario/Demo_Shared/Assets/BG/BG_Street.jpg");
    addChild(street_, kStreetDepth);
    shade_ = LayerColor::create({0, 0, 0, 128});
    shade_->setVisible(false);
    addChild(shade_, kStreetDepth);

    board_ = Scale9Sprite::create("stateless/Downloading/BackGround.png", Rect(10, 10, 29, 40));
    board_->setContentSize(kBoardSize);
    addChild(board_, kBoardDepth);
    addGauge();

    CCBManager::getInstance()->addLoader("nowloading", CCBILayerLoader<CCBILayer>::loader());
    // Without a readable layout `animation_` stays null, which `progressDownload` has to allow
    // for.
    if (CCBILayer* animation = CCBManager::getInstance()->readFile("view/DownLoading/DownLoading.ccbi")) {
        animation->getCCBAnimationManager()->runAnimationsForSequenceNamed("LOOP");
        animation->setVisible(false);
        animation_ = board_->add(animation, {kBoardSize.width / 2 - 20, kBoardSize.height - 50}, kAnimationDepth);
    }

    MenuItem* skip = CCMenuItemSpriteWithTapSE::create("stateless/Button/skip.png", kSkipSize,
                                                       bind(this, &DownloadLayer::onSkipTapped));
    skip->setAnchorPoint({1, 1});
    skipMenu_ = Menu::create(skip);
    // Skipping makes sense only once the files are in place, so the menu is hidden and disabled
    // until `successDownload` turns it on.
    skipMenu_->setVisible(false);
    skipMenu_->setEnabled(false);
    addChild(skipMenu_, kBoardDepth);
}

void DownloadLayer::addGauge() {
    gauge_ = board_->add(Sprite::create("stateless/Downloading/DownloadGauge.png"), {kBoardSize.width / 2, 50});
    gauge_->setVisible(false);

    // The midpoint at the left and a change rate of 1 across and 0 upwards make the bar grow from
    // left to right at its full height.
    bar_ = gauge_->add(ProgressTimer::create(Sprite::create("stateless/Downloading/DownloadBar.png")), {30, 19});
    bar_->setMidpoint({0, 0});
    bar_->setBarChangeRate({1, 0});
    bar_->setAnchorPoint({0, 0});

    percent_ = gauge_->add(NumberLabelBMFont::createLargeLabel("100％"), {gauge_->getContentSize().width, 10});
    percent_->setColor({153, 204, 255});
    // Anchored at its right edge, the text grows to the left when it gains a digit, and the
    // percent sign stays where it is.
    percent_->setAnchorPoint({1, 0});
}

void DownloadLayer::addPastime(int downloadType) {
    if (downloadType == DownloadType::Difference) return addChild(DownloadSlashLayer::create(), kPastimeDepth);

    ScriptPlayer* player = ScriptPlayer::create();
    player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &DownloadLayer::scriptEndCallBack));
    player->setImagePathDirectory(ScriptPlayerSettings::kSharedAssetDirectory);
    player->useScene("Scenario/Demo_Prologue/Demo_Prologue_PL.ccbi", "Scenario/Demo_Prologue/Demo_Prologue_LS.ccbi");
    player->playScript("Scenario/script/Demo_Prologue.plist");
    addChild(player, kPastimeDepth);
    // Only a weak reference: the screen's children own the player, and it may be gone by the time
    // a callback wants it. Hence the tests before each use.
    scriptPlayer_ = player;
}

void DownloadLayer::setPortraitLayout() {
    layOut({.streetAnchor = {0.565f, 0.503f}, .streetScale = 1.05f, .boardMargin = 50});
}

void DownloadLayer::setLandscapeLayout() {
    layOut({.streetAnchor = {0.501f, 0.517f}, .streetScale = 1.01f, .boardMargin = 20});
}

// Needs the nodes that `setLayer` makes, so no layout may be applied before that has run.
void DownloadLayer::layOut(const Placement& placement) {
    const Size window = winSize();
    street_->setAnchorPoint(placement.streetAnchor);
    street_->setScale(placement.streetScale);
    street_->setPosition(winCenter());
    shade_->setContentSize(window);
    board_->setPosition(window.width / 2, kBoardSize.height / 2 + placement.boardMargin);
    skipMenu_->setPosition(window.width, window.height);
}

void DownloadLayer::progressDownload() {
    // `setLayer` leaves these hidden; the first progress reveals them, and later calls change
    // nothing about it.
    shade_->setVisible(true);
    gauge_->setVisible(true);
    if (animation_) animation_->setVisible(true);

    const auto percent = static_cast<float>(100 * downloader_->getProgress());
    bar_->setPercentage(percent);
    percent_->setString(format("%.1f%%", percent));
}

// Reached when the download succeeds, when the prologue ends after it, and from the skip button.
// In a bulk download whose files arrive first, the first call only offers the button and the
// second one finishes. If the prologue has ended before, `halfDone_` is already set and the
// download's own call finishes at once.
void DownloadLayer::successDownload() {
    if (halfDone_ || !waitsForScript_) {
        // The member is emptied before the call, so that the screen no longer holds the callback's
        // target while it runs.
        std::exchange(finished_, nullptr)();
        if (scriptPlayer_) scriptPlayer_->removeFromParent();
        return;
    }
    halfDone_ = true;
    board_->setVisible(false);
    skipMenu_->setVisible(true);
    skipMenu_->setEnabled(true);
    skipMenu_->setTouchPriority(kSkipPriority);
}

// With the download still going, the player is only hidden, which leaves the street and the gauge
// in view; `successDownload` removes it later.
void DownloadLayer::scriptEndCallBack() {
    if (halfDone_) return successDownload();
    halfDone_ = true;
    if (scriptPlayer_) scriptPlayer_->setVisible(false);
}

void DownloadLayer::onSkipTapped() {
    // The button works only after `halfDone_` has been set, so this call takes the finishing
    // branch.
    scheduleOnce(bind(this, &DownloadLayer::successDownload), kSkipDelay);
}

void DownloadLayer::failDownload(const std::string& message) {
    showFailDialog(message);
    // The count runs for the life of the screen and is not reset by a retry: three failures show
    // just the dialog, the fourth and later ones are also reported from here.
    if (++failureCount_ < kFirstReportedFailure) return;

    const DownloadFileModel* file = downloader_->getCurrentDownloadFileModel();
    ErrorReportWrapper::create()->sendErrorToServer(
        format("DownloadLayer::retryDownload::%s", LocalizedString::getLocaleCode()),
        static_cast<int>(downloader_->getFailure()),
        "フォアグラウンドダウンロードに失敗！電波状況[%s] 理由[%s] ダウンロードしていたファイル[%s]",
        createStatusString(), message, file ? file->url : "");
}

void DownloadLayer::showFailDialog(const std::string& message) {
    addChild(DialogLayer::createOneButtonDialog(DialogLayer::kStandardSize, message,
                                                bind(this, &DownloadLayer::retryDownload)),
             kDialogDepth, kDialogTag);
}

void DownloadLayer::retryDownload() {
    // The old dialog has to go first. Starting can fail at once, for instance on a refused
    // revision, and the new dialog carries the same tag; removing afterwards would take that one
    // away and leave the player without a retry.
    removeChildByTag(kDialogTag);
    downloader_->startDownload();
}

const char* DownloadLayer::createStatusString() {
    using OSNwWrapper::NWWrapper;
    switch (NWWrapper::getNetworkStatus()) {
        case NWWrapper::NotConnected: return "接続されていません";
        case NWWrapper::Mobile: return "モバイルネットワーク";
        case NWWrapper::WiFi: return "wifiネットワーク";
        default: return "不明なネットワーク(WIMAX)";
    }
}

void DownloadLayer::updateUDID() {
    constexpr char kKey[] = "openUDID";
    // The identifier is asked for only while none is stored, so later calls send the same one
    // again.
    if (userDefaults().getString(kKey).empty()) userDefaults().set(kKey, OpenUDIDSupport::OpenUDIDWrapper::getUDID());
    sendUpdateUDID(userDefaults().getString(kKey));
}

void DownloadLayer::sendUpdateUDID(const std::string& udid) {
    // No callback is given: nothing on this side depends on the server's answer.
    NetworkManager::send("user/update_udid", {{"udid", udid}}, nullptr);
}
