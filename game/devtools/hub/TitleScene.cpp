/*
 * Builds a scrolling two-column grid of developer buttons between two top items and a strip of
 * device facts, and carries out what each button asks for. Init creates the nodes without final
 * positions; layOut then places them, and serves both orientations. Buttons that open a screen
 * push it or replace the running scene, while the others act on the user defaults, the account
 * file, the local database or the image store. Longer jobs put up the loading layer and report
 * back through bound callbacks, which take it down and show a message box or the failure dialog.
 */
#include "game/devtools/hub/TitleScene.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "game/app/bridge/NWWrapper.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/app/social/GAIWrapper.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/files/ImageStore.h"
#include "game/data/legacy/ResetLocalDB.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/TransferDataModel.h"
#include "game/devtools/checks/BattleResultBMFontCheck.h"
#include "game/devtools/checks/MonsterDetailCheck.h"
#include "game/devtools/checks/ScriptCheck.h"
#include "game/devtools/database/LocalDBWatchScene.h"
#include "game/devtools/database/LocalDatabase.h"
#include "game/devtools/downloads/DownloadDebugScene.h"
#include "game/devtools/launcher/TestBattleTitle.h"
#include "game/devtools/layouts/AnimationPlayerScene.h"
#include "game/devtools/sound/BgmPlayer.h"
#include "game/devtools/viewers/ButtonLabelChecker.h"
#include "game/devtools/viewers/DialogChecker.h"
#include "game/devtools/viewers/ErrorDialogCheck.h"
#include "game/devtools/viewers/TipsChecker.h"
#include "game/home/title/AccountFile.h"
#include "game/home/title/StoredLogin.h"
#include "game/home/title/TitleScene2.h"
#include "game/ui/dialogs/DialogLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr char kButtonFont[] = "Thonburi";
constexpr float kTopItemSize = 65;
constexpr float kButtonSize = 35;
constexpr char kInfoFont[] = "Arial";
constexpr float kInfoSize = 32;
constexpr float kStorageSize = 20;
// Height kept free of the scroll view. The view is centred, so half lies above it for the two top
// items and half below it for the device facts.
constexpr float kTopMargin = 200;
// A button sits in the middle of its row, which is why layOut starts 50 below the content's top
// edge; the two numbers have to change together.
constexpr float kRowHeight = 100;
constexpr float kColumnMargin = 10;
constexpr int kDialogZ = 9999;
constexpr Size kDialogSize{600, 400};

// The master tables of the export, in its order.
constexpr const char* kExportedTables[] = {
    "mst_evolutions",      "mst_grimoires",       "mst_group_skills", "mst_skills",          "mst_types",
    "mst_dungeons",        "mst_dungeons_layers", "mst_arms",         "mst_arms_evolutions", "mst_materials",
    "mst_materials_spots", "mst_patterns",        "mst_version"};

// The time down to the second is part of the name, so exports made in different seconds go to
// different files.
constexpr char kExportFileFormat[] = "localdb_export_%Y%m%d%H%M%S.csv";

std::string networkText(int status) {
    switch (status) {
        case OSNwWrapper::NWWrapper::NotConnected: return "つながってへんでー";
        case OSNwWrapper::NWWrapper::Mobile: return "3Gやでー";
        case OSNwWrapper::NWWrapper::WiFi: return "wifiやでー";
        default: return "その他ネットワークやでー";
    }
}

// Each unit is a whole-number division of the one before, so fractions are dropped until the last
// step: 1610612736 bytes give 1572864 KB, 1536 MB and 1.500000 GB.
std::string storageText(int64_t bytes) {
    // Dividing before the cast keeps the number within a 32-bit long for anything under 2 TB.
    const long kibibytes = static_cast<long>(bytes / 1024);
    const long mebibytes = kibibytes / 1024;
    char text[160];
    std::snprintf(text, sizeof text, "空き容量：[%lld]B, [%ld]KB, [%ld]MB, [%f]GB", static_cast<long long>(bytes),
                  kibibytes, mebibytes, static_cast<double>(static_cast<float>(mebibytes) * (1.0f / 1024)));
    return text;
}

