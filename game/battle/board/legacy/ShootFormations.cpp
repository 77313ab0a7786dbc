/*
 * Shoots one set of block records into the battle in a chosen formation. A type that suits the
 * number of big blocks is drawn, and the portrait or landscape call turns it into starting places,
 * angles and speeds. One method creates the blocks and appends them to the launched list; turning
 * the row and giving spin walk that list, so they come after the launches. Some formations reorder
 * or recolour the stored records, so a second shot from the same object starts from what the first
 * left.
 */
#include "game/battle/board/legacy/ShootFormations.h"

#include <box2d/b2_shape.h>

#include <numbers>

#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/board/physics/Metres.h"
#include "game/devtools/blocks/TestBlocks.h"
#include "game/ui/screens/OrientedLayout.h"

using namespace engine;

namespace {

constexpr float kUp = 90;
constexpr float kDown = -90;
constexpr float kLongSide = 960;
constexpr float kShortSide = 640;
constexpr float kDefaultGravity = 0.8f;
constexpr float kFastSpin = 15;
constexpr float kSlowSpin = 2.5f;

// Indexed by direction: x mirrors the row, and y puts the odd places below (-1) or above (1) the
// even ones.
constexpr Point kDirectionSigns[] = {{1, -1}, {1, 1}, {-1, -1}, {1, -1}};
constexpr ShootFormations::Angles kPortraitCross{80, 100, 70, 110, 90, 0};
constexpr ShootFormations::Angles kLandscapeCross{70, 110, 50, 130, 90, 0};

/// A long bar turns about a point near one of its ends.
const b2MassData kOffCentreMass{.mass = 1, .center = {1, 0}, .I = 2};

bool tossCoin() {
    return randomBelow(2) == 0;
}

/// 0, 1 or 2, from four quarters of which the second draws again.
int drawThird() {
    int quarter = 1;
    while (quarter == 1) quarter = randomBelow(4);
    return std::max(quarter - 1, 0);
}

Point quarterTurn(Point vector) {
    return {-vector.y, vector.x};
}

}  // namespace

float ShootFormations::GetMinWidth() {
    return byOrientation(kShortSide, kLongSide);
}

float ShootFormations::GetMinHeight() {
    return byOrientation(kLongSide, kShortSide);
}

bool ShootFormations::IsBigBlock(const BlockData& record) {
    return record.command.shape == kShapeBarLong || record.command.shape == kShapeU;
}

ShootFormations::BlockCounts ShootFormations::CheckBigBlock() const {
    BlockCounts counts;
    for (const BlockData& record : records_) ++(IsBigBlock(record) ? counts.big : counts.other);
    return counts;
}

ShootFormations::Type ShootFormations::SelectBlockPattern() const {
    const int big = CheckBigBlock().big;
    std::vector<Type> choices;
    // Listed twice to double its chance: without big blocks it is 2 in 7 in portrait and 2 in 6 in
    // landscape. With three or four big blocks only the square and the default are left, and with
    // more only the default.
    if (big == 0) choices.assign(2, kRosary);
    if (big <= 1) choices.push_back(kUpDown);
    if (big <= 2) choices.push_back(kCross);
    if (big <= 2 && !isWindowLandscape()) choices.push_back(kCustom);
    if (big <= 4) choices.push_back(kSquare);
    choices.push_back(kDefault);
    return choices[randomBelow(static_cast<int>(choices.size()))];
}

void ShootFormations::ShootPortrait(Type type) {
    const Size window = winSize();
    switch (type) {
        case kDefault:
            DefaultShoot({}, 0, kUp, 36);
            // Moves the launched blocks, so it must follow the launch. Their velocities stay, so
            // the column still flies straight up.
            LandscapeToPortrait();
            break;
        case kCustom: DefaultCustomShoot(); break;
        case kCross: CrossShoot(kPortraitCross, 30, 20); break;
        case kRosary: RosaryShoot(45); break;
        case kSquare:
            tossCoin() ? SquereShoot(window.at(0.5f, -0.5f), 47, kUp) : SquereShoot(window.at(0.5f, 1.5f), 5, kDown);
            break;
        case kUpDown: UpDwonShoot(32, 0); break;
        case kTestBlocks: TestAllDirecBlockShoot(kPortraitCross, 40, 30); break;
    }
    SetBlockRotation();
}

void ShootFormations::ShootLandscape(Type type) {
    switch (type) {
        case kDefault: SelectDefaultShoot(); break;
        case kCustom: break;
        case kCross: CrossShoot(kLandscapeCross, 23, 23); break;
        case kRosary: RosaryShoot(40); break;
        case kSquare: SelectSquereShot(); break;
        case kUpDown: UpDwonShoot(20, 0); break;
        case kTestBlocks: TestAllDirecBlockShoot(kLandscapeCross, 23, 23); break;
    }
    SetBlockRotation();
}

