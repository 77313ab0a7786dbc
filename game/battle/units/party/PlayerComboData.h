#pragma once

#include <array>
#include <vector>

struct BlockCommand;

/// What the cuts of one turn add up to. The arrays are indexed by `ColorAttribute`.
struct PlayerComboData {
    static constexpr int kColorSlots = 18;

    void clear() { *this = {}; }
    /// Adds one blade's commands, in their order, and the chains among them.
    void addBlade(const std::vector<BlockCommand>& commands);
    /// Adds what the turn as a whole has earned, after the last blade.
    void finish(int groupsShot, int straightCuts);

    bool isCut(int color) const { return color >= 0 && color < kColorSlots && (colorBits >> color & 1); }
    int wholeTotal() const { return static_cast<int>(total); }

    /// The colour of every cut command, and whether a failed group came next.
    std::vector<int> cutColors;
    std::vector<bool> failedAfter;
    int colorBits = 0;
    /// Filler and rainbow count for other colours and lose as much themselves, so the sum is the number of cuts.
    std::array<int, kColorSlots> count{};
    std::array<float, kColorSlots> bonus{};
    /// Ability bits.
    std::array<int, kColorSlots> flags{};
    /// The number of cuts, plus one when every group was cut.
    float total = 0;
    float combo = 0;

private:
    void addCut(const BlockCommand& command);
    void AnalysisAttriZero(const BlockCommand& filler);
    void AnalysisAttriRainbow(const BlockCommand& rainbow);
    int GetKindComboCnt(const std::vector<BlockCommand>& commands);
    void countFor(int color);
};
