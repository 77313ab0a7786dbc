#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/battle/flow/BattleState.h"
#include "game/battle/flow/manager/CuttingClock.h"
#include "game/tutorial/battle/TutorialBattleState.h"

class BattleChild;
class BattleHeader;
class BattleModel;
class BattleTimeBar;
class BlockManager;
class BlocksShooter;
class BlockTouchSensor;
class ScreenInterferenceLayer;
class SelectBlockUI4;
class TestSwordBase;
struct BattleDrop;
struct BlockData;
struct DropMonsterData;
struct UnitData;

/// The drops of one battle, in the order of the kills.
struct BattleResultData {
    std::vector<DropMonsterData> grimoires;
    std::vector<DropMonsterData> swords;
};

/// The controller of one battle. It builds the board, the party and the waves on the battle scene, steps them in
/// sub-steps through the `BattleState`s, writes the save, and asks the scene for overlays through its `SystemFlags`.
/// It lives exactly as long as the scene. The bodies are in manager/, one file to each heading below.
///
///     if (battle().entered(BattleState::PuzzleReplay)) beginAttack();
class BattleManager : public engine::Object {
public:
    /// What slow motion multiplies the blocks' velocities and the board's gravity by.
    static constexpr float kSlowVelocityFactor = 0.0005f;
    static constexpr float kSlowGravityFactor = 0.00005f;
    /// The value of `storyDelay` while no story is due.
    static constexpr float kNoStoryDelay = -1;
    static constexpr int kBlackCoverTag = 10000;

    /// Null outside a battle.
    static inline BattleManager* m_pInstance = nullptr;
    static BattleManager* GetInstance() { return m_pInstance; }

    BattleManager();
    ~BattleManager() override;

    // Life and sub-step

    void Initialize(engine::Layer* layer);
    void Finalize();
    /// The folders in which the battle's pictures, fonts and effects are found by their bare names.
    static void addSearchPaths();
    void LoadResource();
    void DeleteResource() { keptTextures_.clear(); }
    /// One sub-step.
    void Update(float dt);
    void Draw3D();
    /// In seconds.
    double getSubStepTime() const { return subStepTime_; }

    BattleState getState() const { return state_; }
    BattleState getPreviousState() const { return previousState_; }
    bool is(BattleState state) const { return state_ == state; }
    /// True from the change until the state's handler first runs, which is once for everything that a sub-step updates.
    bool entered(BattleState state) const { return is(state) && previousState_ != state; }

    SystemFlags& flags() { return flags_; }
    const SystemFlags& flags() const { return flags_; }
    bool isPortrait() const { return flags_.has(SystemFlag::Portrait); }
    /// For an overlay, under which no sub-step runs: lays the battle out at once, unless it has that orientation. An
    /// overlay is laid out as it enters too, and a sub-step then would move the enemies' phase on under their cut-in.
    void turnTo(SystemFlag orientation);
    void SystemFlagUpdate();
    void ClearGameSystemFlag() { flags_.clearRequests(); }
    /// Asks for the pause menu, unless an overlay is up or the header's button is disabled.
    void SetMenu();
    /// Has the scene replace the battle by `scene` as soon as it runs again.
    void leaveFor(engine::Scene* scene);
    engine::Ref<engine::Scene> takePendingScene() { return std::move(pendingScene_); }

    /// The battle scene.
    engine::Layer* getBattleLayer() const { return battleLayer_; }
    /// The parent of the party, its effects and the time bar.
    engine::Layer* getUILayer() const { return uiLayer_; }
    /// The ground's camera follows this layer, so shaking it shakes the field.
    engine::Layer* getGroundLayer() const { return groundLayer_; }
    engine::Layer* getFooterLayer() const { return footerLayer_; }
    /// The hidden arrow that would start a turn.
    engine::Menu* getAttackArrow() const { return attackArrow_; }
    BattleHeader* getHeader() const { return header_; }
    BattleTimeBar* getTimeBar() const { return timeBar_; }
    SelectBlockUI4* getSelectBlockUI() const { return queue_; }
    BlocksShooter* getShooter() const { return shooter_.get(); }
    /// One blade, for touch 0.
    const std::vector<std::unique_ptr<BlockTouchSensor>>& getTouchSensors() const { return sensors_; }
    /// A plain blade for a party without one.
    TestSwordBase* getSword() const { return sword_.get(); }
    BattleModel* GetBattleModelPtr() const { return model_; }

    /// A picture of the battle as it stands, for an overlay's backdrop.
    engine::RenderTexture* CreateScreenShot();
    /// A black sprite over the whole window, with `kBlackCoverTag`.
    static engine::Sprite* CreateBlackBG();

    /// What the reply to a loss or a give-up has unlocked, for the home scene to announce.
    struct Achievement {
        int typeId = 0;
        int dungeonId = 0;
    } achievement;
    /// The party takes no damage.
    bool partyDamageOff = false;
    bool enemyDamageOff = false;
    /// How many groups have broken since the shot; each breaks a note higher.
    int breakSoundCount = 0;
    /// The stage-start banner clears this when it closes.
    bool bannerShowing = false;