void ShootFormations::DefaultShoot(Point origin, SHOOT_DIRECTION direction, float angle, float speed) {
    const Point signs = kDirectionSigns[direction];
    for (size_t place = 0; place < records_.size(); ++place) {
        const bool big = IsBigBlock(records_[place]);
        const float spacing = big ? 140 : 120;
        const float raise = place % 2 == 0 ? 0 : big ? 240 : 220;
        // The factor 0.4 centres five records: place 2 gives 2 - 0.4 * 5 = 0, and in a playfield
        // 640 wide small blocks stand at 80, 200, 320, 440 and 560.
        const float x =
            GetMinWidth() / 2 + spacing * (static_cast<float>(place) - 0.4f * static_cast<float>(records_.size()));
        launch(records_[place], origin + Point(x * signs.x, raise * signs.y), angle, speed, kDefaultGravity);
    }
}

void ShootFormations::SelectDefaultShoot() {
    switch (drawThird()) {
        case 0: return DefaultShoot({}, 0, kUp, 28.5f);
        case 1: return DefaultShoot({-160, 0}, 2, 65, 34);
        default: return DefaultShoot({winSize().width - 160, 0}, 3, 115, 34);
    }
}

void ShootFormations::DefaultCustomShoot() {
    // The big blocks go first, and from there to the two places that have the most room.
    std::stable_partition(records_.begin(), records_.end(), IsBigBlock);
    const int big = CheckBigBlock().big;
    // Swapping 1 with 4 before 0 with 1 takes the big blocks A and B to places 1 and 4: A B c d e
    // becomes A e c d B, then e A c d B. The other order would leave B at place 0.
    if (big >= 2 && records_.size() > 4) std::swap(records_[1], records_[4]);
    if (big >= 1 && records_.size() > 1) std::swap(records_[0], records_[1]);
    tossCoin() ? DefaultShoot({}, 0, kUp, 35) : DefaultShoot({0, winSize().height}, 1, kDown, 0);
}

void ShootFormations::CrossShoot(const Angles& angles, float speedA, float speedB) {
    const size_t count = std::min(records_.size(), angles.size());
    const float bottom = (winSize().height - GetMinHeight()) / 2;
    for (size_t place = 0; place < count; ++place) {
        const size_t row = place / 2;  // The places alternate between the left and the right edge.
        // Row 0 is at the bottom of the playfield, row 1 at half its height and row 2 at its top.
        // The playfield is centred in a taller window.
        const Point edge(place % 2 == 0 ? 0 : winSize().width, bottom + GetMinHeight() / 2 * static_cast<float>(row));
        const bool fast = place < 2 || place == 4;
        // The last block leaves its edge for the bottom centre but keeps the angle of its place;
        // with five records that is the fifth, at 90 degrees and `speedA`.
        launch(records_[place], place + 1 == count ? Point(winCenter().x, 0) : edge, angles[place],
               fast ? speedA : speedB);
    }
}

/// The cross once for each colour of the wheel, whatever the records' colours are.
void ShootFormations::TestAllDirecBlockShoot(const Angles& angles, float speedA, float speedB) {
    for (size_t place = 0; place < records_.size(); ++place) {
        records_[place].command.color = kColorRed + static_cast<int>(place) % kColorPurple;
    }
    // `launch` reads this flag, so it is up only while the cross is shot, and later launches give
    // ordinary blocks again.
    testBlocks_ = true;
    CrossShoot(angles, speedA, speedB);
    testBlocks_ = false;
}

void ShootFormations::SquereShoot(Point centre, float speed, float angle) {
    const float reach = CheckBigBlock().big > 0 ? 180 : 130;
    // With five records the last one lands in the centre, between the four corners, so a small
    // block goes there if there is one.
    moveSmallBlockLast();
    launchAll({centre + Point(-reach, reach), centre + Point(reach, reach), centre + Point(-reach, -reach),
               centre + Point(reach, -reach), centre},
              angle, speed);
}

void ShootFormations::SelectSquereShot() {
    const float margin = (winSize().width - GetMinWidth()) / 2;
    const float y = -winSize().height / 2;
    switch (drawThird()) {
        case 0: return SquereShoot({winCenter().x, y}, 35, kUp);
        case 1: return SquereShoot({margin, y}, 38, 70);
        default: return SquereShoot({winSize().width - margin, y}, 38, 110);
    }
}

