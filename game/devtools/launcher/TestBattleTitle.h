#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class BattleModel;
class BlockOrderModel;
class LoadingManager;
class SwordModel;

/// The test-battle launcher of the developer hub: nine test stages, whose party, waves and block order come from files
/// of the package rather than from the server, the tutorial battle, and a few block settings. A test battle returns
/// to a new launcher when it ends.
class TestBattleTitle : public CCAndroidLayer {
public:
    enum MenuTag { kBackToTitle = 0, kFirstStage = 1, kLastStage = 9, kTutorialStage = 10 };
    static constexpr int kTutorialFieldId = 26;

    /// Null, after a message box, when the local database has no block patterns to shoot.
    static TestBattleTitle* create() { return engine::make<TestBattleTitle>(); }
    /// A scene holding a new launcher, or the hub when there can be none.
    static engine::Scene* sceneOrHub();
    bool init() override;

    void setPortraitLayout() override { SetPos(); }
    void setLandscapeLayout() override { SetPos(); }

    /// Whether the local database has a table of that name.
    static bool existTable(const std::string& name);
    /// Puts the account's id and password into the player state; false when the account file cannot be asked.
    static bool getSystemInfoFromLocalDB();
    /// The field a stage is fought on.
    static int fieldIdOf(int stage);

    /// The battle of test stage `stage`, or null when its file is missing or is not a party and a list of waves.
    static BattleModel* CreateDummyStageData(int stage);
    static BlockOrderModel* CreateDummyBlockOrder();
    /// The owned sword with serial number 1, or null.
    static SwordModel* CreateDummySwordModel();

    bool isBusy() const { return busy_; }

private:
    void SelectStageFunction(engine::MenuItem* sender);
    void replaceBattleScene();
    void TapKind();
    void TapDirec();
    void TapUIPattern();
    void MoveToBlockSettings();
    void SetPos();
    void playMusic();
    void addSettingLabels();

    engine::LabelTTF* status_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::MenuItemLabel* kindItem_ = nullptr;
    engine::MenuItemLabel* directionItem_ = nullptr;
    engine::MenuItemLabel* patternItem_ = nullptr;
    engine::MenuItemLabel* blockSettingsItem_ = nullptr;
    /// One to a stage, indexed by their tags.
    std::vector<engine::Menu*> stageMenus_;
    int stage_ = 0;
    bool busy_ = false;
    engine::Ref<BattleModel> model_;
    engine::Ref<LoadingManager> loader_;
};
