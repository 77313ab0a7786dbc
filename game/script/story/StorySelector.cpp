/*
 * Finds the pending story that fits a screen and prepares a player for its script. The ids wait in
 * UserModel's list, which a successful server reply extends and StoryCheckAndRead searches from
 * the front. The handler it finds can go to readStoryScript, which sets up the scene and, if
 * asked, starts the script. Nothing here takes an id off the list, so searching an unchanged list
 * again finds the same story.
 */
#include "game/script/story/StorySelector.h"

#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/script/player/ScriptPlayer.h"

using namespace engine;

namespace {

bool isStory(const StoryHandler& story) {
    return story.getText("DictionaryType") == "STORY";
}

bool hasNumber(const StoryHandler& story, std::string_view key, int number) {
    // A missing entry matches no number, not even 0.
    const Value& entry = story.getCondition()[key];
    return entry.isString() && entry.asInt() == number;
}

}  // namespace

StoryHandler* StorySelector::StoryCheckAndRead(const std::string& className, int dungeonId, int layerId) {
    for (const std::string& entry : UserModel::getInstance()->getPendingStoryIds()) {
        const int id = Value(entry).asInt();
        StoryHandler* story = StoryHandler::createFromFile(StoryHandler::conditionPath(id));
        // The file must carry the same id as its name, or the search passes over it.
        if (!story || !isStory(*story) || !hasNumber(*story, "StoryId", id)) continue;
        if (story->getText("ClassName") != className) continue;
        // A negative id for either means that the class name alone decides, even if the story
        // names a dungeon.
        if (dungeonId < 0 || layerId < 0) return story;
        if (hasNumber(*story, "DungeonId", dungeonId) && hasNumber(*story, "DungeonLayerId", layerId)) return story;
    }
    return nullptr;
}

StoryHandler* StorySelector::StoryCheckAndRead(const Object* host, const DungeonFloorModel* floor) {
    return findOnFloor(className(host), floor);
}

StoryHandler* StorySelector::findOnFloor(const std::string& className, const DungeonFloorModel* floor) {
    return floor ? StoryCheckAndRead(className, floor->getDungeonId(), floor->getDungeonLayerID())
                 : StoryCheckAndRead(className);
}

ScriptPlayer* StorySelector::readStoryScript(const StoryHandler* handler, bool play) {
    if (!handler || handler->getScriptFile().empty()) return nullptr;
    const std::string portrait = handler->getText("CcbiPortrait"), landscape = handler->getText("CcbiLandscape");
    if (portrait.empty() && landscape.empty()) return nullptr;

    ScriptPlayer* player = ScriptPlayer::create();
    // With a scene for one orientation only, that scene serves alone and rotation is turned off
    // before it is built.
    if (portrait.empty() || landscape.empty()) {
        player->setSceneFile(portrait.empty() ? landscape : portrait);
        player->isRotatable(false);
        player->buildScene();
    } else {
        player->useScene(portrait, landscape);
    }
    const std::string directory = handler->getText("ResourceSearchPath");
    // Set before playScript, so the directory is in place when the first step runs.
    if (!directory.empty()) player->setImagePathDirectory(directory);
    if (play) player->playScript(handler->getScriptFile());
    return player;
}

std::string StorySelector::getStoryId(const StoryHandler* handler) const {
    return handler && isStory(*handler) ? handler->getStoryId() : std::string();
}

void StorySelector::SendStoryStatus() {
    SendRecvManager::request(director().getRunningScene(), "arm/set_favorite/", {{"storyId", "0"}},
                             bind(this, &StorySelector::RecvStoryStatus));
}

void StorySelector::RecvStoryStatus(int code, TransferDataModel* reply) {
    // On any other code the reply is not touched and the list stays as it was.
    if (code == ResultCode::Success) StoryEntry(reply->getValues());
}

void StorySelector::StoryEntry(const Array& storyIds) {
    // New ids go behind those already waiting, so older ones are tried first; duplicates are kept.
    for (const Value& id : storyIds) UserModel::getInstance()->getPendingStoryIds().push_back(id.asString());
}
