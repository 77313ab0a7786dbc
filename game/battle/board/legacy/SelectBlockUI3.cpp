/*
 * Offers a row of random coloured marks and turns the one tapped into the blocks of the next turn.
 * CreateSelectList empties the row and fills it anew. A tap goes to `take`, which draws the blocks
 * into `taken_`, drops the mark and schedules the start of the turn. CreateSelectBlock then gives
 * access to those blocks. `init` must have succeeded first, since the other steps use its menu and
 * background.
 */
#include "game/battle/board/legacy/SelectBlockUI3.h"

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/board/selector/SelectBlockUI4.h"
#include "game/battle/flow/Attributes.h"
#include "game/battle/flow/BattleManager.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 182;
constexpr float kMarkGap = 24;
constexpr int kShapeKinds = 3;

/// The pattern of the very first floor, whose marks are of one colour and have no abilities.
constexpr char kPlainPattern[] = "DL1-01";

/// A draw below the first ratio keeps the mark's colour; each ratio passed moves it one step round the wheel.
using Ratios = std::array<float, 3>;
constexpr std::array<Ratios, kShapeKinds> kColorRatios{{{2, 2, 2}, {0.75f, 0.95f, 1.1f}, {0.4f, 0.6f, 0.8f}}};

// Each entry is equally likely, so the repeated zeros are weights: five of the ten draws give no
// ability.
constexpr std::array<unsigned, 10> kAbilities{
    0, 0, 0, kAbilityAllAttack, 0, kAbilityOneWay, kAbilityCutTwice, kAbilityOneWay | kAbilityCutTwice, kAbilityHeart,
    0};

int drawColor(const SelectBlockData& mark) {
    const Ratios& ratios = kColorRatios.at(mark.shapeKind);
    const auto steps = std::upper_bound(ratios.begin(), ratios.end(), randomUnit()) - ratios.begin();
    // Purple, 5, also serves as the number of colours. One step from purple gives 1 + (4 + 1) % 5
    // = 1, which is red again.
    return kColorRed + (mark.color - kColorRed + static_cast<int>(steps)) % kColorPurple;
}

}  // namespace

bool SelectBlockUI3::init(Callback<> start) {
    start_ = std::move(start);
    background_ = add(Sprite::create("BlockSelector.png"), {});
    if (!background_) return false;
    background_->setRotation(90);
    menu_ = add(Menu::create(), {});
    SetUiPosition();
    return true;
}

void SelectBlockUI3::SetUiPosition() {
    background_->setPosition(winCenter().x, kRowHeight);
    menu_->setPosition(background_->getPosition());
    menu_->alignItemsHorizontally(kMarkGap);
}

void SelectBlockUI3::CreateSelectList() {
    DestroySelectList();
    SetSelectBlock();
}

void SelectBlockUI3::DestroySelectList() {
    menu_->removeAllChildren();
    marks_.clear();
}

void SelectBlockUI3::SetSelectBlock() {
    // Adds only what is missing, so marks already in the row are kept unless DestroySelectList has
    // run before.
    while (marks_.size() < kMarkCount) {
        MenuItem* item =
            MenuItemImage::create("SelectorIcon.png", "SelectorIcon.png", bind(this, &SelectBlockUI3::take));
        marks_.push_back({item, drawMark()});
        item->setColor(attributeColor(marks_.back().shot.color));
        menu_->addChild(item);
    }
    // New items have to be lined up again, or they would not take their places in the row.
    SetUiPosition();
}

SelectBlockData SelectBlockUI3::drawMark() {
    SelectBlockData mark{board().GetBlockSelectCount(), GetRandomBlokColor(battle().GetBattleModelPtr())};
    if (board().GetBlockPatternId() == kPlainPattern) return mark;
    mark.shapeKind = randomBelow(kShapeKinds);
    mark.ability = CreateRandomAbility();
    // From one block up to all of them: with three blocks the count is 1, 2 or 3. The block count
    // must be at least 1.
    mark.abilityCount = 1 + randomBelow(mark.blockCount);
    return mark;
}

unsigned SelectBlockUI3::CreateRandomAbility() {
    return kAbilities[randomBelow(kAbilities.size())];
}

std::vector<BlockData> SelectBlockUI3::CreateBlockDatas(const SelectBlockData& mark) {
    std::vector<BlockData> blocks(mark.blockCount);
    for (int place = 0; place < mark.blockCount; ++place) {
        // The ability goes to the first blocks: with four blocks and a count of 2, places 0 and 1
        // carry it. Colour and shape are drawn for each block separately.
        blocks[place].command = {.ability = place < mark.abilityCount ? mark.ability : 0,
                                 .color = drawColor(mark),
                                 .shape = kShapeBar + randomBelow(kLastBoardShape)};
        SetAbilityBlockKind(&blocks[place]);
    }
    return blocks;
}

std::vector<BlockData> SelectBlockUI3::CreateBlockDatasFromPattern(const SelectBlockData& mark) {
    std::vector<BlockData> blocks = CreateBlockDatas(mark);
    for (BlockData& block : blocks) {
        // A pattern that names a board shape imposes it on all the blocks; otherwise each keeps
        // its random one.
        if (const int shape = board().GetBlockPattern().shape; isBoardShape(shape)) block.command.shape = shape;
    }
    return blocks;
}

void SelectBlockUI3::take(MenuItem* item) {
    const auto mark = std::find_if(marks_.begin(), marks_.end(), [&](const Mark& each) { return each.item == item; });
    // The blocks are drawn before the mark is erased, because `mark` points into the list.
    taken_ = CreateBlockDatasFromPattern(mark->shot);
    marks_.erase(mark);
    item->removeFromParent();
    // Scheduled, not called, so that the turn starts after the menu's callback has returned.
    scheduleOnce(bind(this, &SelectBlockUI3::startTurn));
}

std::vector<BlockData*> SelectBlockUI3::CreateSelectBlock() {
    std::vector<BlockData*> blocks;
    // These point into `taken_`, so they hold only until the next `take` replaces it.
    for (BlockData& block : taken_) blocks.push_back(&block);
    return blocks;
}
