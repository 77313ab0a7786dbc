#pragma once

#include <string>
#include <vector>

#include "game/data/network/SendRecvManager.h"

class UserModel;

/// Keeps the player's list of pending stories in step with the server.
///
///     void Host::onScriptEnd() {
///         StoryUtil::requestUpdateStoryStatus(this, storyId_, StoryUtil::kStatusSeen, bind(this, &Host::onReported));
///     }
///     void Host::onReported(int code, TransferDataModel* reply) {
///         if (code == ResultCode::Success) StoryUtil::applyStoryUpdate(storyId_, reply, UserModel::getInstance());
///     }
class StoryUtil {
public:
    static constexpr const char* kUpdateStatusPath = "story/update_status/";
    static constexpr int kStatusSeen = 2;

    static void clearStoryInfo(UserModel* user);
    /// Adds the ids of the reply's "story" list that are not pending yet.
    static void retrieveStoryInfo(const TransferDataModel* reply, UserModel* user);
    /// After a successful update: removes the reported story and appends all of the reply's ids.
    static void applyStoryUpdate(int storyId, const TransferDataModel* reply, UserModel* user);
    static bool containsCCString(const std::vector<std::string>& texts, const std::string& text);

    /// For a host that sends the update in its own way.
    static engine::Dictionary updateStatusParameters(int storyId, int status = kStatusSeen);
    /// `node` hosts the error dialog.
    static void requestUpdateStoryStatus(engine::Node* node, int storyId, int status,
                                         SendRecvManager::ResultCallback callback);
    static void requestStoryStatus(engine::Node* node, SendRecvManager::ResultCallback callback);
};
