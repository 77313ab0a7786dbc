#pragma once

#include <string>

#include "game/home/shell/MapScene.h"

class FingerPointerSprite;
class ScriptPlayer;
class StoryHandler;
class TransferDataModel;
class TutorialTabMenuLayer;

/// The home scene while the player is still being taught. It hides or freezes all but the one control that the lesson
/// needs, points the finger at it, and plays the lesson's script over the map. The server's tutorial flag chooses the
/// first lessons (4 the party, 5 the powerup); later the pending stories that name this class choose them, by their
/// "TutorialType". With nothing left to teach it hands over to the home scene.
class TutorialMapScene : public MapScene {
public:
    static constexpr char kFarmIntroLesson[] = "FarmIntoro";
    static constexpr char kFarmUnlockLesson[] = "FarmUnloack";
    static constexpr char kSwordListLesson[] = "SwordList";
    static constexpr char kSupportFarmLesson[] = "SupportFarm";
    static constexpr char kEvolutionLesson[] = "Evolution";
    static constexpr char kArmsSelectionLesson[] = "ArmsSelection";
    static constexpr char kHostClass[] = "TutorialMapScene";

    static engine::Scene* scene(BattleResultModel* result);
    static TutorialMapScene* create(BattleResultModel* result) { return engine::make<TutorialMapScene>(result); }
    /// Whether a pending story names this scene as its host.
    static bool checkTutorialStory();
    TutorialMapScene();
    ~TutorialMapScene() override;
    bool init(BattleResultModel* result) override;

    void showNews() override;
    void battleResultProc() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    // ---- Choosing a lesson

    void setCurrentTutoiralStatus(int flag);
    void refleshTutorialStatus();
    void initStoryTutorial();
    StoryHandler* getTutorialStory() const;
    /// The story of the lesson that runs; null for the flag lessons.
    StoryHandler* getTutorialStoryData() const { return story_; }

    // ---- The steps that the tab menu and the lesson screens report

    void nextTutoiralPart(int step);
    void nextStoryTutoiralPart(int step);
    void nextTutorialGrimoirePowerup();
    void finishStoryTutorialPart();
    void SendStoryFinish();
    void SendStoryFinishToContinue();

    /// False when sword 101 is above its first level.
    static bool checkTutorialSwordStatus();
    /// Whether the player owns exactly the materials that take sword 101 to its second level.
    static bool readyTutorialPowerupSwordToMaterial();
    void gotoTutorialArmsSelectionScene();

    FingerPointerSprite* getFingerPointer() const { return finger_; }

private:
    void tutorialCheck();
    void scriptCheckAndPlay();
    void keepStory(StoryHandler* story);
    ScriptPlayer* setUpLessonPlayer(const std::string& script);
    void playStoryScript(bool reportAtEnd);
    void freezeMap();
    void addBackdrop();
    void leaveForHome();
    void RecvStoryFinish(int code, TransferDataModel* reply);
    void sendStoryStatus(bool continueAfterReply);
    void stopObserving(const char* name);

    // Fingers
    void removeFinger();
    void forgetFinger() { finger_ = nullptr; }
    void pointAtTab(engine::Node* tab, bool enable, engine::Point anchor);
    void pointAtItem(engine::Node* item, engine::Point anchor, engine::Point place);
    void setFingerPointToGrimoireMenu(bool enable);
    void setFingerPointToMyhomeMenu(bool enable);

    // The lessons
    void setTutoiralStatusEditParty();
    void pagingTappedEditParty();
    void nextTutoiralGrimoirePartyPart(int step);
    void setTutoiralStatusPowerup();
    void nextTutoiralGrimoirePowerupPart(int step);
    void nextTutorialStatusFarmOpen(int step);
    void nextTutorialSwordListPart(int step);
    void nextTutorialGrimoireEvolutionPart(int step);
    void nextTutorialArmsSelectionPart(int step);
    void startStoryLesson(const std::string& lesson);

    FingerPointerSprite* finger_ = nullptr;
    engine::Ref<ScriptPlayer> lessonPlayer_;
    int partyCounter_ = 0;
    int powerupCounter_ = 0;
    int evolutionCounter_ = 0;
    int swordListCounter_ = 0;
    int villageCounter_ = 0;
    bool continueAfterReply_ = true;
    engine::Sprite* backdrop_ = nullptr;
    engine::Ref<StoryHandler> story_;
    std::string storyId_;
    engine::Ref<BattleResultModel> result_;
    engine::Size windowSize_;
    engine::Point windowCenter_;
    bool newsDone_ = false;
    bool leaving_ = false;
    /// The story-status requests that have not been answered yet.
    int statusRequests_ = 0;
    TutorialTabMenuLayer* tutorialMenu_ = nullptr;
};
