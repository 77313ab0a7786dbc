// The selector's queue, and the shots that are made from it.

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/board/selector/QueueList.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/board/shooter/BlockShootData.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/player/UserModel.h"

using namespace engine;

namespace {

constexpr int kCellZ = 1;
constexpr int kLastScenarioWithoutRainbows = 5;
/// What a cell hands on to its block.
constexpr unsigned kInheritedAbilities = kAbilityAllAttack | kAbilityHeart | kAbilityTime;

// The words complete the names of the icon frames, such as SelectorIcon_red.png. The index is a
// cell's colour, which showColor checks first.
constexpr std::array kColorWords{"question", "red", "blue", "green", "white", "black", "heart", "question"};

bool isCellColor(int color) {
    return color >= kColorNone && color <= kColorFiller;
}

/// A colour that a shot's block can have: colour 0 would make blocks whose clean cuts count as failures.
bool isBlockColor(int color) {
    return color >= kColorRed && color <= kColorFiller;
}

// Turns a block of the file into a launch record. The file's own colour is not read: the filler
// colour stands until takeFromQueue replaces it, and stays when the queue is not used.
BlockData recordOf(const BlockShootData::Block& block) {
    BlockData record;
    record.position = {block.x, block.y};
    record.rotation = block.rotation;
    record.linearVelocity = {block.velocityX, block.velocityY};
    record.angularVelocity = block.spin;
    record.sleepTime = block.sleep;
    record.command = {.ability = static_cast<unsigned>(block.ability), .color = kColorFiller, .shape = block.shapeId};
    return record;
}

/// Two lessons need a block that the queue may not hold.
void applyLesson(BlockCommand& block, int place) {
    if (!battle().tutorialState.hasShotName) return;
    if (place == 1 && battle().IsTutorialShotWithName("RainbowEvent_1_3")) block.color = kColorRainbow;
    if (battle().IsTutorialShotWithName("TimeBlockEvent_1_4")) block.ability |= kAbilityTime;
}

}  // namespace

// Draws evenly among the colours from red to purple that the model does not list as obstructive.
// If it lists them all, red is returned, so randomBelow is never asked for a number below 0
// candidates.
int GetRandomBlokColor(const BattleModel* model) {
    const std::vector<int>& unused = model->getObstructiveAttributes();
    std::vector<int> candidates;
    for (int color = kColorRed; color <= kColorPurple; ++color) {
        if (std::find(unused.begin(), unused.end(), color) == unused.end()) candidates.push_back(color);
    }
    return candidates.empty() ? kColorRed : candidates[randomBelow(static_cast<int>(candidates.size()))];
}

int SelectBlockUI4::selectCount() {
    return board().GetBlockSelectCount();
}

// The furthest start at which a full selection still fits: 25 for 30 cells and a selection of 5,
// and 0 when the queue is shorter than the selection.
int SelectBlockUI4::lastFirstSelected() const {
    return std::max(static_cast<int>(cells.size()) - selectCount(), 0);
}

void SelectBlockUI4::CreateSelectList() {
    DestroySelectList();
    fillQueue();
}

void SelectBlockUI4::DestroySelectList() {
    // newCells points into the records that are about to be deleted, so a running fly-in has to
    // end first.
    if (addPending) SetSkipAddBlockEffect();
    for (const auto& cell : cells) cell->removeSprites();
    cells.clear();
}

Array SelectBlockUI4::CreateSelectBlockDataToCCArray() const {
    Array saved;
    for (const auto& cell : cells) {
        saved.push_back(Dictionary{{"color", std::to_string(cell->command.color)},
                                   {"shape", std::to_string(cell->command.shape)},
                                   {"ability", std::to_string(cell->command.ability)}});
    }
    return saved;
}

// Restores what CreateSelectBlockDataToCCArray has saved. An empty save leaves the present queue
// in place, entries beyond kQueueLength are dropped, and a short save is topped up with drawn
// cells. A colour that no block can have is drawn anew.
void SelectBlockUI4::CreateSelectBlockDataFromCCArray(const Array& saved) {
    if (!saved.empty()) DestroySelectList();
    for (const Value& entry : saved) {
        if (cells.size() == kQueueLength) break;
        const int color = entry["color"].asInt();
        auto cell = std::make_unique<BlockData>();
        cell->command = {.ability = static_cast<unsigned>(entry["ability"].asInt()),
                         .color = isBlockColor(color) ? color : GetRandomBlokColor(battle().GetBattleModelPtr()),
                         .shape = entry["shape"].asInt()};
        appendCell(std::move(cell));
    }
    fillQueue();
}

