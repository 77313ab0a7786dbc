/*
 * Holds the objects of the board, and runs, draws and removes them. `Update` takes in new objects,
 * deletes the dead, gives the rest their sub-step and then updates the stroke detector. Broken
 * blocks leave commands in a list for their blade, which the counting methods read. The number and
 * pattern of the next blocks come from the block order, by dungeon, wave and critical combo.
 * `Initialize` must come first and `Finalize` last, since the layers, the command lists and the
 * contact listener exist only between them.
 */
#include "game/battle/board/BlockManager.h"

#include <box2d/b2_world.h>

#include "engine/core/Saturating.h"
#include "game/battle/board/ScreenTurn.h"
#include "game/battle/board/blade/StrokeMotionDetecter.h"
#include "game/battle/board/drawing/Block3DLayer.h"
#include "game/battle/board/drawing/DrawInfo.h"
#include "game/battle/board/patterns/BlockOrderModel.h"
#include "game/battle/board/physics/BlockContactListener.h"
#include "game/battle/board/physics/PhysicsManager.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/data/files/DirectoryPath.h"
#include "game/script/layout/CCBManager.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/graphics/GraphicManager.h"
#include "game/ui/layout/CCLocalizedSprite.h"

using namespace engine;

namespace {

constexpr int kLayer3DZ = 50;
constexpr int kBlockLayerZ = 100;

constexpr int kFewestBlocks = 3;
constexpr int kMostBlocks = 6;
/// Later waves bring as many blocks as this one.
constexpr int kLastCountedWave = 10;

constexpr std::array kCommonPictures{"blocks/niji01.png",  "icon_point.png", "all_atk_icon.png",   "heart_icon.png",
                                     "fire.png",           "Shadow.png",     "block_message1.png", "SelectIcon.png",
                                     "block_message2.png", "one_pixel.png"};

void preloadMeshes(int shape) {
    for (const std::string& file : blockMeshFiles(shape)) GraphicManager::GetInstance()->CreateWaveFrontObj(file);
}

void turnWithScreen(BlockBase& block) {
    const Point turned = turnedWithScreen(toPoints(block.GetPosition()), battle().isPortrait());
    block.SetTransform(toMetres(turned), block.GetAngle() + kPi / 2);
}

int criticalCombo() {
    return static_cast<int>(playerManager().GetCriticalComboCount());
}

}  // namespace

BlockManager::BlockManager() {
    instance_ = this;
}

// A newer manager may already have taken this one's place, and then its pointer is left alone.
BlockManager::~BlockManager() {
    if (instance_ == this) instance_ = nullptr;
}

bool BlockManager::Initialize(Layer* battleLayer) {
    LoadBlockTexture();
    // The headlines of cuts are in the player's language.
    SPlayer::CCBManager::sharedManager()->registLoader("CCLocalizedSprite", CCLocalizedSpriteLoader::loader());
    blockLayer = battleLayer->add(Layer::create(), {}, kBlockLayerZ);
    layer3D = battleLayer->add(Block3DLayer::create(), {}, kLayer3DZ);
    drawInfo = std::make_unique<DrawInfo>();

    strokeDetector = std::make_unique<StrokeMotionDetecter>();
    strokeDetector->Initialize(this);
    debugLabel = blockLayer->add(LabelTTF::create("", "Thonburi", 24), {});
    debugLabel->setColor({0, 0, 0});
    debugLabel->setAnchorPoint(anchor::TopLeft);
    // The methods that read commands take the first list, so one must exist.
    commandLists.resize(1);

    contactListener = std::make_unique<BlockContactListener>();
    PhysicsManager::GetInstance()->setGravity(getGravity());
    // The world keeps only this plain pointer, so the listener has to stay alive until `Finalize`
    // clears it.
    PhysicsManager::GetInstance()->getWorld().SetContactListener(contactListener.get());
    InitBlockPatternLog();
    return true;
}

// The blocks go while the listener is still registered, because destroying their bodies reports
// ends of contact. The world then forgets the listener before it is freed.
void BlockManager::Finalize() {
    // The blocks write to the log as they go.
    DestroyAllBlock();
    ReleaseBlockPatternLog();
    layer3D->removeFromParent();
    layer3D = nullptr;
    drawInfo.reset();
    commandLists.clear();
    PhysicsManager::GetInstance()->getWorld().SetContactListener(nullptr);
    contactListener.reset();
    DeleteBlockTexture();
    blockOrder = nullptr;
    strokeDetector.reset();
}

