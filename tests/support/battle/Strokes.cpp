/*
 * Cuts blocks the way a finger would: block shapes, positions and angles become lines in window
 * points, and the lines become touches, moved once a frame. `strokePath` and `strokeAlong` play a
 * path worked out beforehand, while `cutBlocks` steers by the blade's position and goes round
 * blocks in the way. Both ways hold the finger down from the first touch to `liftFinger`, which
 * lets the lagging blade finish. The functions at the end join this to turns: start one, wait for
 * the blocks, cut, and repeat until the fight reaches its end.
 */
#include "tests/support/battle/Strokes.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "game/battle/board/blade/BlockTouchSensor.h"
#include "game/battle/board/blocks/BlockParts.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/result/BattleResultLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/battle/units/party/PlayerManager.h"
#include "tests/support/Query.h"
#include "tests/support/battle/Battles.h"

using namespace engine;

namespace support {
namespace {

constexpr float kHalfArm = 29;
constexpr float kBallRadius = 46;
/// The blade's radius, the overhang of a check point, and a little for an unsteady hand.
constexpr float kClearance = 27;
/// How far from a block's end the blade is clear of it.
constexpr float kClearOfEnd = kClearance + 6;

const BlockCommand& commandOf(BlockGroup& block) {
    return block.GetBlockDataPtr()->command;
}

Point centerOf(const BlockGroup& block) {
    return toPoints(block.GetPosition());
}

bool isBall(BlockGroup& block) {
    return commandOf(block).shape == kShapeFree;
}

bool isOneWay(BlockGroup& block) {
    return (commandOf(block).ability & kAbilityOneWay) && !board().ignoreOneWay && !isBall(block);
}

int cutsNeeded(BlockGroup& block) {
    const unsigned ability = board().ignoreMultiCut ? 0 : commandOf(block).ability;
    return ability & kAbilityCutTwice ? 2 : ability & kAbilityCutThrice ? 3 : 1;
}

/// A part's outline is a quadrangle for each segment of its line, beginning at the segment's rear right corner.
const Path& localLine(int shape, int part) {
    // A line that has been read is kept. A map does not move its entries as it grows, so the
    // returned references stay good. The ball has its line here from the start: its diameter, from
    // -46 to 46.
    static std::map<std::pair<int, int>, Path> lines{{{kShapeFree, 1}, {{-kBallRadius, 0}, {kBallRadius, 0}}}};
    Path& line = lines[{shape, part}];
    if (!line.empty()) return line;
    const Value body = fileUtils().readPropertyList(blockShapeFile(shape))["bodies"][format("block%d_%d", shape, part)];
    for (const Value& quad : body["fixtures"][0]["polygons"].asArray()) {
        // Corners 0 and 3 are a segment's rear end, 1 and 2 its front, and the middle of each pair
        // lies on the line. Corners (29,0), (29,100), (-29,100), (-29,0) give (0,0) and (0,100)
        // before scaling. Later segments start where the last one stopped, so they add just their
        // front.
        const auto between = [&](int a, int b) { return quad[a].asPoint().lerp(quad[b].asPoint(), 0.5f); };
        if (line.empty()) line.push_back(between(0, 3) * BLOCK_SCALE[shape]);
        line.push_back(between(1, 2) * BLOCK_SCALE[shape]);
    }
    return line;
}

// Pushes out both ends along their own segments and leaves the corners between them. Needs two
// points or more; (-46,0) to (46,0) by 33 becomes (-79,0) to (79,0).
Path extended(Path line, float by) {
    line.front() += (line.front() - line[1]).normalized() * by;
    line.back() += (line.back() - line[line.size() - 2]).normalized() * by;
    return line;
}

Path reversed(Path line) {
    std::reverse(line.begin(), line.end());
    return line;
}

void liftFinger(Game& game, Point at) {
    game.fingerUp(at);
    for (int frames = 0; frames < 90 && (frames == 0 || battle().getTouchSensors().front()->isCutting()); ++frames) {
        game.step();
    }
}

/// Where the blade may go without touching an uncut block.
class FreeSpace {
public:
    explicit FreeSpace(float clearance = kClearance) {
        for (BlockGroup* block : uncutBlocks()) {
            for (const Path& line : linesOf(*block)) {
                const Path padded = extended(line, clearance);
                const float reach = (isBall(*block) ? kBallRadius : kHalfArm) + clearance;
                for (size_t i = 1; i < padded.size(); ++i) {
                    const Point along = (padded[i] - padded[i - 1]).normalized();
                    // Before a bend the bar runs on by its own half-width, 29 + 27 = 56 for an
                    // arm, to cover the outer side of the corner. The last one does not, as
                    // `extended` has lengthened it already.
                    const Point end = padded[i] + along * (i + 1 < padded.size() ? reach : 0);
                    bars_.push_back({padded[i - 1], along, padded[i - 1].distance(end), reach});
                }
            }
        }
    }

