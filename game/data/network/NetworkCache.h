#pragma once

#include <deque>

#include "engine/Engine.h"

class NetworkManager;

/// The queue of requests to the game server: one in flight, first in, first out. Rendering thread only.
class NetworkCache : public engine::Object {
public:
    static NetworkCache* shared();

    void addManager(NetworkManager* request);
    /// Drops the request in flight, which has completed, and lets the next one start.
    void popQueue();
    /// True when no request is waiting or in flight.
    bool isIdle() const { return queue_.empty(); }

private:
    NetworkCache() = default;

    void scheduleFront();
    void executeQueue();

    std::deque<engine::Ref<NetworkManager>> queue_;
};
