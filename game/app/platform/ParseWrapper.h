#pragma once

namespace ParseSupport {

/// Push notifications.
class ParseWrapper {
public:
    /// What the game always passes to `updateParseSdk`.
    static constexpr int kChannel = 5;

    /// Registers the player.
    static void updateParseSdk(int userId, int channel);
};

}  // namespace ParseSupport