void BlockManager::LoadBlockTexture() {
    fileUtils().addSearchPath("battle/shoot");
    fileUtils().addSearchPath(DirectoryPath::getBattleDirPath() + "battle/shoot");
    const auto keep = [this](const std::string& file) {
        if (Texture* texture = textureCache().addImage(file)) textures_.push_back(texture);
    };

    for (int shape = kShapeBar; shape <= kLastBoardShape; ++shape) {
        loadBlockShape(shape);
        preloadMeshes(shape);
        for (int color = kColorRed; color <= kColorRainbow; ++color) keep(format("block%d_color%d.png", shape, color));
        keep(format("block%d_glw1.png", shape));
    }
    for (const char* file : kCommonPictures) keep(file);
}

// The list changes before the loop and must not change within it, as that would invalidate the
// iterators. New objects therefore wait in `addedBlocks`, and one that dies in its handler stays
// until the next update.
void BlockManager::Update() {
    admitAddedBlocks();
    removeDeadBlocks();
    int index = 0;
    for (const auto& block : blocks) {
        block->Update(index++);
        if (battle().flags().turned()) turnWithScreen(*block);
    }
    strokeDetector->Update();
}

// Two passes, since a mesh drawn after a glow could cover it. The depth test is switched back on
// for whatever is drawn next.
void BlockManager::Draw3D() {
    drawInfo->lookAt(winSize());
    for (const auto& block : blocks) block->Draw();
    Renderer::shared().setDepthTest(false);
    for (const auto& block : blocks) block->EffectDraw();
    Renderer::shared().setDepthTest(true);
}

void BlockManager::SetDebugString(const std::string& text, Point topLeft) {
    debugLabel->setString(text);
    debugLabel->setPosition(topLeft);
}

// Objects

void BlockManager::admitAddedBlocks() {
    for (auto& block : addedBlocks) blocks.push_back(std::move(block));
    addedBlocks.clear();
}

void BlockManager::removeDeadBlocks() {
    // The index moves on only when nothing was removed. In A, dead B, dead C, removing B at 1
    // shifts C to 1, where it is tested next.
    for (size_t i = 0; i < blocks.size();) {
        if (blocks[i]->isDestroy()) {
            RemoveBlock(blocks[i].get());
        } else {
            ++i;
        }
    }
}

// A pointer that is not in `blocks` is ignored, so objects still in `addedBlocks` are not found.
void BlockManager::RemoveBlock(BlockBase* block) {
    const auto found = std::find_if(blocks.begin(), blocks.end(), [block](auto& live) { return live.get() == block; });
    if (found == blocks.end()) return;
    block->Destroy();
    blocks.erase(found);
}

// Waiting objects are taken in first so that they are destroyed too. Deletion is a second step:
// while bodies report ends of contact, the objects on the other side still exist.
void BlockManager::DestroyAllBlock() {
    admitAddedBlocks();
    for (const auto& block : blocks) block->Destroy();
    blocks.clear();
}

void BlockManager::DebugDestroyAllBlock() {
    for (const auto& block : addedBlocks) block->Destroy();
    addedBlocks.clear();
}

// The pointers are in board order and stay good only until the blocks are removed.
std::vector<BlockBase*> BlockManager::CreateBreakWaitBlockList() const {
    std::vector<BlockBase*> waiting;
    for (const auto& block : blocks) {
        const bool cut = block->is(BlockState::BreakWait) || block->is(BlockState::Break);
        if (cut && block->GetBlockDataPtr()->kind == BlockData::Kind::Block) waiting.push_back(block.get());
    }
    return waiting;
}

void BlockManager::ClearBlockFlags() {
    for (const auto& block : blocks) block->ClearTouchFlags();
}

// Gives blocks still in play one extra update. The index counts skipped objects too: in a list of
// blade, block, block the blocks get 1 and 2, as in `Update`.
void BlockManager::judgeEndOfStroke() {
    if (!battle().is(BattleState::Puzzle)) return;
    int index = 0;
    for (const auto& block : blocks) {
        if (block->is(BlockState::Wait) && block->GetBlockDataPtr()->kind == BlockData::Kind::Block)
            block->Update(index);
        ++index;
    }
}

// Slow motion

void BlockManager::GetAllBlockDefault() {
    for (const auto& block : blocks) block->GetDefault();
}