    // The turn

    /// `BattleStep` of the running battle, as a button's callback.
    static void StartAction();
    /// Whether the party, the enemies, the HUD and the lessons are all ready for one.
    bool canStartTurn() const;
    /// Starts a turn if it can, and otherwise does nothing.
    void BattleStep();
    void ShootBlocks();
    /// The records of this turn's blocks. They stay until the next shot.
    const std::vector<BlockData>& getShotBlocks() const { return shotBlocks_; }
    bool isCriticalShot() const { return criticalShot_; }
    /// A critical or a scripted shot: it counts as no turn, earns no skill points, and the enemies do not answer it.
    bool isFreeShot() const { return freeShot_; }

    CuttingClock& clock() { return clock_; }
    const CuttingClock& clock() const { return clock_; }
    bool isSlowMotion() const { return slowMotion_; }
    void SetEndTimeRate(float rate) { clock_.setRate(rate); }
    /// The blade has touched a block, so this stroke is the turn's last.
    void Touch_Block() { clock_.makeStrokeLast(); }
    /// The first blade, in points.
    engine::Point GetSensorPos() const;
    void UndoTouchPos();

    /// 0 to 3, by the critical gauge.
    static int CalcCriticalEventLevel();
    void SetCriticalEvent(int level);
    int getCriticalLevel() const { return criticalLevel_; }

    /// Over the blocks that are cut and wait to break.
    int GetBreakBlockCount() const;
    bool IsBreakBlockAbility(unsigned ability) const;
    bool IsBreakBlockShape(int shape) const;

    // The stage

    void CreateStage(BattleModel* model);
    void DestroyStage();
    /// Puts the next wave's enemies on the field, and takes the current wave away.
    void StartBattle();
    void EndBattle();
    /// The running wave is the entry `GetTotalBattleCount() - getWavesStarted()` of the model's list.
    int getWavesStarted() const { return wavesStarted_; }
    int getWavesLeft() const { return static_cast<int>(waves_.size()); }
    int GetTotalBattleCount() const;
    /// True while the boss is the only wave left.
    bool IsNextBattleBoss() const { return waves_.size() == 1; }

    /// Books a kill with its drops, and saves.
    void SetBattleResultData(const UnitData* unit);
    /// Shows the new totals once the drop has reached the header.
    void PerformAfterDropAnimationAction(const UnitData* unit);
    const BattleResultData& getResultData() const { return result_; }

    // The save

    void WriteSaveData();
    /// The same for a battle whose next wave has not begun yet.
    void WriteNextSaveData();

    // Lessons

    TutorialBattleState tutorialState;
    /// Seconds until the story's overlay opens.
    float storyDelay = kNoStoryDelay;
    /// A developer tool has replaced the story, and the scene is to adopt it.
    bool storyHandlerChanged = false;

    /// Starts the story's delay if the story belongs to the current wave.
    void PlayTutorial();
    void EndTutorial();
    bool IsTutorialShotWithName(const std::string& name) const { return tutorialState.shotName == name; }
    bool IsStoryIdCmp(const std::string& id) const;
    /// What closing the story's overlay sets in motion, for a story that has a lesson shot.
    void beginLessonShot();
    /// False for a pattern with shapes that the player has not been taught yet.
    bool CheckNoTutorialPattern(const std::string& file);
    void ResetDebugScriptPrams();

    // The HUD

    /// Lays it out for the window.
    void SetPosOfUI();
    /// Slides the queue and the footer out, and everything back in.
    void MovePosOfUI();
    void ResetPosOfUI();
    void setBBGVisibleAndOpacity(bool visible, int opacity);
    void onFinshBBGFade();

    // Headlines and the replay camera

    /// Shows the layout at the top right, after those that are waiting.
    void AddHeadlineEffect(const std::string& file);

    // Developer tools

    void DebugEventData(engine::Node* sender);
    void DebugParticle(engine::Node* sender);
    /// The event screen's choice of a shoot file and its picture. The battle keeps to its own.
    void DebugEventShot(const std::string&, const std::string&) {}
    void DebugRandomSetting(int shape, float rotationAcceleration, int ability);
    int DebugGetCurrentTurn() const { return currentTurn_; }
    int DebugGetCurrentBossTurn() const { return currentBossTurn_; }
    /// Goes on to the next wave at once; false while an enemy of the current one lives.
    bool DebugStepBattle();
    bool DebugIsStageClear() const { return waves_.empty(); }
    // The hub's old timing and test-party switches, which the battle no longer has.
    void MeasureFuncTime() {}
    void CalcStartClock() {}
    void UpdateCriticalEvent() {}
    void CreateTestPlayers() {}

private:
    // Life and sub-step
    void createLayers();
    void followCriticalGauge();
    void reachSavePoints();
    void updateOrientationLock();
    void updateRainbow();