    bool contains(Point point) const {
        return std::none_of(bars_.begin(), bars_.end(), [point](const Bar& bar) { return bar.covers(point); });
    }

    /// The corners of a short way, without its start; nothing when there is none.
    std::optional<Path> route(Point from, Point to) const {
        if (!contains(to)) return {};
        if (isClear(from, to)) return Path{to};
        // A search over a grid, from the goal outwards, so that following the links leads to it.
        using Cell = std::pair<int, int>;
        const auto placeOf = [to](Cell cell) { return to + Point(cell.first, cell.second) * kCell; };
        const Rect area({-kBeyondWindow, -kBeyondWindow}, winSize() + Size(2 * kBeyondWindow, 2 * kBeyondWindow));
        // Holds for each cell reached the next one towards the goal, and so also marks the cells
        // already seen. The goal, cell (0,0), links to itself.
        std::map<Cell, Cell> towardsGoal{{{0, 0}, {0, 0}}};
        for (std::deque<Cell> open{{0, 0}}; !open.empty(); open.pop_front()) {
            Cell cell = open.front();
            // The start need not lie on the grid, which is laid out from the goal in steps of 14,
            // so a free cell less than 28 from it counts as arrival.
            if (placeOf(cell).distance(from) < 2 * kCell) {
                Path way{placeOf(cell)};
                while (cell != Cell(0, 0)) way.push_back(placeOf(cell = towardsGoal[cell]));
                return straightened(from, way);
            }
            for (const auto& [dx, dy] : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) {
                const Cell next(cell.first + dx, cell.second + dy);
                if (towardsGoal.contains(next) || !area.contains(placeOf(next)) || !contains(placeOf(next))) continue;
                towardsGoal[next] = cell;
                open.push_back(next);
            }
        }
        return {};
    }

private:
    static constexpr float kCell = 14;
    static constexpr float kBeyondWindow = 120;

    // A rectangle around a segment: it begins at `start` and reaches `halfWidth` to both sides.
    // `along` must have length 1 for the dot and cross products to be distances.
    struct Bar {
        Point start, along;
        float length, halfWidth;

        // With start (0,0), along (1,0), length 100 and half-width 56, (50,40) is covered and
        // (50,60) is not. The edges themselves count as free.
        bool covers(Point point) const {
            const float distance = (point - start).dot(along);
            return distance > 0 && distance < length && std::abs((point - start).cross(along)) < halfWidth;
        }
    };

    bool isClear(Point from, Point to) const {
        const float length = from.distance(to);
        for (float distance = 6; distance < length; distance += 6) {
            if (!contains(from.lerp(to, distance / length))) return false;
        }
        return true;
    }

    // Drops the points that can be skipped in a straight line from the last corner kept. The final
    // point of the way stays in.
    Path straightened(Point from, const Path& way) const {
        Path corners;
        for (size_t next = 0; next < way.size(); ++next) {
            while (next + 1 < way.size() && isClear(from, way[next + 1])) ++next;
            corners.push_back(from = way[next]);
        }
        return corners;
    }