std::string userIdText(int userId) {
    return "UserId:" + std::to_string(userId);
}

/// The renderer's own name, or empty before there is a context.
std::string rendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A std::string must not be built from a null pointer, so null becomes an empty string here.
    return name ? name : "";
}

/// Shrinks a node that would reach into the next column.
void fitWidth(Node* node, float width) {
    const float natural = node->getContentSize().width;
    // Scale 1 in the other case undoes an earlier shrink once the column is wide enough again. A
    // text 400 wide in a column of 310 gets 0.775; one 200 wide gets 1.
    node->setScale(natural > width ? width / natural : 1);
}

// Rounds up, so a last odd button still has a row: 19 buttons need 10 rows, 18 need 9.
int rowsFor(std::size_t buttons) {
    return static_cast<int>((buttons + 1) / 2);
}

}  // namespace

// Each call builds a new hub and reports another "Title" view, so coming back through here also
// reads the user id and the free space again.
Scene* TitleScene::scene() {
    Scene* scene = Scene::createWith(create());
    GAISupport::GAIWrapper::sendView("Title");
    return scene;
}

bool TitleScene::init() {
    if (!CCAndroidLayer::init()) return false;
    const Size window = winSize();

    scrollView_ = ScrollView::create({window.width, window.height - kTopMargin});
    scrollView_->setDirection(ScrollDirection::Vertical);
    // layOut gives the window's centre as the position, so the view is anchored at its own centre
    // and must not ignore that anchor.
    scrollView_->setAnchorPoint(anchor::Center);
    scrollView_->setIgnoreAnchorPointForPosition(false);
    addChild(scrollView_, 0, kScrollViewTag);

    battleItem_ = MenuItemLabel::create("BATTLE", kButtonFont, kTopItemSize, bind(this, &TitleScene::moveToBattle));
    addChild(Menu::create(battleItem_));
    titleItem_ = MenuItemLabel::create("タイトル", kButtonFont, kTopItemSize, bind(this, &TitleScene::moveToTitle));
    addChild(Menu::create(titleItem_));

    // The empty position is a placeholder, here and for the labels below; layOut sets the real
    // one.
    userIdLabel_ = add(LabelTTF::create(userIdText(getUserId()), kInfoFont, kInfoSize), {});

    struct Button {
        const char* text;
        Action action;
    };
    // The order of the entries is the order on screen: left, right, then the next row down. A new
    // entry needs nothing more, since the content height follows from the number of buttons.
    const Button buttons[] = {
        {"ユーザー情報\nクリア", &TitleScene::clearUserId},
        {"ローカルDB作成\n(暗号化)", &TitleScene::confirmVersion},
        {"ローカルDBを覗く", &TitleScene::moveToLocalDBWatch},
        {"ローカルDB\nエクスポート", &TitleScene::exportLocalDB},
        {"ファイル\nダウンロード情報表示", &TitleScene::download},
        {"スクリプト機能", &TitleScene::openScriptDialog},
        {"全モンスター詳細\n（激重注意）", &TitleScene::openMonsterDetail},
        {"エラーダイアログ", &TitleScene::moveErrorDaialog},
        {"Dialogチェック", &TitleScene::moveDialogCheck},
        {"DailyClear", &TitleScene::totalDailyClear},
        {"Clear Review Writed", &TitleScene::clearLatestReviewWrited},
        {"Clear Review Reminded", &TitleScene::clearLatestReviewReminded},
        {"Clear Review Canceled", &TitleScene::clearLatestReviewCanceled},
        {"Clear\nGachaLayout caches", &TitleScene::clearGachaLayoutCaches},
        {"Tips表示", &TitleScene::moveTipsCheck},
        {"ButtonCheck", &TitleScene::moveButtonLabelCheck},
        {"BattleResult\nBMFont", &TitleScene::moveBattleResultBMFontCheck},
        {"ccbi再生", &TitleScene::moveToAnimationPlayer},
        {"BGM再生", &TitleScene::moveBgmPlay},
    };
    for (const Button& button : buttons) CreateDebugButtonOnScrollView(button.text, button.action);
    const float contentHeight = static_cast<float>(rowsFor(buttons_.size())) * kRowHeight;
    scrollView_->setContentSize({window.width, contentHeight});
    // The content is measured from its bottom edge, so a negative offset is needed to show its top
    // first. With 1000 of content and a window 960 high, the view is 760 high and the offset -240.
    scrollView_->setContentOffset({0, -(contentHeight - (window.height - kTopMargin))});

    // Made empty and filled by updateNetworkStatus, so that the wording comes from one place.
    networkLabel_ = add(LabelTTF::create("", kInfoFont, kInfoSize), {});
    updateNetworkStatus();
    // Measured once for this hub; layOut renews the network text but not this one.
    storageLabel_ =
        add(LabelTTF::create(storageText(DeviceInfoUtility::getDeviceFreeSpace()), kInfoFont, kStorageSize), {});
    // An empty name makes no label, so rendererLabel_ stays null and has to be tested before use.
    if (const std::string renderer = rendererName(); !renderer.empty())
        rendererLabel_ = add(LabelTTF::create(renderer, kInfoFont, kInfoSize), {});
    // Counts the processors that are configured, which can be more than those online at the
    // moment.
    processorLabel_ = add(
        LabelTTF::create("プロセッサ数:" + std::to_string(sysconf(_SC_NPROCESSORS_CONF)), kInfoFont, kInfoSize), {});

    // Has to come last: layOut uses the top items, the scroll view and all labels but the
    // renderer's without testing them for null.
    isWindowLandscape() ? setLandscapeLayout() : setPortraitLayout();
    return true;
}