    // The turn
    void BattleStateUpdate();
    void Wait();
    void Shoot();
    void Puzzle();
    void PuzzleReplay();
    void PuzzleEffect();
    void BattlePlayer();
    void BattleEnemy();
    void Walk();
    void PlayerSkill();
    void beginStroke();
    void endStroke();
    void endSlowMotion();
    void finishWave();
    void arriveAtWave();
    void applyQueueStatuses();

    // The shot
    struct ShotPattern;
    ShotPattern choosePattern(const std::vector<BlockData*>& selected) const;
    std::string drawCriticalPattern(const std::string& suffix) const;
    void CreateOrientationNCPatterns();
    void updateInterference();

    // The stage
    void createParty();
    void UpdateBattle();
    bool areEnemiesDefeated() const;
    void showSpoils();

    // The save
    void writeSave(int wavesBehind);
    void LoadSaveData();
    void LoadDropMonsterData(const std::vector<BattleDrop>& drops);
    void LoadDropSwordData(const std::vector<BattleDrop>& drops);

    // Lessons
    void updateStoryDelay();
    void runLessonsOnWait();
    void fillQueueForLesson();
    void CheckEndTutorialShot();

    // The HUD
    void createHud();
    void createFooter();
    void placeAttackBonus();
    void slideFooterOutForSkill();
    void slideHeaderOut();
    void slideHeaderIn();
    engine::Point elementIconCorner() const;
    void updateLayerDepths();
    void updateBackdrop();

    // Headlines and the replay camera
    void updateHeadlines();
    void createHeadlineEffect(const std::string& file);
    void RemoveHeadlineEffect(engine::Node* node);
    void updateHeadlineEffectPosition();
    void SetCameraEffect();
    void CameraEffectUpdate();
    void MoveCamera(engine::Point target, float zoom, float scaleTime, float moveTime);
    void ResetCameraEffect();

    BattleState state_ = BattleState::None;
    BattleState previousState_ = BattleState::None;
    SystemFlags flags_;
    double subStepTime_ = 0;
    bool orientationFixed_ = false;
    engine::Ref<engine::Scene> pendingScene_;
    engine::Ref<engine::Scene> stageStartScene_;
    engine::RefVector<engine::Texture> keptTextures_;

    engine::Layer* battleLayer_ = nullptr;
    engine::Layer* groundLayer_ = nullptr;
    engine::Layer* uiLayer_ = nullptr;
    engine::Layer* footerLayer_ = nullptr;
    engine::Menu* attackArrow_ = nullptr;
    engine::Sprite* footerPortrait_ = nullptr;
    engine::Sprite* footerLandscape_ = nullptr;
    engine::Sprite* backdrop_ = nullptr;
    engine::Sprite* elementIcon_ = nullptr;
    engine::LabelBMFont* attackBonus_ = nullptr;
    engine::Sprite* attackBonusBackdrop_ = nullptr;
    BattleHeader* header_ = nullptr;
    BattleTimeBar* timeBar_ = nullptr;
    SelectBlockUI4* queue_ = nullptr;
    ScreenInterferenceLayer* interference_ = nullptr;

    std::unique_ptr<BlockManager> board_;
    std::vector<std::unique_ptr<BlockTouchSensor>> sensors_;
    std::vector<BlockData> shotBlocks_;
    std::unique_ptr<BlocksShooter> shooter_;
    /// File names by orientation suffix and level.
    std::map<std::string, std::map<int, std::vector<std::string>>> criticalPatterns_;
    CuttingClock clock_;
    bool slowMotion_ = false;
    engine::AudioEngine::EffectId strokeSound_ = 0;
    /// Sub-steps walked, or waited after the replay.
    int stepCounter_ = 0;
    int criticalLevel_ = 0;
    bool criticalShot_ = false;
    bool freeShot_ = false;
    bool rainbowPending_ = false;
    double rainbowTime_ = 0;
    int currentTurn_ = 0;
    int currentBossTurn_ = 0;

    engine::Ref<BattleModel> model_;
    /// Those still to fight, the current one first.
    std::deque<std::unique_ptr<BattleChild>> waves_;
    int wavesStarted_ = 0;
    std::unique_ptr<TestSwordBase> sword_;
    BattleResultData result_;
    int totalExperience_ = 0;
    int totalMana_ = 0;

    /// How far the lesson on critical shots has come.
    struct CriticalLesson {
        bool gaugePreset = false;
        bool levelReached = false;
        bool storyStarted = false;
    } criticalLesson_;

    std::deque<std::string> waitingHeadlines_;
    engine::RefVector<engine::Node> shownHeadlines_;
    /// In sub-steps.
    int headlineCooldown_ = 0;
    bool allCut_ = false;
    /// How many blocks waited to break when the camera last moved.
    size_t watchedBlocks_ = 0;
};

/// The running battle, for code that only exists during one.
inline BattleManager& battle() {
    return *BattleManager::m_pInstance;
}