/// A cross that stands on its head below the window.
void ShootFormations::RosaryShoot(float speed) {
    const float x = winCenter().x;
    moveSmallBlockLast();
    // All five share one velocity, so the figure rises as a whole. The fifth place lies between
    // the arms at -160 and the foot at -480, and with five records a small block fills it if there
    // is one.
    launchAll({{x, -10}, {x - 160, -160}, {x + 160, -160}, {x, -480}, {x, -320}}, kUp, speed);
}

void ShootFormations::UpDwonShoot(float up, float down) {
    const std::vector<Point> places = GetPartitionBlockPos(records_.size(), 0);
    bool rising = tossCoin();
    for (size_t place = 0; place < places.size(); ++place, rising = !rising) {
        launch(records_[place], {places[place].x, rising ? 0 : winSize().height}, rising ? kUp : kDown,
               rising ? up : down);
    }
}

void ShootFormations::ParallelShot(float angleA, float angleB, float speed) {
    Records rowA, rowB;
    SetBlockGroup(rowA, rowB, 2);
    const auto shootRow = [&](const Records& row, float y, float angle) {
        const std::vector<Point> places = GetPartitionBlockPos(row.size(), y);
        for (size_t place = 0; place < row.size(); ++place) {
            if (BlockBase* group = launch(row[place], places[place], angle, speed)) {
                group->SetAngularVelocity(tossCoin() ? 0 : kFastSpin);
            }
        }
    };
    shootRow(rowA, 0, angleA);
    shootRow(rowB, -240, angleB);
}

void ShootFormations::SetBlockGroup(Records& first, Records& second, size_t firstCount) const {
    const auto split = records_.begin() + static_cast<std::ptrdiff_t>(std::min(firstCount, records_.size()));
    first.assign(records_.begin(), split);
    second.assign(split, records_.end());
}

std::vector<Point> ShootFormations::GetPartitionBlockPos(size_t count, float y) {
    const float left = (winSize().width - GetMinWidth()) / 2;
    // One gap more than blocks keeps both edges free and avoids a division by zero for a count of
    // 0.
    const float step = GetMinWidth() / static_cast<float>(count + 1);
    std::vector<Point> places;
    for (size_t place = 1; place <= count; ++place) places.emplace_back(left + step * static_cast<float>(place), y);
    return places;
}

void ShootFormations::moveSmallBlockLast() {
    const auto small = std::find_if_not(records_.begin(), records_.end(), IsBigBlock);
    if (small != records_.end()) std::rotate(small, small + 1, records_.end());
}

void ShootFormations::launchAll(const std::vector<Point>& places, float angle, float speed) {
    for (size_t place = 0; place < std::min(places.size(), records_.size()); ++place) {
        launch(records_[place], places[place], angle, speed);
    }
}

BlockBase* ShootFormations::launch(const BlockData& record, Point place, float angle, float speed, float gravity) {
    const BlockCommand& block = record.command;
    BlockBase* group =
        testBlocks_ ? static_cast<BlockBase*>(
                          TestAllDirectionBlock::Create(board().getBlockLayer(), block.color, place, block.shape))
                    : BlockGroup::Create(board().getBlockLayer(), block.color, place, block.shape, block.ability);
    // A block that could not be created is left out of the launched list, so the later passes need
    // no null check.
    if (!group) return nullptr;
    const float radians = angle * std::numbers::pi_v<float> / 180;
    group->SetLinearVelocity({std::cos(radians) * speed, std::sin(radians) * speed});
    group->SetGravityScale(gravity);
    return launched_.emplace_back(group);
}

void ShootFormations::SetBlockRotation() {
    bool longBarSeen = false;
    for (BlockBase* group : launched_) {
        // `std::exchange` runs only for a long bar, so the first one gets the shifted mass and
        // later ones fall through to the chance of a slow spin.
        if (group->GetBlockDataPtr()->command.shape == kShapeBarLong && !std::exchange(longBarSeen, true)) {
            // Box2D takes `I` about the body's origin and subtracts mass times the squared
            // distance of the centre. Here 2 - 1 * 1 = 1 is left, and it must stay above 0.
            group->SetMassData(&kOffCentreMass);
            group->SetAngularVelocity(tossCoin() ? 0 : kFastSpin);
        } else if (randomBelow(3) == 0) {
            group->SetAngularVelocity(tossCoin() ? kSlowSpin : -kSlowSpin);
        }
    }
}

/// The row becomes a column that rises through the middle of the window.
void ShootFormations::LandscapeToPortrait() {
    const Point pivot(winCenter().x, 0);
    for (BlockBase* group : launched_) {
        // The turn is done in points, while body positions are in metres. With the pivot at x 320,
        // a block at (200, -220) is offset by (-120, -220), which turns to (220, -120) and ends at
        // (540, -120).
        group->SetTransform(toMetres(pivot + quarterTurn(toPoints(group->GetPosition()) - pivot)), group->GetAngle());
    }
}
