/*
 * Holds two download screens. In DownloadDebugScene the three go methods differ only in what they
 * pass to start, which prepares the shared DownloadModel and sends a version check. A good reply
 * leads through downloadStart to a DownloadLayer and ends in downloadfinish with the time taken,
 * while a failure or refusal ends in initFail. DownloadTestScene drives a Downloader directly,
 * writes its count to a label and moves on when all files are there.
 */
#include "game/devtools/downloads/DownloadDebugScene.h"

#include "game/app/Settings.h"
#include "game/data/database/VersionCheck.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadLayer.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/Downloader.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/TransferDataModel.h"
#include "game/devtools/launcher/TestBattleTitle.h"

using namespace engine;

namespace {

constexpr float kFontSize = 60;
constexpr char kDefaultFont[] = "Arial";
constexpr char kProgressFont[] = "Helvetica-Bold";
constexpr float kProgressSize = 32;
constexpr float kBackY = 100;

// The file list that each kind of run reads from the package, when the package has one.
struct RunList {
    // The setter is a member pointer, so downloadStart can handle all kinds of run with the same
    // code.
    const char* file;
    void (DownloadModel::*set)(std::string);
};
// Indexed by kind_, so the entries must keep the order of Kind: tutorial, foreground, all files.
constexpr RunList kLists[] = {{"json/Tutorial.json", &DownloadModel::setTutorialJson},
                              {"json/foreDownload.json", &DownloadModel::setForeJson},
                              {"json/AllDownload.json", &DownloadModel::setIncludeJson}};

// Also indexed by kind_, in the same order. Each text must keep exactly one %f, which
// downloadfinish fills with the seconds as a double.
constexpr const char* kFinishedTexts[] = {"チュートリアルダウンロード完了！\n経過時間[%f]秒",
                                          "フォアグラウンドダウンロード完了！\n経過時間[%f]秒",
                                          "端末変更時ダウンロード完了！\n経過時間[%f]秒"};

}  // namespace

std::string DownloadDebugScene::revisionText() {
    char text[96];
    std::snprintf(text, sizeof text, "fore:[%.1f] \n back[%d]", static_cast<double>(DownloadModel::getFileVersion()),
                  DownloadInfo::create()->updatedRevision);
    return text;
}

bool DownloadDebugScene::init() {
    if (!CCAndroidLayer::init()) return false;
    label_ = add(LabelTTF::create(revisionText(), kDefaultFont, kFontSize), {}, 0, kLabelTag);
    MenuItemLabel* back =
        MenuItemLabel::create("back", kDefaultFont, kFontSize, bind(this, &DownloadDebugScene::onBackTapped));
    back->setTag(kBackTag);
    back_ = add(Menu::create(back), {}, 0, kBackTag);
    // layOut uses both label_ and back_, so it can run only after both exist.
    layOut();
    return true;
}

void DownloadDebugScene::layOut() {
    label_->setPosition(winCenter());
    // With the menu at the origin, the position of its item is also its position in the window.
    // The item can then be centred across the window at the fixed height kBackY.
    back_->setPosition({});
    back_->getChildren().front()->setPosition({winCenter().x, kBackY});
}

void DownloadDebugScene::onBackTapped(MenuItem* /*item*/) {
    director().popScene();
}

void DownloadDebugScene::goTutorialDownload() {
    start(1, false, -1, kTutorialSet);
}

void DownloadDebugScene::goForeDownload() {
    start(0, true, 1, kForegroundSet);
}

void DownloadDebugScene::goIncDownload() {
    start(0, false, -1, kAllFiles);
}

void DownloadDebugScene::start(int tutorialFlag, bool tutorialDownloaded, int fileVersion, Kind kind) {
    // The clock starts before the version check, so the reported time includes that request as
    // well as the files.
    start_ = Clock::now();
    DownloadModel* model = DownloadModel::getInstance();
    // These values go into the shared model before the request is sent, since the reply is handled
    // later, in downloadStart. They stay in the model after the run.
    model->setTutorialFlg(tutorialFlag);
    model->setIsTutorialDownloaded(tutorialDownloaded);
    DownloadModel::setFileVersion(fileVersion);
    kind_ = kind;
    downloadConfirmVersion();
}

