#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class Downloader;
class NumberLabelBMFont;

/// The screen of the foreground download: a gauge, with the prologue or the cutting game to pass the time. The only
/// way on from a failure is its dialog's retry. The download starts when the screen comes on stage.
class DownloadLayer : public CCAndroidLayer {
public:
    /// `finished` is called once, when every file is in place and, for a bulk download, the prologue has ended or
    /// been skipped. Its target is kept alive until then; removing the screen is up to it.
    static DownloadLayer* create(engine::Callback<> finished);
    static engine::Scene* scene(engine::Callback<> finished);
    using CCAndroidLayer::init;
    bool init(engine::Callback<> finished);

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void keyBackClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// Tells the server the device's identifier.
    static void updateUDID();
    static void sendUpdateUDID(const std::string& udid);

private:
    struct Placement;

    void setLayer();
    void addGauge();
    void addPastime(int downloadType);
    void layOut(const Placement& placement);

    void progressDownload();
    void successDownload();
    void scriptEndCallBack();
    void onSkipTapped();
    void failDownload(const std::string& message);
    void showFailDialog(const std::string& message);
    void retryDownload();
    static const char* createStatusString();

    engine::Callback<> finished_;
    engine::Ref<Downloader> downloader_;
    int failureCount_ = 0;
    bool waitsForScript_ = false;
    /// One of the two, the download or the prologue, is over.
    bool halfDone_ = false;

    engine::Node* street_ = nullptr;
    engine::Node* shade_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* gauge_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    NumberLabelBMFont* percent_ = nullptr;
    engine::Node* animation_ = nullptr;
    engine::Menu* skipMenu_ = nullptr;
    engine::Weak<engine::Node> scriptPlayer_;
};
