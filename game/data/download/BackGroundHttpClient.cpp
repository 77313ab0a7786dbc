/*
 * Makes the one worker on first request with its own timeouts; destruction clears the pointer
 * before the delete runs, so a later request builds a fresh worker.
 */
#include "game/data/download/BackGroundHttpClient.h"

namespace {

constexpr int kConnectTimeout = 30;
constexpr int kTotalTimeout = 60;

BackGroundHttpClient* instance = nullptr;

}  // namespace

BackGroundHttpClient::BackGroundHttpClient() {
    setTimeouts(kConnectTimeout, kTotalTimeout);
}

BackGroundHttpClient* BackGroundHttpClient::getInstance() {
    if (!instance) instance = new BackGroundHttpClient;
    return instance;
}

void BackGroundHttpClient::destroyInstance() {
    delete std::exchange(instance, nullptr);
}
