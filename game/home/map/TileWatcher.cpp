/*
 * Keeps a verdict for each tile on whether it meets the load rectangle, renewed by a thread of its
 * own. Callers and thread share the rectangle, the verdict and the stop flag under one mutex.
 */
#include "game/home/map/TileWatcher.h"

#include <chrono>

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kPassInterval{15};

}  // namespace

// `thread_` is declared last, so everything the thread uses exists before it starts.
TileWatcher::TileWatcher(std::vector<Rect> tiles)
    : tiles_(std::move(tiles)), thread_(&TileWatcher::updateTilesInThread, this) {}

TileWatcher::~TileWatcher() {
    {
        const std::lock_guard lock(mutex_);
        stopRequested_ = true;
    }
    // The lock is released by now; joining while holding it would hang, as the thread needs it to
    // leave its wait.
    wake_.notify_one();
    thread_.join();
}

void TileWatcher::watch(const Rect& loadRect) {
    const std::lock_guard lock(mutex_);
    if (loadRect_ == loadRect) return;
    loadRect_ = loadRect;
    pendingPass_.emplace();
    wake_.notify_one();
}

void TileWatcher::judgeNow() {
    const std::lock_guard lock(mutex_);
    judge();
}

std::optional<std::vector<bool>> TileWatcher::getVerdict() const {
    const std::lock_guard lock(mutex_);
    return verdict_;
}

void TileWatcher::updateTilesInThread() {
    std::unique_lock lock(mutex_);
    while (!stopRequested_) {
        judge();
        // The wait gives up the lock, which is when callers get in. An early wake-up merely brings
        // the next pass forward.
        wake_.wait_for(lock, kPassInterval);
    }
}

void TileWatcher::judge() {
    if (!loadRect_) return;
    verdict_.emplace();
    for (const Rect& tile : tiles_) verdict_->push_back(tile.intersects(*loadRect_));
    pendingPass_.reset();
}
