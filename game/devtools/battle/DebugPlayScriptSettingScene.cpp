/*
 * Offers the battle-lesson stories in a dialog of one row, where each tap moves on to the next
 * file and shows its description beneath. The choice lives only in this scene until OK, which
 * builds the story, hands it to the battle manager and returns to the battle.
 */
#include "game/devtools/battle/DebugPlayScriptSettingScene.h"

#include <iterator>

#include "game/battle/flow/BattleManager.h"
#include "game/script/story/StoryHandler.h"

using namespace engine;

namespace {

constexpr char kStoryFolder[] = "Story/";
// This story's lesson starts from the battle itself, so it gets no countdown.
constexpr char kSelfStartingStory[] = "1015";
constexpr float kStoryDelay = 0.1f;
constexpr Color3 kDescriptionColour{255, 220, 120};

}  // namespace

// The row comes before the description, whose height is taken from the row's value label, and
// SetConditions() runs before any tap can ask for an entry.
bool DebugPlayScriptSettingScene::init() {
    if (!DebugSettingScene::init(nullptr)) return false;
    SetupDialog("Play Scripts", bind(this, &DebugPlayScriptSettingScene::DidTapOk));
    row_ = addLabelButton("", kNone, bind(this, &DebugPlayScriptSettingScene::DidTapCondition));
    description_ = LabelTTF::create(kNone, "arial", 20);
    description_->setColor(kDescriptionColour);
    // Anchored at its right edge, the text ends at x 230 and longer descriptions grow to the left.
    description_->setAnchorPoint({1, 0.5f});
    row_.first->getParent()->add(description_, {230, row_.second->getPosition().y - kRowPitch - 20});
    SetConditions();
    return true;
}

void DebugPlayScriptSettingScene::AddConditions(const std::string& file, const std::string& description) {
    conditions_.try_emplace(file, description);
}

// The map sorts by file name, and the capital N of "None" comes before the small c of the lesson
// files. So "None" is entry 0, which matches the initial index_ and chosen_.
void DebugPlayScriptSettingScene::SetConditions() {
    AddConditions(kNone, kNone);
    const std::pair<const char*, const char*> lessons[] = {
        {"condition01010.plist", "クリティカルチェイン(前)"},
        {"condition01015.plist", "クリティカルチェイン(後)"},
        {"condition02030.plist", "十字ブロック"},
        {"condition02035.plist", "カラーチェイン"},
        {"condition02052.plist", "ストレートスラッシュ"},
        {"condition02058.plist", "フリーブロック"},
        {"condition02062.plist", "レインボーブロック"},
        {"condition02075.plist", "一方通行ブロック"},
        {"condition03010.plist", "複数回斬りブロック"},
        {"condition03500.plist", "タイムブロックチュートリアル"},
    };
    // A lesson that this build does not ship is not offered.
    for (const auto& [file, description] : lessons) {
        if (fileUtils().exists(std::string(kStoryFolder) + file)) AddConditions(file, description);
    }
}

void DebugPlayScriptSettingScene::DidTapCondition() {
    // "None" is always in the map, so the divisor is never 0. With all ten lessons there are 11
    // entries: the first tap shows entry 1, and a tap on entry 10 returns to "None".
    index_ = (index_ + 1) % conditions_.size();
    const auto& [file, description] = *std::next(conditions_.begin(), static_cast<std::ptrdiff_t>(index_));
    row_.second->setString(file);
    description_->setString(description);
    chosen_ = file;
}

void DebugPlayScriptSettingScene::DidTapOk() {
    // With "None" chosen, OK leaves the battle's story state alone and only closes the dialog.
    if (chosen_ != kNone) {
        if (StoryHandler* story = StoryHandler::createFromFile(kStoryFolder + chosen_)) story_ = story;
        BattleManager& manager = battle();
        manager.tutorialState.SetStoryHandler(story_.get());
        if (!manager.IsStoryIdCmp(kSelfStartingStory)) manager.storyDelay = kStoryDelay;
        manager.ResetDebugScriptPrams();
        // Raised last, once the handler, the delay and the script parameters are in place.
        manager.storyHandlerChanged = true;
    }
    director().popScene();
}
