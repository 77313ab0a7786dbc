/*
 * Converts a Player to JSON and back, and searches its lists. encode and decode choose a branch
 * for each type at compile time and call themselves for the parts; a structure falls through to
 * its own fields(), which names its stored members for both directions. A member left out there is
 * neither saved nor loaded, and one renamed there no longer finds its old value.
 */
#include "server/player/Player.h"

#include <algorithm>

namespace server {

namespace {

template <class Value>
Json encode(const Value& value) {
    Json json;
    // The order of the branches matters: a string also has begin() and would become a list of
    // characters, and a map would become a list of pairs.
    if constexpr (std::is_convertible_v<Value, Json>) {
        json = value;
    } else if constexpr (requires { typename Value::mapped_type; }) {
        for (const auto& [id, element] : value) json.set(std::to_string(id), encode(element));
    } else if constexpr (requires { value.begin(); }) {
        for (const auto& element : value) json.push(encode(element));
    } else {
        Value::fields(value, [&](const char* name, const auto& field) { json.set(name, encode(field)); });
    }
    return json;
}

template <class Value>
void decode(const Json& json, Value& value) {
    // A null leaves the value as it was constructed, so the member keeps its default.
    if (json.isNull()) return;
    if constexpr (std::is_integral_v<Value>) {
        value = static_cast<Value>(json.integer64());
    } else if constexpr (std::is_same_v<Value, std::string>) {
        value = json.text();
    } else if constexpr (requires { typename Value::mapped_type; }) {
        // The keys were written as decimal text, because names in JSON are strings.
        for (const auto& [id, element] : json.members()) decode(element, value[std::stoi(id)]);
    } else if constexpr (requires { value.emplace_back(); }) {
        for (const Json& element : json.items()) decode(element, value.emplace_back());
    } else if constexpr (requires { value.begin(); }) {
        // Arrays of fixed size come here, having no emplace_back(). Three stored members fill the
        // first three of five slots and leave the others at 0; items beyond the size are ignored.
        for (std::size_t i = 0; i < value.size() && i < json.items().size(); ++i) decode(json.items()[i], value[i]);
    } else {
        Value::fields(value, [&](const char* name, auto& field) { decode(json[name], field); });
    }
}

// The pointer leads into the vector and holds only until the vector changes; nullptr means no
// match.
template <class Element>
Element* findIn(std::vector<Element>& elements, auto matches) {
    const auto found = std::find_if(elements.begin(), elements.end(), matches);
    return found == elements.end() ? nullptr : &*found;
}

}  // namespace

OwnedGrimoire* Player::findGrimoire(int seq) {
    return findIn(grimoires, [seq](const OwnedGrimoire& grimoire) { return grimoire.seq == seq; });
}

OwnedSword* Player::findSword(int seq) {
    return findIn(swords, [seq](const OwnedSword& sword) { return sword.seq == seq; });
}

FloorProgress* Player::findProgress(int dungeonId, int layerId) {
    return findIn(progress,
                  [=](const FloorProgress& floor) { return floor.dungeonId == dungeonId && floor.layerId == layerId; });
}

// Looks through all parties. Since 0 marks an empty slot, only the seq of a real copy gives a
// meaningful answer.
bool Player::isInParty(int grimoireSeq) const {
    return std::ranges::any_of(parties,
                               [=](const Party& party) { return std::ranges::count(party.members, grimoireSeq) > 0; });
}

bool Player::isEquipped(int swordSeq) const {
    return std::ranges::count(parties, swordSeq, &Party::sword) > 0;
}

Json Player::toJson() const {
    return encode(*this);
}

Player Player::fromJson(const Json& json) {
    Player player;
    decode(json, player);
    return player;
}

}  // namespace server
