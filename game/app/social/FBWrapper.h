#pragma once

#include "game/app/social/SnsCaller.h"

namespace FBSupport {

/// Facebook. The callbacks' target lives until the answer; a new call replaces one that is still unanswered.
class FBWrapper {
public:
    static FBWrapper* sharedInstance();

    /// The player state holds the token, the id and the name before `success` runs.
    void fbLogin(const engine::Callback<>& success, const SnsFailure& failure, const engine::Callback<>& cancel);
    /// An app request to the friend whose Facebook id is `to`.
    void sendRequest(const engine::Callback<>& success, const SnsFailure& failure, const engine::Callback<>& cancel,
                     const std::string& to, const std::string& message);
    void postWall(const engine::Callback<>& success, const SnsFailure& failure, const std::string& name,
                  const std::string& caption, const std::string& picture);
};

}  // namespace FBSupport
