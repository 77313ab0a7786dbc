#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Calendar.h"
#include "server/core/Dice.h"
#include "server/core/Master.h"
#include "server/core/Refusal.h"
#include "server/player/Player.h"

namespace server {

class Store;

/// What the operators have published.
struct Release {
    int foregroundRevision = 1;
    int backgroundRevision = 1;
    /// A game older than this is sent to the store for an update.
    double oldestClient = 0;
};

/// Everything the server knows, during one transaction. Players and documents are changed in place through the
/// references handed out, which stay valid to the end; `commit` stores them all, and without it nothing is kept.
class World {
public:
    World(Store& store, const Master& master, const Release& release, Dice& dice, Time now);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Master& master;
    const Release& release;
    Dice& dice;
    const Time now;

    /// Files an empty player under the next free id.
    Player& addPlayer();
    Player* findPlayer(int id);
    /// The request is refused when there is no such player.
    Player& player(int id);
    /// Every player, by ascending id.
    std::vector<Player*> players();

    /// A feature's own record, usually one per player. It is null until written, and setting it to null removes it.
    Json& document(const std::string& kind, int id = 0);
    /// The numbers under which documents of a kind are filed, ascending.
    std::vector<int> documentIds(const std::string& kind);

    void commit();

private:
    struct Document {
        Json stored;
        Json current;
    };

    Store& store_;
    std::map<std::pair<std::string, int>, Document> documents_;
    std::map<int, Player> players_;
    bool committed_ = false;
};

}  // namespace server
