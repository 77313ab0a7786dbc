#pragma once

#include "engine/Engine.h"
#include "game/data/network/NetworkManager.h"
#include "game/ui/screens/CCAndroidLayer.h"

class TransferDataModel;

/// Shows the asset revisions that the device holds. Its timed runs fetch a set of files through the download screen
/// and report how long that took; no button starts them.
class DownloadDebugScene : public CCAndroidLayer {
public:
    static constexpr int kLabelTag = 1;
    static constexpr int kBackTag = 2;
    static constexpr int kDownloadTag = 12345;
    enum Kind { kTutorialSet = 0, kForegroundSet = 1, kAllFiles = 2 };

    static engine::Scene* scene() { return engine::Scene::createWith(create()); }
    static DownloadDebugScene* create() { return engine::make<DownloadDebugScene>(); }
    bool init() override;

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    /// "fore:[-1.0] \n back[-1]"
    static std::string revisionText();
    /// Sends the version check that asks for every foreground file again: the foreground revision -1 beside the
    /// background revision and the master versions that the device holds.
    static void sendVersionCheck(NetworkManager::ReplyCallback reply, engine::Callback<> failure);

    void goTutorialDownload();
    void goForeDownload();
    void goIncDownload();

    int getRunKind() const { return kind_; }
    /// Seconds from the start of the last run to its end.
    double getElapsed() const { return end_ - start_; }

private:
    void onBackTapped(engine::MenuItem* item);
    void layOut();

    void start(int tutorialFlag, bool tutorialDownloaded, int fileVersion, Kind kind);
    void downloadConfirmVersion();
    void downloadStart(TransferDataModel* reply);
    void downloadfinish();
    void initFail();
    void initfinish();

    engine::LabelTTF* label_ = nullptr;
    engine::Menu* back_ = nullptr;
    int kind_ = kTutorialSet;
    /// From the engine's clock, in seconds.
    double start_ = 0;
    double end_ = 0;
};

/// Runs the foreground download with a count of its files, then opens the test-battle launcher. Nothing leads here.
class DownloadTestScene : public engine::Layer {
public:
    static engine::Scene* Scene() { return engine::Scene::createWith(create()); }
    static DownloadTestScene* create() { return engine::make<DownloadTestScene>(); }
    bool init() override;

    const std::string& getProgressText() const;

private:
    void progressDownload();
    void downloadAllSuccess();
    void failedDownload(const std::string& text);

    engine::Ref<class Downloader> downloader_;
    engine::LabelTTF* label_ = nullptr;
};
