#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Engine.h"

/// The tile thread of a `CCBigImage`: every few milliseconds it judges which tiles lie in the load rectangle. It knows
/// only rectangles; nodes and textures stay with the rendering thread, which acts on the verdict.
class TileWatcher {
public:
    explicit TileWatcher(std::vector<engine::Rect> tiles);
    /// Wakes the thread and waits for its end.
    ~TileWatcher();

    void watch(const engine::Rect& loadRect);
    /// A pass on the calling thread.
    void judgeNow();
    /// Whether each tile is wanted; nothing before the first pass.
    std::optional<std::vector<bool>> getVerdict() const;

private:
    void updateTilesInThread();
    /// With the lock held.
    void judge();

    const std::vector<engine::Rect> tiles_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<engine::Rect> loadRect_;
    std::optional<std::vector<bool>> verdict_;
    /// From a change of the rectangle until it has been judged.
    std::optional<engine::BackgroundWork> pendingPass_;
    bool stopRequested_ = false;
    std::thread thread_;
};
