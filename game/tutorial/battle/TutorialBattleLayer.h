#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/battle/flow/overlays/TestBaseBattleLayer.h"
#include "game/tutorial/battle/LessonLayoutNodes.h"

class DialogLayer;
class ScriptPlayer;
class StoryHandler;
class TutorialBattleLayerDelegator;

/// The overlay of a lesson story over the frozen battle. It plays the story's script over a picture of the battle and
/// answers the script's calls:
///
///     "CCBI, POINTER_SHOOT, Modal"   shows that lesson layout, and with Modal waits until it closes
///     "CCBI, END"                    takes the layout away
///     "Push AddLayer, Hold"          gives the battle the hold lesson's control layer
///     "Push RefleshBGSS"             takes a new picture of the battle
///     "Push RepeatDialog"            asks whether to practise the first lessons again
///
/// When the script ends it pops itself and tells its delegator.
class TutorialBattleLayer : public TestBaseBattleLayer, public LessonLayoutOwner {
public:
    /// A lesson layout by its key, with its portrait and its landscape file.
    struct CCBIFileSet {
        const char* key;
        const char* portrait;
        const char* landscape;
    };
    static constexpr int kNoLayout = -1;

    /// Holds one overlay; its story and delegator are set before it runs.
    static engine::Scene* scene(StoryHandler* story, TutorialBattleLayerDelegator* delegator);
    static TutorialBattleLayer* create() { return engine::make<TutorialBattleLayer>(); }
    TutorialBattleLayer();
    ~TutorialBattleLayer() override;
    bool init() override;

    void SetStoryHandler(StoryHandler* story);
    void setDelegator(TutorialBattleLayerDelegator* delegator) { delegator_ = delegator; }

    void onEnter() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void keyBackClicked() override;

    static int getCcbiFileSetID(const std::string& key);
    /// Shows the current lesson layout anew, as the window now stands.
    void resetLayout();
    void CloseCcbi() override;

    void onCallback(const std::string& text);
    void onScriptEnd();
    void RepeatResult(int button);

private:
    void setupCcbiFileSet() {}
    /// False when there is no layout to show, or its file cannot be read.
    bool showLayout();
    void removeLayout();
    void resume();
    void finishFirstTutorial();

    engine::Ref<StoryHandler> story_;
    ScriptPlayer* player_ = nullptr;
    std::unique_ptr<engine::LoaderLibrary> loaders_;
    int layoutIndex_ = kNoLayout;
    engine::Node* layout_ = nullptr;
    bool modal_ = false;
    bool repeat_ = false;
    bool typeRelease_ = false;
    DialogLayer* repeatDialog_ = nullptr;
    bool dialogOpen_ = false;
    bool ended_ = false;
    TutorialBattleLayerDelegator* delegator_ = nullptr;
};
