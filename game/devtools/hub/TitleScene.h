#pragma once

#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"

class TransferDataModel;

/// The developer hub: labelled buttons that open the developer screens or act on the device's stored state, above a
/// few facts about the device. The shipped start-up never opens it; developer screens return to it by replacing the
/// running scene with `TitleScene::scene()`.
class TitleScene : public CCAndroidLayer {
public:
    static constexpr int kScrollViewTag = 102;
    static constexpr int kDialogTag = 100;
    static constexpr int kDownloadTag = 12345;

    static engine::Scene* scene();
    static TitleScene* create() { return engine::make<TitleScene>(); }
    bool init() override;

    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    /// The user id of the account file, or 0.
    static int getUserId();
    /// The rows of a table of the local database as comma-separated text, without a header, quoting or a final line
    /// break; empty when there is no database.
    static std::string getTableDataCSV(const std::string& table);
    /// Writes every master table into one file; false when the file cannot be written.
    static bool writeLocalDBExport(const std::string& path);

    /// Fetches the tutorial's files again through the download screen, as a device that has none. No button leads
    /// here.
    void downloadConfirmVersion();

private:
    using Action = void (TitleScene::*)();

    void CreateDebugButtonOnScrollView(const std::string& text, Action selector);
    void updateNetworkStatus();
    void layOut();
    void showFailure(const std::string& text);

    void moveToBattle();
    void moveToTitle();
    void clearUserId();
    void confirmVersion();
    void endResetLocalDB();
    void errorResetLocalDB();
    void failConnectonDialog_Tapped();
    void downloadStart(TransferDataModel* reply);
    void downloadfinish();
    void failConnectonForConfirmVersion();
    void moveToLocalDBWatch();
    void exportLocalDB();
    void download();
    void totalDailyClear();
    void clearLatestReviewWrited();
    void clearLatestReviewReminded();
    void clearLatestReviewCanceled();
    void clearGachaLayoutCaches();
    void openScriptDialog();
    void openMonsterDetail();
    void moveErrorDaialog();
    void moveBattleResultBMFontCheck();
    void moveDialogCheck();
    void moveTipsCheck();
    void moveButtonLabelCheck();
    void moveToAnimationPlayer();
    void moveBgmPlay();

    engine::MenuItem* battleItem_ = nullptr;
    engine::MenuItem* titleItem_ = nullptr;
    engine::LabelTTF* userIdLabel_ = nullptr;
    engine::LabelTTF* networkLabel_ = nullptr;
    engine::LabelTTF* storageLabel_ = nullptr;
    /// Null when the engine names no renderer.
    engine::LabelTTF* rendererLabel_ = nullptr;
    engine::LabelTTF* processorLabel_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    /// The menus of the buttons, in the order they were made.
    std::vector<engine::Menu*> buttons_;
};
