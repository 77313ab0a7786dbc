#pragma once

#include "game/app/social/SnsCaller.h"

namespace GPlusSupport {

/// Google+ and the games services. The callbacks' target lives until the answer; a new call replaces one that is still
/// unanswered.
class GPlusWrapper {
public:
    static GPlusWrapper* sharedInstance();

    /// The player state holds the token, the id, the name and the account kind before `success` runs.
    void gplusLogin(const engine::Callback<>& success, const SnsFailure& failure, const engine::Callback<>& cancel);
    void gplusSignOut();
    void gPlusInteractivePost(const engine::Callback<>& success, const SnsFailure& failure,
                              const engine::Callback<>& cancel, const std::string& text, const std::string& link);
    /// `recipient` is a friend's Google+ id.
    void gPlusInteractivePost(const engine::Callback<>& success, const SnsFailure& failure,
                              const engine::Callback<>& cancel, const std::string& text, const std::string& link,
                              const std::string& recipient);
    void sendRequest(const engine::Callback<>& success, const SnsFailure& failure, const engine::Callback<>& cancel,
                     const std::string& to, const std::string& message);
    /// Asks for a fresh access token, which is taken only while another call is pending.
    void updateGooglePlusToken();

    void showAchievement();
    void unlockAchievement(const std::string& id);
    void incrementAchievemnet(const std::string& id, int steps);

private:
    static void await(SnsCaller caller);
};

}  // namespace GPlusSupport
