/*
 * Edits the user's list of pending story ids in place from the "story" lists of server replies,
 * and sends the two requests whose callbacks receive such replies.
 */
#include "game/script/story/StoryUtil.h"

#include "game/data/player/UserModel.h"

using namespace engine;

void StoryUtil::clearStoryInfo(UserModel* user) {
    user->getPendingStoryIds().clear();
}

void StoryUtil::retrieveStoryInfo(const TransferDataModel* reply, UserModel* user) {
    std::vector<std::string>& pending = user->getPendingStoryIds();
    // The check runs against the list as it grows, so an id that the reply names twice is still
    // added once.
    for (const Value& id : reply->getValue("story").asArray()) {
        if (!containsCCString(pending, id.asString())) pending.push_back(id.asString());
    }
}

void StoryUtil::applyStoryUpdate(int storyId, const TransferDataModel* reply, UserModel* user) {
    // The removal comes before the append, so a reply that names the same story again leaves it
    // pending. Unlike retrieveStoryInfo, the append does not look for duplicates.
    user->removePendingStory(storyId);
    for (const Value& id : reply->getValue("story").asArray()) user->getPendingStoryIds().push_back(id.asString());
}

bool StoryUtil::containsCCString(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

Dictionary StoryUtil::updateStatusParameters(int storyId, int status) {
    return {{"story_id", std::to_string(storyId)}, {"status", std::to_string(status)}};
}

void StoryUtil::requestUpdateStoryStatus(Node* node, int storyId, int status,
                                         SendRecvManager::ResultCallback callback) {
    SendRecvManager::request(node, kUpdateStatusPath, updateStatusParameters(storyId, status), std::move(callback));
}

void StoryUtil::requestStoryStatus(Node* node, SendRecvManager::ResultCallback callback) {
    SendRecvManager::request(node, "story/get_status/", {}, std::move(callback));
}
