#pragma once

#include "engine/core/Color.h"

/// The time that the player has for cutting in one turn. It counts ticks, which are sub-steps with a finger down.
class CuttingClock {
public:
    /// Five seconds.
    static constexpr int kDefaultBudget = 1050;
    /// How long a stroke that is inside a block may overrun the budget: two seconds.
    static constexpr int kGraceTicks = 420;

    /// While set, the clock stays at 0 and its bar is white.
    bool frozen = false;

    int getTick() const { return tick_; }
    int getBudget() const { return budget_; }
    int getStrokeCount() const { return strokes_; }
    void setRate(float rate);

    void startTurn() { tick_ = graceTicks_ = strokes_ = 0; }
    void advance() { tick_ = frozen ? 0 : tick_ + 1; }
    /// Takes the last `advance` back.
    void hold() { --tick_; }
    void giveBack(int ticks) { tick_ = tick_ > ticks ? tick_ - ticks : 0; }
    void rewind() { tick_ = 0; }
    bool isTimeUp() const { return tick_ >= budget_; }
    /// Counts one tick of overtime; false when there was none left.
    bool useGrace() { return graceTicks_++ < kGraceTicks; }

    void countStroke() { ++strokes_; }
    void makeStrokeLast() { strokes_ = kLastStroke; }
    /// Whether the end of the present stroke ends the cutting.
    bool isExhausted() const { return isTimeUp() || strokes_ > kMaxStrokes; }

    /// 100 to 0.
    float getPercentLeft() const;
    /// From green over yellow to red.
    engine::Color3 getColor() const;

private:
    static constexpr int kMaxStrokes = 254;
    static constexpr int kLastStroke = 0xFFFFFF;

    int tick_ = 0;
    int graceTicks_ = 0;
    int strokes_ = 0;
    int budget_ = kDefaultBudget;
};