    std::vector<Bar> bars_;
};

/// A player who watches the blade, and holds the finger as far ahead of it as it lags behind.
class CarefulStroke {
public:
    CarefulStroke(Game& game, Point start) : game_(game), finger_(start) {
        game.fingerDown(start);
        game.step();
    }

    bool isGoing() const { return battle().is(BattleState::Puzzle) && !battle().clock().isTimeUp(); }
    void lift() { liftFinger(game_, finger_); }

    /// One pass along the nearest part that can be reached; false when there is none.
    bool cutNearest(const std::vector<BlockGroup*>& blocks) {
        std::vector<Path> passes = passesOver(blocks);
        const Point blade = battle().GetSensorPos();
        std::stable_sort(passes.begin(), passes.end(), [blade](const Path& a, const Path& b) {
            return a.front().distance(blade) < b.front().distance(blade);
        });
        // Built anew for each pass, since the blocks may have moved and some may be cut by now.
        const FreeSpace space;
        for (const Path& pass : passes) {
            // The far end must be free too, or the blade would finish the pass against another
            // block.
            const std::optional<Path> way =
                space.contains(pass.back()) ? space.route(blade, pass.front()) : std::nullopt;
            if (!way) continue;
            for (const Point corner : *way) steerTo(corner);
            for (const Point corner : pass) steerTo(corner);
            return true;
        }
        return false;
    }

private:
    /// The blade takes a sample as reached from 40 points on both axes, and then goes on for one sub-step.
    static constexpr float kLag = 40, kRunOn = 14;
    static constexpr float kStride = 60;

    static std::vector<Path> passesOver(const std::vector<BlockGroup*>& blocks) {
        std::vector<Path> passes;
        // Goes through the board's present blocks and just looks them up in `blocks`, whose
        // pointers may belong to blocks that are gone by now and are not followed.
        for (BlockGroup* block : uncutBlocks()) {
            if (!std::count(blocks.begin(), blocks.end(), block) || !Rect({}, winSize()).contains(centerOf(*block)))
                continue;
            const std::vector<Path> lines = linesOf(*block);
            for (size_t part = 0; part < lines.size(); ++part) {
                if (block->getParts()[part]->isPrepared()) continue;
                const Path pass = extended(lines[part], kClearOfEnd);
                passes.push_back(pass);
                if (!isOneWay(*block)) passes.push_back(reversed(pass));
                if (!isBall(*block)) continue;
                // A ball may also be crossed at right angles to its line, which gives two more
                // passes, 46 + 33 = 79 to either side of the centre.
                const Point across = (pass.back() - centerOf(*block)).perpendicular();
                passes.push_back({centerOf(*block) + across, centerOf(*block) - across});
                passes.push_back(reversed(passes.back()));
            }
        }
        return passes;
    }

    void steerTo(Point goal) {
        while (isGoing()) {
            const Point blade = battle().GetSensorPos();
            const float distance = blade.distance(goal);
            if (distance < 8) return;
            const Point heading = (goal - blade) / distance;
            // The blade stops 40 short on the longer axis and then runs on by 14, so the finger
            // leads by the difference: 40 - 14 = 26 along an axis, about 43 on a diagonal. For a
            // goal 200 away along an axis the finger is held 60 + 26 = 86 ahead of the blade.
            const float lead = kLag / std::max(std::abs(heading.x), std::abs(heading.y)) - kRunOn;
            finger_ = blade + heading * (std::min(distance, kStride) + lead);
            game_.fingerMove(finger_);
            game_.step();
            // A goal within one stride has been aimed at directly, and the frame just stepped is
            // meant to carry the blade there.
            if (distance <= kStride) return;
        }
    }

