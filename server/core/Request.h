#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/World.h"

namespace server {

/// One call of the game: its parameters, and the world in which it is carried out.
struct Request {
    World& world;
    const Json& parameters;

    const Json& operator[](std::string_view key) const { return parameters[key]; }
    /// A parameter that must be there.
    int integer(std::string_view key) const;
    /// A parameter that lists numbers, with any one other character between them.
    std::vector<int> integers(std::string_view key) const;

    /// The sender, by "user_id".
    Player& player() const;
    /// The sender, on the paths that carry the account's password as "pw".
    Player& authenticatedPlayer() const;

    /// The sender's language as the master data's columns name it: "ja", "en", "ko" or "zh-Hant".
    std::string language() const;
    /// A row's `column` in the sender's language.
    const std::string& localized(const Json& row, const std::string& column = "name") const;
};

/// Answers the "detail" of a successful reply, or throws a `Refusal`.
using Handler = Json (*)(Request&);

/// Handlers by the path that follows "/v1/".
using Routes = std::map<std::string, Handler>;

}  // namespace server
