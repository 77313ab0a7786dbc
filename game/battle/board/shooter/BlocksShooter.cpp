/*
 * Turns the battle's list of records into blocks on the board. Shoot either launches the records
 * as prepared or first has ShootRandomEvent draw their shape, spin and rotation; both ways end in
 * EventShoot. The list is changed in place, so whoever reads it afterwards sees the shapes that
 * were really launched.
 */
#include "game/battle/board/shooter/BlocksShooter.h"

#include <numbers>

#include "game/battle/board/blocks/BlockGroup.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

/// What a record's velocity and sleep, and its spin, are multiplied by at the launch.
constexpr double kLaunchFactor = 1.57;
constexpr double kSpinFactor = 3.7;

constexpr int kMaxDraws = 200;
constexpr int kSpinOdds = 4;
constexpr int kSpinSteps = 100;
constexpr float kMaxSpin = 4;

float times(float value, double factor) {
    return static_cast<float>(value * factor);
}

/// The short cranks only come from files that are launched as they stand.
bool suitsRandomShot(int shape) {
    return isBoardShape(shape) && shape != kShapeCrank && shape != kShapeCrankRev;
}

/// A plain bar stands in when the stage's pattern has nothing that suits.
BlockPatternData drawRow() {
    // The draws are limited because a pattern may hold no suitable row at all, and the loop would
    // then never end.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const BlockPatternData row = board().GetBlockPattern();
        if (suitsRandomShot(row.shape)) return row;
    }
    return {.shape = kShapeBar};
}

// Three blocks in four do not spin. The others get 0.04 to 4 in steps of 0.04, in either
// direction; the 1 added to the draw keeps 0 out. At the launch kSpinFactor makes the largest
// 14.8.
float drawSpin() {
    if (randomBelow(kSpinOdds) != 0) return 0;
    const float spin = static_cast<float>(randomBelow(kSpinSteps) + 1) / kSpinSteps * kMaxSpin;
    return randomBelow(2) == 0 ? spin : -spin;
}

// Records are measured from the window's centre and in degrees, while the group wants window
// points and radians: 90 degrees become half of pi. A sleep of 2 seconds becomes 3.14.
BlockGroup* launch(const BlockData& record) {
    const BlockCommand& block = record.command;
    BlockGroup* group = BlockGroup::Create(board().getBlockLayer(), block.color, record.position + winCenter(),
                                           record.rotation * std::numbers::pi_v<float> / 180, block.shape,
                                           block.ability, times(record.sleepTime, kLaunchFactor));
    group->SetLinearVelocity(
        {times(record.linearVelocity.x, kLaunchFactor), times(record.linearVelocity.y, kLaunchFactor)});
    group->SetAngularVelocity(times(record.angularVelocity, kSpinFactor));
    group->SetGravityScale(1);
    return group;
}

}  // namespace

void BlocksShooter::Shoot() {
    // The board may have deleted the last shot's blocks, so their pointers are dropped before new
    // ones are added.
    launched.clear();
    prepared ? EventShoot() : ShootRandomEvent();
    battle().breakSoundCount = 0;
    AudioManager::getInstance()->playSE("sounds/EDGE_SE03");
}

void BlocksShooter::ShootRandomEvent() {
    for (BlockData& record : shotList) {
        const BlockPatternData row = drawRow();
        record.command.shape = row.shape;
        // In a random shot only the two bars take the row's cutting ability. Position, velocity
        // and sleep keep the record's values for every shape.
        if (row.shape == kShapeBar || row.shape == kShapeBarLong) {
            record.command.ability |= getCuttingAbilityFromPattern(row);
        }
        record.angularVelocity = drawSpin();
        record.rotation = static_cast<float>(randomBelow(360));
    }
    EventShoot();
}

void BlocksShooter::EventShoot() {
    // A shape forced by a party status replaces those of all records, and they lose kAbilityOneWay
    // with it.
    if (const int forced = playerManager().GetStatusSettingShape(); isBoardShape(forced)) {
        for (BlockData& record : shotList) {
            record.command.shape = forced;
            record.command.ability &= ~kAbilityOneWay;
        }
    }
    // What cannot be shot must not count against cutting every block of the turn.
    std::erase_if(shotList, [](const BlockData& record) { return !isBoardShape(record.command.shape); });
    for (const BlockData& record : shotList) launched.push_back(launch(record));
}