    Game& game_;
    Point finger_;
};

/// A place in the middle of the window, away from the HUD's buttons, where the blade touches nothing.
Point freeSpotNear(Point wanted) {
    // The blocks fly on for one more sub-step before they slow down.
    const FreeSpace space(2 * kClearance);
    Point best = winCenter();
    float nearest = INFINITY;
    for (int column = 1; column < 20; ++column) {
        for (int row = 5; row < 18; ++row) {
            const Point spot = winSize().at(static_cast<float>(column) / 20, static_cast<float>(row) / 20);
            if (!space.contains(spot) || spot.distance(wanted) >= nearest) continue;
            best = spot;
            nearest = spot.distance(wanted);
        }
    }
    return best;
}

/// How far inside the window a point is; negative outside.
float depthInWindow(Point point) {
    return std::min({point.x, point.y, winSize().width - point.x, winSize().height - point.y});
}

/// Where the block will be two frames from now.
Point soonAt(const BlockGroup& block) {
    return centerOf(block) + toPoints(block.GetLinearVelocity()) * (4.f / 60);
}

// Yes as soon as a moving block is about to leave the window; otherwise once the blocks are well
// inside and either far apart or no longer drawing apart. Without blocks the answer is no.
bool isTimeToCut() {
    constexpr float kWellInside = 110, kApart = 290;
    const std::vector<BlockGroup*> blocks = uncutBlocks();
    bool allInside = !blocks.empty();
    float gap = INFINITY, nextGap = INFINITY;
    for (const BlockGroup* block : blocks) {
        const float depth = depthInWindow(centerOf(*block)), nextDepth = depthInWindow(soonAt(*block));
        const bool moving = block->getParts().front()->GetBlockDataPtr()->sleepTime <= 0;
        if (moving && depth > 0 && nextDepth < depth && nextDepth < kWellInside / 2) return true;
        allInside &= depth > kWellInside;
        for (const BlockGroup* other : blocks) {
            if (other == block) continue;
            gap = std::min(gap, centerOf(*block).distance(centerOf(*other)));
            nextGap = std::min(nextGap, soonAt(*block).distance(soonAt(*other)));
        }
    }
    // A smallest gap of 200 that grows to 205 is worth waiting for; one that shrinks to 198 is
    // not. A single block leaves `gap` infinite and passes.
    return allInside && (gap > kApart || nextGap <= gap);
}

}  // namespace

// The pointers are the board's own and good until it drops the blocks, so ask again after stepping
// the game rather than keep them.
std::vector<BlockGroup*> uncutBlocks() {
    std::vector<BlockGroup*> blocks;
    for (const auto& object : board().getBlocks()) {
        auto* block = dynamic_cast<BlockGroup*>(object.get());
        if (block && block->is(BlockState::Wait)) blocks.push_back(block);
    }
    return blocks;
}

// Line n belongs to `getParts()[n]`, though the shape files number the parts from 1. The points
// are turned about the centre in a copy, so the cached lines stay as they are.
std::vector<Path> linesOf(BlockGroup& block) {
    std::vector<Path> lines;
    for (int part = 1; part <= std::ssize(block.getParts()); ++part) {
        lines.push_back(localLine(commandOf(block).shape, part));
        for (Point& point : lines.back()) point = centerOf(block) + point.rotated(block.GetAngle());
    }
    return lines;
}

void strokePath(Game& game, const Path& path, const Hand& hand) {
    constexpr float kPointsPerSway = 25;
    Point finger = path.front();
    game.fingerDown(finger);
    game.step();
    float travelled = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const Point leg = path[i] - path[i - 1];
        // `speed` is points per frame: a leg of 100 at 30 takes 4 frames of 25. A leg of no length
        // takes none, so nothing is divided by zero.
        const float frames = std::ceil(leg.length() / hand.speed);
        for (float frame = 1; frame <= frames; ++frame) {
            travelled += leg.length() / frames;
            const Point sway = leg.normalized().perpendicular() * hand.wobble * std::sin(travelled / kPointsPerSway);
            finger = path[i - 1] + leg * (frame / frames) + sway;
            game.fingerMove(finger);
            game.step();
        }
    }
    liftFinger(game, finger);
}