void DownloadDebugScene::sendVersionCheck(NetworkManager::ReplyCallback reply, Callback<> failure) {
    const Dictionary check = VersionCheck::parameters();
    // The foreground revision is fixed at -1 whatever the model holds, while the background one is
    // read from the stored download info. Both are sent as text.
    const Dictionary revisions{{"foreground", std::to_string(-1)},
                               {"background", std::to_string(DownloadInfo::create()->updatedRevision)}};
    NetworkManager::send(
        VersionCheck::kRequestPath,
        {{"version", format("%f", settings::clientVersion)}, {"revisions", revisions}, {"versions", check["versions"]}},
        std::move(reply), std::move(failure));
}

void DownloadDebugScene::downloadConfirmVersion() {
    // The loading layer stays up until the reply: downloadStart hides it on success and initFail
    // on a failure or refusal, so every way out takes it down.
    LoadingLayer::showLoadingLayer();
    sendVersionCheck(bind(this, &DownloadDebugScene::downloadStart), bind(this, &DownloadDebugScene::initFail));
}

void DownloadDebugScene::downloadStart(TransferDataModel* reply) {
    // A refusal carries no revisions to download.
    if (!reply->succeeded()) return initFail();
    LoadingLayer::hideLoadingLayer();
    DownloadModel* model = DownloadModel::getInstance();
    // The model takes the revisions of the reply before the DownloadLayer is created.
    model->init(reply->getValue("revisions").asDictionary());
    const RunList& list = kLists[kind_];
    // The setter stored beside the file name receives the whole text of the list. When the package
    // lacks the file, the setter is not called.
    if (fileUtils().exists(list.file)) (model->*list.set)(OVFileUtils::readAllText(list.file));
    DownloadLayer* download = DownloadLayer::create(bind(this, &DownloadDebugScene::downloadfinish));
    // The tag is how downloadfinish finds the layer again to remove it.
    addChild(download, 0, kDownloadTag);
}

void DownloadDebugScene::downloadfinish() {
    removeChildByTag(kDownloadTag);
    // The end is taken before the text is made because getElapsed subtracts start_ from end_. Only
    // a finished run sets end_, so after a failure getElapsed does not describe that run.
    end_ = Clock::now();
    char text[128];
    std::snprintf(text, sizeof text, kFinishedTexts[kind_], getElapsed());
    showMessageBox(text, "ダウンロード完了");
    // The revisions may have changed with the download, so the label is filled again.
    label_->setString(revisionText());
}

void DownloadDebugScene::initFail() {
    removeChildByTag(kDownloadTag);
    showMessageBox("ダウンロードjson取得失敗", "ネットワークエラー");
    LoadingLayer::hideLoadingLayer();
}

void DownloadDebugScene::initfinish() {
    removeChildByTag(kDownloadTag);
    showMessageBox("ダウンロード完了。", "たいとーる");
    LoadingLayer::hideLoadingLayer();
}

// The download test

bool DownloadTestScene::init() {
    if (!Layer::init()) return false;
    // The label is made before the downloader because progressDownload writes to it.
    label_ = add(LabelTTF::create("0 / 0", kProgressFont, kProgressSize), winCenter());
    downloader_ = Downloader::create(bind(this, &DownloadTestScene::downloadAllSuccess),
                                     bind(this, &DownloadTestScene::failedDownload),
                                     bind(this, &DownloadTestScene::progressDownload));
    // The downloader is stored in downloader_ before this call, since progressDownload reads the
    // counts through that member.
    downloader_->initializeLocalData();
    return true;
}

const std::string& DownloadTestScene::getProgressText() const {
    return label_->getString();
}

void DownloadTestScene::progressDownload() {
    // Shows finished files over all files, such as "3 / 12".
    label_->setString(format("%d / %d", downloader_->getFinishedCount(), downloader_->getTotalCount()));
}

void DownloadTestScene::downloadAllSuccess() {
    director().replaceScene(TestBattleTitle::sceneOrHub());
}

void DownloadTestScene::failedDownload(const std::string& /*text*/) {
    // The count stays where the download stopped.
}
