#pragma once

#include <functional>
#include <vector>

#include "game/battle/board/blocks/BlockGroup.h"
#include "tests/support/Game.h"

// Cutting blocks with real touches. A turn has only one stroke that touches a block.

namespace support {

using Path = std::vector<engine::Point>;

/// The blocks that are neither cut nor failed.
std::vector<BlockGroup*> uncutBlocks();
/// The middle line of each of the block's parts as it lies now, in the direction in which a one-way block is cut.
std::vector<Path> linesOf(BlockGroup& block);

/// How a finger moves.
struct Hand {
    /// Points a frame.
    float speed = 30;
    /// How far it sways to either side of its way.
    float wobble = 9;
    /// How far before a block it starts, and how far beyond it ends.
    float runUp = 45;
};

/// Touches down, follows the path, and lifts the finger; returns when the blade has caught up.
void strokePath(Game& game, const Path& path, const Hand& hand = {});
/// Strokes one block along its shape as a person would: as often as it needs, and both arms of a cross. It does not
/// steer clear of other blocks.
void strokeAlong(Game& game, BlockGroup& block, const Hand& hand = {});

/// After a shot: until all blocks are well inside the window and apart, or one of them is about to leave it.
void waitForBlocks(Game& game);
/// Cuts these blocks in one stroke that goes round all others; answers how many are cut. A block that is out of the
/// window, or wedged in by others, is left alone.
int cutBlocks(Game& game, std::vector<BlockGroup*> blocks);
/// After a shot: waits for the blocks and cuts them all. It returns as the replay begins.
///
///     startTurn(game);
///     EXPECT_EQ(cutEveryBlock(game), 3);
///     waitForTurn(game);
int cutEveryBlock(Game& game);
/// Plays turn after turn, cutting every block, until the last wave falls; fails if the party dies or takes too long.
void cutUntilWon(Game& game);
/// Plays turn after turn, cutting every block, until the query shows; fails if that takes longer than `seconds`.
void fightUntil(Game& game, const Query& end, double seconds);

/// How an impatient player takes in a battle's result: by tapping it until it closes.
struct ResultTaps {
    /// Answers the OK of the rank-up and of the first clear's treasure on the way.
    bool answerOk = false;
    /// Stops where the treasure is handed out, for the test to take it.
    bool untilTreasure = false;
    /// Stops once this holds, such as when a dialog over the result has come.
    std::function<bool()> until;
};
void tapThroughResult(Game& game, ResultTaps how = {});

}  // namespace support
