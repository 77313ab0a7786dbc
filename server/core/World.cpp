/*
 * Carries one transaction, begun in the constructor and ended by `commit` or by the destructor's
 * rollback. Documents are loaded on first use and changed in memory. Players are a decoded layer
 * above them, turned back into documents on commit, after which only documents that differ from
 * what was read are written.
 */
#include "server/core/World.h"

#include <set>

#include "server/core/Store.h"

namespace server {

namespace {

constexpr char playerKind[] = "player";
constexpr int firstPlayerId = 100001;

}  // namespace

World::World(Store& store, const Master& master, const Release& release, Dice& dice, Time now)
    : master(master), release(release), dice(dice), now(now), store_(store) {
    store_.begin();
}

World::~World() {
    if (!committed_) store_.rollBack();
}

Player& World::addPlayer() {
    const auto ids = documentIds(playerKind);
    // One past the highest id, leaving gaps unfilled: after 100001 and 100003 comes 100004.
    const int id = ids.empty() ? firstPlayerId : ids.back() + 1;
    Player& player = players_[id];
    player.id = id;
    // Filed at once, so that `documentIds` lists the player before the commit and a second new
    // player gets another id.
    document(playerKind, id) = player.toJson();
    return player;
}

Player* World::findPlayer(int id) {
    // The loaded player comes first, as its document lacks the changes made since loading.
    if (const auto loaded = players_.find(id); loaded != players_.end()) return &loaded->second;
    const Json& stored = document(playerKind, id);
    return stored.isNull() ? nullptr : &(players_[id] = Player::fromJson(stored));
}

Player& World::player(int id) {
    Player* player = findPlayer(id);
    require(player);
    return *player;
}

std::vector<Player*> World::players() {
    std::vector<Player*> all;
    for (const int id : documentIds(playerKind)) all.push_back(findPlayer(id));
    return all;
}

Json& World::document(const std::string& kind, int id) {
    const auto [entry, isNew] = documents_.try_emplace({kind, id});
    if (isNew) entry->second.current = entry->second.stored = store_.read(kind, id);
    return entry->second.current;
}

std::vector<int> World::documentIds(const std::string& kind) {
    const auto stored = store_.ids(kind);
    std::set<int> ids(stored.begin(), stored.end());
    for (const auto& [key, document] : documents_) {
        if (key.first != kind) continue;
        // Null covers both a removed document and one that was merely asked for and not found.
        if (document.current.isNull()) {
            ids.erase(key.second);
        } else {
            ids.insert(key.second);
        }
    }
    return {ids.begin(), ids.end()};
}

void World::commit() {
    // Must precede the comparison below. It overwrites the document of each loaded player, so
    // changes belong in the `Player`.
    for (const auto& [id, player] : players_) document(playerKind, id) = player.toJson();
    for (const auto& [key, document] : documents_) {
        if (document.current != document.stored) store_.write(key.first, key.second, document.current);
    }
    store_.commit();
    // Set last, so that a failure while storing still ends in a rollback.
    committed_ = true;
}

}  // namespace server