// Gives each button a menu of its own at the content's origin, so the item's position inside it is
// also its position in the content. layOut finds the item again as the menu's first child.
void TitleScene::CreateDebugButtonOnScrollView(const std::string& text, Action selector) {
    MenuItemLabel* item = MenuItemLabel::create(text, kButtonFont, kButtonSize, bind(this, selector));
    Menu* menu = Menu::create(item);
    menu->setPosition({});
    buttons_.push_back(menu);
    scrollView_->addChild(menu);
}

void TitleScene::updateNetworkStatus() {
    networkLabel_->setString(networkText(OSNwWrapper::NWWrapper::getNetworkStatus()));
}

// Works everything out from the present window size, so it can run again at any time. Only the
// scroll offset is carried over from the layout before.
void TitleScene::layOut() {
    const Size window = winSize();
    // With their menus at the origin, the items can be placed in window coordinates.
    titleItem_->getParent()->setPosition({});
    titleItem_->setPosition({window.width / 4, window.height - 50});
    battleItem_->getParent()->setPosition({});
    battleItem_->setPosition({window.width * 3 / 4, window.height - 50});
    updateNetworkStatus();

    // The facts are placed relative to this point and stay in the free strip below the scroll
    // view. In a window 640 wide, storage is at (320, 15), processors at (160, 40), renderer at
    // (480, 40), network at (160, 70) and user id at (480, 70).
    const Point storage{window.width / 2, 15};
    storageLabel_->setPosition(storage);
    processorLabel_->setPosition(storage + Point(-window.width / 4, 25));
    if (rendererLabel_) {
        rendererLabel_->setPosition(storage + Point(window.width / 4, 25));
        fitWidth(rendererLabel_, window.width / 2 - kColumnMargin);
    }
    networkLabel_->setPosition(processorLabel_->getPosition() + Point(0, 30));
    userIdLabel_->setPosition(networkLabel_->getPosition() + Point(window.width / 2, 0));

    // The same top row stays in view when the view's height changes.
    const float oldHeight = scrollView_->getViewSize().height;
    const float contentHeight = static_cast<float>(rowsFor(buttons_.size())) * kRowHeight;
    // The old height must be read before this call, which overwrites it.
    scrollView_->setViewSize({window.width, window.height - kTopMargin});
    scrollView_->setContentSize({window.width, contentHeight});
    scrollView_->setPosition(window.center());
    const Point offset = scrollView_->getContentOffset();
    // The offset moves by the change in height. When the view goes from 760 to 440 high over 1000
    // of content, -240 becomes -560, which again shows the top. On the call from init the heights
    // are equal and nothing moves.
    scrollView_->setContentOffset({offset.x, offset.y + (scrollView_->getViewSize().height - oldHeight)});

    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Button 3 falls in column 1, row 1; in a window 640 wide with 1000 of content that is x
        // 480, y 850.
        const std::size_t column = i % 2, row = i / 2;
        const float x = column == 0 ? window.width / 4 : window.width * 3 / 4;
        const float y = contentHeight - 50 - kRowHeight * static_cast<float>(row);
        Node* item = buttons_[i]->getChildren().front();
        item->setPosition({x, y});
        fitWidth(item, window.width / 2 - kColumnMargin);
    }
}

