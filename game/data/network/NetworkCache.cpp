/*
 * Runs the requests one after another. The one in flight stays at the front until it calls
 * `popQueue`, so a request that never did so would hold up all behind it.
 */
#include "game/data/network/NetworkCache.h"

#include "game/data/network/NetworkManager.h"

using namespace engine;

NetworkCache* NetworkCache::shared() {
    static auto* const instance = new NetworkCache;
    return instance;
}

void NetworkCache::addManager(NetworkManager* request) {
    queue_.emplace_back(request);
    // A size of 1 means that nothing was in flight; otherwise `popQueue` starts the request when
    // its turn comes.
    if (queue_.size() == 1) scheduleFront();
}

void NetworkCache::popQueue() {
    if (queue_.empty()) return;
    // The request dies last, because whatever dies with it may queue another.
    const Ref<NetworkManager> completed = queue_.front();
    queue_.pop_front();
    if (!queue_.empty()) scheduleFront();
}

void NetworkCache::scheduleFront() {
    scheduler().scheduleOnce(bind(this, &NetworkCache::executeQueue));
}

void NetworkCache::executeQueue() {
    if (!queue_.empty()) queue_.front()->executeConnection();
}