void SelectBlockUI4::fillQueue() {
    while (cells.size() < kQueueLength) setCellOpacity(appendCell(drawCell()), 0);
    ChangeCellPos();
    // From scenario 6 on, takeFromQueue turns blocks that hit all enemies into rainbows.
    allAttackAsRainbow = UserModel::getInstance()->getCurrent_scenario() > kLastScenarioWithoutRainbows;
}

// Only the ability is taken from the pattern's row here. The shape is drawn when the cell is
// selected, in CreateSelectBlock.
std::unique_ptr<BlockData> SelectBlockUI4::drawCell() {
    auto cell = std::make_unique<BlockData>();
    cell->command.ability = GetBattleAbilityFromPattern(board().GetBlockPattern());
    cell->command.color = GetRandomBlokColor(battle().GetBattleModelPtr());
    return cell;
}

// The queue owns the record through a pointer, so the returned reference stays valid while the
// vector grows and until the cell is erased. SetSelectBlock relies on this when it keeps addresses
// in newCells.
BlockData& SelectBlockUI4::appendCell(std::unique_ptr<BlockData> cell) {
    cell->icon = CreateAbilityIconSprite(cell->command.ability);
    CreateCellSprite(cell.get());
    list_->addChild(cell->sprite, kCellZ, static_cast<int>(cells.size()));
    return *cells.emplace_back(std::move(cell));
}

// Needs the icon to be set already. It serves the cells of the queue and the flying copies of
// SetBlockAnimation alike.
void SelectBlockUI4::CreateCellSprite(BlockData* cell) const {
    SetAbilityBlockKind(cell);
    cell->sprite = Sprite::create();
    showColor(*cell);
    cell->sprite->addChild(cell->icon);
}

// Changes only the picture, never the command. That is how a grayed queue keeps its colours and
// can show them again later.
void SelectBlockUI4::showColor(BlockData& cell) const {
    const int color = !grayed && isCellColor(cell.command.color) ? cell.command.color : kColorNone;
    spriteFrameCache().addSpriteFramesWithFile("battle/texture/SelectIcon.plist");
    cell.sprite->initWithSpriteFrameName(format("SelectorIcon_%s.png", kColorWords[color]));
}

std::vector<BlockData*> SelectBlockUI4::selectedCells() const {
    std::vector<BlockData*> run;
    // The run is cut off at the end of the queue: starting at 28 of 30 cells with a selection of
    // 5, it holds 2.
    const size_t end = std::min<size_t>(firstSelected + selectCount(), cells.size());
    for (size_t index = firstSelected; index < end; ++index) run.push_back(cells[index].get());
    return run;
}

// Gives each selected cell a shape from a row of its own and adds that row's cutting ability to
// what the cell already has. The start is pulled back first, so that the run is as long as the
// queue allows.
std::vector<BlockData*> SelectBlockUI4::CreateSelectBlock() {
    firstSelected = std::min(firstSelected, lastFirstSelected());
    std::vector<BlockData*> run = selectedCells();
    for (BlockData* cell : run) {
        const BlockPatternData row = board().GetBlockPattern();
        cell->command.shape = row.shape;
        cell->command.ability |= getCuttingAbilityFromPattern(row);
    }
    return run;
}

// Makes the records of a scripted shot, and none if the file cannot be read. With the queue, each
// block takes the cell at its place, and the shot ends early where the cells run out. The cells
// stay in the queue; SetSelectBlock is what removes them.
std::vector<BlockData> SelectBlockUI4::CreateEventBlocks(const std::string& shootFile, bool useQueue) {
    BlockShootData file;
    if (!file.LoadFromFile(shootFile)) return {};
    const int count = static_cast<int>(file.getBlocks().size());
    const auto rainbows = playerManager().GetStatusRainbowFlags(count);

    std::vector<BlockData> records;
    for (int place = 0; place < count; ++place) {
        if (useQueue && firstSelected + place >= static_cast<int>(cells.size())) break;
        BlockData& record = records.emplace_back(recordOf(file.getBlocks()[place]));
        if (useQueue) takeFromQueue(record.command, place, rainbows[place]);
    }
    return records;
}

