#pragma once

#include <string>

namespace logic {

/// The rule for a player's name, wherever one is typed.
class PlayerNameLogic {
public:
    /// In characters.
    static constexpr int kMaxLength = 10;

    /// Empty for a name that is accepted, as typed; otherwise the message that says why not.
    static std::string checkPlayerNameLength(const std::string& name);
};

}  // namespace logic
