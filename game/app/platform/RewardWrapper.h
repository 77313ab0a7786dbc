#pragma once

namespace RewardSupport {

/// The offer wall, where players earn crystals.
class RewardWrapper {
public:
    /// True once the offer wall has reported that it is ready.
    static inline bool initialized = false;

    static void showReward();
};

}  // namespace RewardSupport