// Lays the cell's colour and its inheritable abilities over the block, whose other abilities still
// come from the file. A blue cell with kAbilityAllAttack gives a blue block up to scenario 5 and a
// rainbow after it. The lesson comes last, so that its colour wins over both.
void SelectBlockUI4::takeFromQueue(BlockCommand& block, int place, bool rainbow) const {
    const BlockCommand& cell = cells[firstSelected + place]->command;
    block.color = cell.color;
    block.ability |= cell.ability & kInheritedAbilities;
    if (rainbow) block.ability |= kAbilityAllAttack;
    if (rainbow || (allAttackAsRainbow && (block.ability & kAbilityAllAttack))) block.color = kColorRainbow;
    applyLesson(block, place);
}

// Uses up the selected cells, appends as many new ones, and leaves it to UpdateShiftCell to bring
// them in.
void SelectBlockUI4::SetSelectBlock() {
    // This also empties newCells, whose size the loop below compares with the number of used
    // cells.
    if (addPending) SetSkipAddBlockEffect();
    // Collected before anything is erased, because each erasure shifts the indices of the cells
    // behind it.
    const std::vector<BlockData*> used = selectedCells();
    for (BlockData* cell : used) {
        // The sprites go first, since erasing the entry deletes the record that refers to them.
        cell->removeSprites();
        RemoveVectorBlockData(cells, cell);
    }
    while (newCells.size() < used.size()) {
        newCells.push_back(&appendCell(drawCell()));
        setCellOpacity(*newCells.back(), 0);
    }
    // Kept apart from newCells, which is cleared before the flying copies are removed.
    newCellCount = static_cast<int>(used.size());
    addPending = true;
}

bool SelectBlockUI4::RemoveVectorBlockData(Cells& list, const BlockData* record) {
    return std::erase_if(list, [&](const auto& entry) { return entry.get() == record; }) > 0;
}

bool SelectBlockUI4::isInBlockKind(int color) const {
    return !GetSomeKindBlockData(color, selectedCells()).empty();
}

// Recolours one cell. An index outside the queue, a colour that no block can have and the colour
// it already has are all ignored, which lets the callers below loop without checking the queue's
// length.
void SelectBlockUI4::ChangeBlock(int index, int color) {
    if (index < 0 || index >= static_cast<int>(cells.size())) return;
    BlockData& cell = *cells[index];
    if (!isBlockColor(color) || cell.command.color == color) return;

    const int before = std::exchange(cell.command.color, color);
    // Pink and the heart ability go together. A cell that turns pink loses its old ability for the
    // heart, and one that stops being pink is left with none; between other colours the ability
    // stays.
    if (before == kColorPink || color == kColorPink) {
        cell.command.ability = color == kColorPink ? kAbilityHeart : 0u;
        cell.icon->initWithFile("Dummy.png");
    }
    // Under gray only the command changes. SetAllGray shows the new colour when the gray is
    // lifted.
    if (grayed) return;
    showColor(cell);
    cell.icon->setVisible(true);
    sparkle(cell);
}

void SelectBlockUI4::ChangeBlockKind(int from, int to) {
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        if (cells[index]->command.color == from) ChangeBlock(index, to);
    }
}

void SelectBlockUI4::ChangeBlockKindFirst(int color, int count) {
    for (int index = 0; index < std::min(count, kQueueLength); ++index) ChangeBlock(index, color);
}

void SelectBlockUI4::ChangeBlockKindisSelect(int color) {
    for (int place = 0; place < selectCount(); ++place) ChangeBlock(firstSelected + place, color);
}

void SelectBlockUI4::SaveTmpBlockKindArray() {
    savedColors.clear();
    for (const auto& cell : cells) savedColors.push_back(cell->command.color);
}

// Colours go back by index, not by cell, so a queue that has moved on in between gets them at the
// same places.
void SelectBlockUI4::LoadTmpBlockKindArray() {
    for (int index = 0; index < static_cast<int>(savedColors.size()); ++index) ChangeBlock(index, savedColors[index]);
}

void SelectBlockUI4::SetAllGray(bool gray) {
    grayed = gray;
    for (const auto& cell : cells) {
        showColor(*cell);
        cell->icon->setVisible(!gray);
    }
}
