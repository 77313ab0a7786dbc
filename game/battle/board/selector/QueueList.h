#pragma once

#include <utility>

#include "game/ui/scroll/CCScrollView2.h"

/// The selector's scroll list. It remembers a press and a tap until it is asked, so that one which is over within a
/// frame is not lost.
class QueueList : public CCScrollView2 {
public:
    static QueueList* create() { return engine::make<QueueList>(); }
    QueueList() : CCScrollView2(kDefaultViewSize, nullptr) {}

    bool takePress() { return std::exchange(pressed_, false); }
    bool takeTap() { return std::exchange(tapped_, false); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool pressed_ = false;
    bool tapped_ = false;
    /// The touch has been too far from its start to be a tap.
    bool slid = false;
};
