// How the battle manager chooses and shoots the blocks of a turn.

#include "game/battle/board/BlockData.h"
#include "game/battle/board/BlockManager.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/board/shooter/BlocksShooter.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/manager/BattleLayers.h"
#include "game/battle/flow/scene/ScreenInterferenceLayer.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/battle/units/party/TestComboLayer.h"
#include "game/battle/units/statuses/StatusList.h"
#include "game/collection/records/ColorAttribute.h"

using namespace engine;

namespace {

// File names count from 1, so a draw of 0 to 4 becomes 1 to 5.
constexpr int kRandomPatterns = 5;
constexpr int kCriticalPatternsPerLevel = 10;

// Prefers the file with the full name and falls back to the name without its last three
// characters. If "Cut_01P.xml" does not exist, "Cut_01" with suffix "P" gives "CutP.xml". The
// fallback is returned without a check that it exists.
std::string lessonFile(const std::string& name, const std::string& suffix) {
    constexpr size_t kVariantLength = 3;
    const std::string file = format("%s%s.xml", name, suffix);
    if (fileUtils().exists(file) || name.size() < kVariantLength) return file;
    return format("%s%s.xml", name.substr(0, name.size() - kVariantLength), suffix);
}

}  // namespace

// What choosePattern decides about a shot. The defaults suit lessons and event shapes, which
// therefore give only a file name.
struct BattleManager::ShotPattern {
    std::string file;
    /// The blocks take their colours and shapes from the queue.
    bool usesQueue = true;
    /// The file is shot as it stands.
    bool prepared = true;
};

void BattleManager::ShootBlocks() {
    updateInterference();
    TestComboLayer& gauge = *playerManager().getComboLayer();
    // Must be set before the pattern is chosen, as choosePattern reads the member.
    criticalShot_ = gauge.isCriticalShoot;
    // A free shot costs no turn: BattleStep leaves the turn counters alone, and BattleEnemy grants
    // no MP for it.
    freeShot_ = criticalShot_ || tutorialState.scriptedShot;

    // A critical shot leaves the player's selection in the queue and passes an empty list instead.
    const ShotPattern pattern = choosePattern(criticalShot_ ? std::vector<BlockData*>() : queue_->CreateSelectBlock());
    // SetCameraEffect later compares the number of cut blocks with the size of this list to tell a
    // perfect stroke.
    shotBlocks_ = queue_->CreateEventBlocks(pattern.file, pattern.usesQueue);
    rainbowPending_ =
        std::ranges::any_of(shotBlocks_, [](const BlockData& block) { return block.command.color == kColorRainbow; });

    ++board_->shotCount;
    shooter_->prepared = pattern.prepared;
    shooter_->Shoot();
    // The flag holds for this one shot only, so it is taken back right after it.
    shooter_->prepared = false;

    if (criticalShot_) {
        // The level may be cleared only now, because drawCriticalPattern needed it to pick the
        // file.
        criticalLevel_ = 0;
        gauge.isEventActive = false;
        queue_->SetPosOfUI();
    } else {
        queue_->SetSelectBlock();
    }
    board_->AddBlockPatternLog(pattern.file);
    state_ = BattleState::Shoot;
}

// The first rule that fits wins: a lesson's own file, then an event shape among the selected
// cells, then a critical shot, then a random pattern. Three ordinary cells on an upright screen
// give one of "RandomEvent_1_3P.xml" to "RandomEvent_5_3P.xml".
BattleManager::ShotPattern BattleManager::choosePattern(const std::vector<BlockData*>& selected) const {
    const std::string suffix = winSize().height > winSize().width ? "P" : "L";
    const int count = static_cast<int>(selected.size());
    if (tutorialState.hasShotName) return {lessonFile(tutorialState.shotName, suffix)};

    for (const BlockData* cell : selected) {
        const int shape = cell->command.shape;
        // The first cell with an event shape decides for the whole shot. The second number in the
        // name is the count of all selected cells, not just of those with the shape.
        if (isEventShape(shape)) return {format("Event_%d_%d%s.xml", shape - kEventShapeBase, count, suffix)};
    }
    if (criticalShot_) return {.file = drawCriticalPattern(suffix), .usesQueue = false};
    return {.file = format("RandomEvent_%d_%d%s.xml", randomBelow(kRandomPatterns) + 1, count, suffix),
            .prepared = false};
}

std::string BattleManager::drawCriticalPattern(const std::string& suffix) const {
    const auto byLevel = criticalPatterns_.find(suffix);
    // No pattern for this orientation gives an empty name. Past this line there is at least one
    // level to choose from.
    if (byLevel == criticalPatterns_.end()) return "";
    // A level without a pattern borrows from the nearest that has one.
    const int wanted = std::min(criticalLevel_, TestComboLayer::kMaxLevel);
    // With patterns for levels 1 and 4 and level 2 wanted, the distances are 1 and 2, so level 1
    // is taken.
    const auto distance = [wanted](const auto& level) { return std::abs(level.first - wanted); };
    const std::vector<std::string>& files = std::ranges::min_element(byLevel->second, {}, distance)->second;
    return files[randomBelow(static_cast<int>(files.size()))];
}

void BattleManager::CreateOrientationNCPatterns() {
    for (const char* suffix : {"P", "L"}) {
        for (int level = 1; level <= TestComboLayer::kMaxLevel; ++level) {
            for (int number = 1; number <= kCriticalPatternsPerLevel; ++number) {
                const std::string file = format("CriticalEvent_%d_%d%s.xml", level, number, suffix);
                // A level gets its entry only together with its first file, so drawCriticalPattern
                // never draws from an empty list. Each number is tried by itself, so gaps in the
                // numbering do no harm.
                if (CheckNoTutorialPattern(file)) criticalPatterns_[suffix][level].push_back(file);
            }
        }
    }
}

int BattleManager::CalcCriticalEventLevel() {
    return TestComboLayer::levelOf(playerManager().GetCriticalComboCount());
}

// Keeps one layer for as long as the statuses ask for it. PuzzleEffect ends the disturbance but
// leaves the layer in place, and the next shot starts it again here.
void BattleManager::updateInterference() {
    const auto& statuses = playerManager().getStatuses();
    if (!IsScreenInterference(statuses)) {
        // The member is cleared along with the removal, so PuzzleEffect does not reach for a layer
        // that is gone.
        if (interference_) std::exchange(interference_, nullptr)->removeFromParent();
        return;
    }
    if (!interference_) {
        interference_ = ScreenInterferenceLayer::create(GetInterferenceSpriteNum(statuses));
        battleLayer_->addChild(interference_, battleZ::Interference);
    }
    interference_->Start();
}