void strokeAlong(Game& game, BlockGroup& block, const Hand& hand) {
    // The blade lags, so a stroke that turns round has to swing out further than one that ends.
    constexpr float kSwing = 75, kDetour = 130;
    const std::vector<Path> lines = linesOf(block);
    const int cuts = cutsNeeded(block);
    Path path;
    for (const Path& line : lines) {
        Path pass = extended(line, cuts > 1 || lines.size() > 1 ? kSwing : hand.runUp);
        // From one arm of a cross to the other, round the corner between them.
        if (!path.empty()) path.push_back(centerOf(block).lerp(path.back() + pass.front() - centerOf(block), 0.8f));
        // A two-way block is cut forth and back: three cuts are forward, backward, forward. A
        // one-way block has to be entered from the same end each time, so the path swings out by
        // 130 and returns to the start beside it.
        for (int cut = 1; cut <= cuts; ++cut) {
            path.insert(path.end(), pass.begin(), pass.end());
            if (!isOneWay(block)) {
                pass = reversed(pass);
            } else if (cut < cuts) {
                const Point aside = (pass.back() - pass.front()).normalized().perpendicular() * kDetour;
                path.insert(path.end(), {pass.back() + aside, pass.front() + aside});
            }
        }
    }
    strokePath(game, path, hand);
}

// Also returns when the shooting is over, so the state has to be checked afterwards, as
// `cutBlocks` does.
void waitForBlocks(Game& game) {
    game.waitUntil("the blocks to come into the window", [] {
        return !battle().is(BattleState::Shoot) || (battle().getBattleLayer()->isRunning() && isTimeToCut());
    });
}

int cutBlocks(Game& game, std::vector<BlockGroup*> blocks) {
    if (blocks.empty() || !battle().is(BattleState::Shoot)) return 0;
    CarefulStroke stroke(game, freeSpotNear(linesOf(*blocks.front()).front().front()));
    while (stroke.isGoing() && stroke.cutNearest(blocks)) {
    }
    game.step();
    // Counted one frame after the last move and with the finger still down, since lifting it ends
    // the stroke.
    const auto cut = board().CreateBreakWaitBlockList().size();
    stroke.lift();
    return static_cast<int>(cut);
}

int cutEveryBlock(Game& game) {
    waitForBlocks(game);
    return cutBlocks(game, uncutBlocks());
}

// The condition itself plays the turns: the check that finds a turn ready starts it and cuts,
// which steps the game many frames, and then looks for `end` again.
void fightUntil(Game& game, const Query& end, double seconds) {
    game.waitUntil(
        "the battle up to " + end.description(),
        [&] {
            if (game.shows(end)) return true;
            if (isTurnReady()) {
                startTurn(game);
                cutEveryBlock(game);
            }
            return game.shows(end);
        },
        seconds);
}

void cutUntilWon(Game& game) {
    constexpr int kMostTurns = 30;
    // The wait is part of the loop's condition, so the waves are counted once the turn has
    // settled. It returns for a dead party too, hence the look at the HP below.
    for (int turn = 0; waitForTurn(game, 60), battle().getWavesLeft() > 0; ++turn) {
        if (turn == kMostTurns || playerManager().getHp() <= 0) game.fail("The party does not win");
        startTurn(game);
        cutEveryBlock(game);
    }
}

void tapThroughResult(Game& game, ResultTaps how) {
    const auto done = [&] { return (how.untilTreasure && game.find<TresureDialog>()) || (how.until && how.until()); };
    for (int taps = 0; game.find<BattleResultLayer>() && !done(); ++taps) {
        if (taps == 60) game.fail("The result screen does not come to an end");
        if (how.answerOk && game.shows(dialogOk)) {
            game.tap(dialogOk);
            continue;
        }
        game.touch(engine::winCenter());
        game.wait(1);
    }
}

}  // namespace support