// Reads the file at each call and keeps no copy.
int TitleScene::getUserId() {
    const std::optional<Account> account = AccountFile::read();
    return account ? account->userId : 0;
}

std::string TitleScene::getTableDataCSV(const std::string& table) {
    std::string text;
    // A table name cannot be a bound parameter in SQL, so it is quoted into the statement text.
    for (const SqlValues& row : LocalDatabase::read("select * from " + LocalDatabase::quoted(table))) {
        if (!text.empty()) text += '\n';
        for (std::size_t column = 0; column < row.size(); ++column) {
            // The comma depends on the column's number and not on the text so far, so an empty
            // first value still gets its separator.
            if (column > 0) text += ',';
            text += row[column];
        }
    }
    return text;
}

// Each table gets a heading such as "<<< mst_skills >>>", a blank line and its rows, with a blank
// line before the next heading. A table without rows still gets its heading. The whole text is
// built in memory and written in one call.
bool TitleScene::writeLocalDBExport(const std::string& path) {
    std::string text;
    for (const char* table : kExportedTables) {
        if (!text.empty()) text += "\n\n";
        text += std::string("<<< ") + table + " >>>\n\n" + getTableDataCSV(table);
    }
    return fileUtils().write(path, text);
}

void TitleScene::showFailure(const std::string& text) {
    DialogLayer* dialog =
        DialogLayer::createOneButtonDialog(kDialogSize, text, bind(this, &TitleScene::failConnectonDialog_Tapped));
    // Comes before the dialog is added, so the dialog is not among the children that are switched
    // off.
    LayerUtill::setEnableChildLayers(this, false);
    addChild(dialog, kDialogZ, kDialogTag);
}

void TitleScene::moveToBattle() {
    director().replaceScene(TestBattleTitle::sceneOrHub());
}

void TitleScene::moveToTitle() {
    director().pushScene(TitleScene2::scene());
}

// Empties the account file and resets the login values in the user defaults, then flushes once for
// all of them. The label is set to 0 directly, without reading the file again.
void TitleScene::clearUserId() {
    AccountFile::clear();
    for (const char* key : {"fb_user_id", "fbkey", "gplus_user_id", "gpluskey"}) userDefaults().set(key, "");
    userDefaults().set("sns", 0);
    userDefaults().set(StoredLogin::kHasStartedKey, false);
    userIdLabel_->setString(userIdText(0));
    userDefaults().flush();
}

// Both callbacks hide the loading layer, so whichever one runs ends the wait.
void TitleScene::confirmVersion() {
    LoadingLayer::showLoadingLayer();
    ResetLocalDB::create()->setTarget(bind(this, &TitleScene::endResetLocalDB),
                                      bind(this, &TitleScene::errorResetLocalDB));
}

void TitleScene::endResetLocalDB() {
    showMessageBox("作成成功！", "owari");
    LoadingLayer::hideLoadingLayer();
}

