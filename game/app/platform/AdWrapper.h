#pragma once

#include "engine/core/Callback.h"

namespace AdSupport {

/// The title's ad banner and the ad partner's exit screen.
class AdWrapper {
public:
    static AdWrapper* sharedInstance();

    void showAdView();
    void hideAdView();
    /// `finish` means that the player leaves the game, `error` that the screen could not be shown.
    void showFinishScreen(const engine::Callback<>& finish, const engine::Callback<>& error);

    static bool has4inchDisplay();
};

}  // namespace AdSupport