void BlockManager::SetAllBlockDefault() {
    for (const auto& block : blocks) block->SetDefault();
}

// Scales the present motion, so two calls with 0.5 leave a quarter; the way back is
// `SetAllBlockDefault` after an earlier `GetAllBlockDefault`. A velocity of exactly zero becomes
// one metre per second along negative y, and in Box2D setting a velocity other than zero also
// wakes a sleeping body.
void BlockManager::SetAllBlockVelocity(float factor) {
    for (const auto& block : blocks) {
        const b2Vec2 velocity = factor * block->GetLinearVelocity();
        block->SetLinearVelocity(velocity == b2Vec2(0, 0) ? b2Vec2(0, -1) : velocity);
        block->SetAngularVelocity(factor * block->GetAngularVelocity());
    }
}

// Commands

void BlockManager::SetBlockCommand(int bladeIndex, const BlockCommand& command) {
    // A command without a blade is dropped; any other index must have a list, or `at` throws.
    if (bladeIndex != BlockData::kNoBlade) commandLists.at(bladeIndex).commands.push_back(command);
}

void BlockManager::ResetBlockCommand() {
    for (BlockCommandArray& list : commandLists) list.Destroy();
}

// Tests one bit, so other flags do not matter: broken states of 2, 6 and 1 give a count of two.
int BlockManager::GetCriticalCount() const {
    const std::vector<BlockCommand>& commands = commandLists.front().commands;
    const auto isClean = [](const BlockCommand& command) { return command.brokenState & kBrokenClean; };
    return static_cast<int>(std::count_if(commands.begin(), commands.end(), isClean));
}

bool BlockManager::GetLastBlockBrokenState(unsigned mask) const {
    const std::vector<BlockCommand>& commands = commandLists.front().commands;
    return !commands.empty() && (commands.back().brokenState & mask);
}

int BlockManager::GetTotalStrightCount() const {
    return strokeDetector->getStraightCount();
}

void BlockManager::DidStrightSlash() {
    battle().AddHeadlineEffect("view/BattleEffect/Titles/StraightSlash.ccbi");
    AudioManager::getInstance()->playSE("sounds/EDGE_SE24");
    if (battle().tutorialState.storyRunning) battle().tutorialState.straightDone = true;
}

// What a turn brings

void BlockManager::SetBlockOrder(BlockOrderModel* order) {
    blockOrder = order ? order : BlockOrderModel::create();
    CalcBlockSelectCount();
}

// Without a model or an order the old count stays. The result depends on wave, combo and bonus, so
// it has to be worked out again when one of them changes.
void BlockManager::CalcBlockSelectCount() {
    const BattleModel* model = battle().GetBattleModelPtr();
    if (!model || !blockOrder) return;
    const int wave = std::clamp(battle().getWavesStarted(), 1, kLastCountedWave);
    const int ordered =
        blockOrder->GetNextBlockCount(model->getDungeonId(), model->getDungeonLayerId(), wave, criticalCombo());
    // An order of 4 with a bonus of 3 gives 7, cut to 6; an order of 2 without bonus is raised to
    // 3. The saturating sum keeps a huge bonus from overflowing before the clamp.
    blockSelectCount = std::clamp(engine::saturatingAdd(ordered, selectCountBonus), kFewestBlocks, kMostBlocks);

    const TutorialBattleState& lesson = battle().tutorialState;
    if (!lesson.storyHandler) return;
    // The tutorial is applied after the clamp, so it may go below three; the story check comes
    // last and wins.
    if (lesson.scriptedShot && lesson.shotSelectCount >= 1) blockSelectCount = lesson.shotSelectCount;
    if (battle().IsStoryIdCmp("0")) blockSelectCount = 1;
}

// The wave is passed on as it is, while `CalcBlockSelectCount` limits it to between 1 and 10.
BlockPatternData BlockManager::GetBlockPattern() const {
    const BattleModel& model = *battle().GetBattleModelPtr();
    return blockOrder->GetNextBlockPattern(model.getDungeonId(), model.getDungeonLayerId(), battle().getWavesStarted(),
                                           criticalCombo());
}

std::string BlockManager::GetBlockPatternId() const {
    const BattleModel& model = *battle().GetBattleModelPtr();
    return blockOrder->GetNextPatternID(model.getDungeonId(), model.getDungeonLayerId(), battle().getWavesStarted(),
                                        criticalCombo());
}