void TitleScene::errorResetLocalDB() {
    showFailure(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
    LoadingLayer::hideLoadingLayer();
}

// Undoes showFailure: the dialog is found by its tag and removed, then the other layers are
// switched on again.
void TitleScene::failConnectonDialog_Tapped() {
    removeChildByTag(kDialogTag);
    LayerUtill::setEnableChildLayers(this, true);
}

void TitleScene::downloadConfirmVersion() {
    LoadingLayer::showLoadingLayer();
    // The stored download state is changed before the version check is sent, so it is already in
    // place when the reply arrives.
    DownloadModel::setFileVersion(-1);
    DownloadModel* model = DownloadModel::getInstance();
    model->setIsTutorialDownloaded(false);
    model->setTutorialFlg(1);
    DownloadDebugScene::sendVersionCheck(bind(this, &TitleScene::downloadStart),
                                         bind(this, &TitleScene::failConnectonForConfirmVersion));
}

void TitleScene::downloadStart(TransferDataModel* reply) {
    // A refusal carries no revisions to download.
    if (!reply->succeeded()) return failConnectonForConfirmVersion();
    LoadingLayer::hideLoadingLayer();
    // DownloadLayer is handed only a callback, so the revisions have to be in the shared model
    // before it is created.
    DownloadModel::getInstance()->init(reply->getValue("revisions").asDictionary());
    addChild(DownloadLayer::create(bind(this, &TitleScene::downloadfinish)), 0, kDownloadTag);
}

void TitleScene::downloadfinish() {
    removeChildByTag(kDownloadTag);
    showMessageBox("終わったよ", "たいとーる");
}

// Serves a failed connection and also a refused reply, for which downloadStart calls it directly.
void TitleScene::failConnectonForConfirmVersion() {
    showMessageBox("error!", "error!");
    LoadingLayer::hideLoadingLayer();
    showFailure(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

void TitleScene::moveToLocalDBWatch() {
    // Without a viewer scene the hub simply stays.
    if (Scene* viewer = LocalDBWatchScene::scene()) director().replaceScene(viewer);
}

void TitleScene::exportLocalDB() {
    LoadingLayer::showLoadingLayer();
    const std::string path = fileUtils().getCachePath() + StringUtil::formatDate(Clock::time(), kExportFileFormat);
    // The result is kept so that the loading layer goes down in either case before the outcome is
    // shown.
    const bool written = writeLocalDBExport(path);
    LoadingLayer::hideLoadingLayer();
    if (written) {
        showMessageBox("output: " + path, "チャーハン");
    } else {
        showFailure("output failed: " + path);
    }
}

// Stores zero instead of removing the key, as the three review resets below do, and flushes at
// once.
void TitleScene::totalDailyClear() {
    userDefaults().set("DailyGacha_TotalDays", 0);
    userDefaults().flush();
}

void TitleScene::clearLatestReviewWrited() {
    userDefaults().set("latestReviewWrited", 0);
    userDefaults().flush();
}

void TitleScene::clearLatestReviewReminded() {
    userDefaults().set("latestReviewReminded", 0);
    userDefaults().flush();
}

void TitleScene::clearLatestReviewCanceled() {
    userDefaults().set("latestReviewCanceled", 0);
    userDefaults().flush();
}

void TitleScene::clearGachaLayoutCaches() {
    for (const std::string& file : ImageStore::getGachaLayoutImages()) ImageStore::deleteGachaLayoutImage(file);
}

// Pushed, so the hub stays underneath with its scroll position and returns when the screen is
// popped.
void TitleScene::download() {
    director().pushScene(DownloadDebugScene::scene());
}

void TitleScene::openScriptDialog() {
    director().pushScene(ScriptCheck::scene());
}

void TitleScene::openMonsterDetail() {
    director().pushScene(MonsterDetailCheck::scene());
}

void TitleScene::moveBattleResultBMFontCheck() {
    director().pushScene(BattleResultBMFontCheck::scene());
}

void TitleScene::moveErrorDaialog() {
    director().pushScene(ErrorDialogCheck::scene());
}

void TitleScene::moveDialogCheck() {
    director().pushScene(DialogChecker::scene());
}

void TitleScene::moveTipsCheck() {
    director().pushScene(TipsChecker::scene());
}

void TitleScene::moveButtonLabelCheck() {
    director().pushScene(ButtonLabelChecker::scene());
}

void TitleScene::moveToAnimationPlayer() {
    // Replaces the hub instead of covering it, so coming back takes a newly built one.
    director().replaceScene(AnimationPlayerScene::scene());
}

void TitleScene::moveBgmPlay() {
    director().pushScene(BgmPlayer::scene());
}
