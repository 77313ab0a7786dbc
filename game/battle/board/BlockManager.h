#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/board/BlockBase.h"

class BattleModel;
class BlockContactListener;
class BlockOrderModel;
class StrokeMotionDetecter;
struct BlockPatternData;
struct DrawInfo;

/// What one blade's blocks have told the party this turn, in order.
struct BlockCommandArray {
    static constexpr size_t kReserved = 1152;

    BlockCommandArray() { commands.reserve(kReserved); }
    void Destroy() { commands.clear(); }

    std::vector<BlockCommand> commands;
};

/// The board of one battle. It owns, steps and draws the board's objects, collects their commands for the party,
/// decides how many blocks a turn brings, and keeps the shoot log. The battle manager holds the one instance.
class BlockManager {
public:
    /// The first three are a battle's end, the last three a block's fate.
    enum class LogStatus { Win, Lose, GiveUp, Success, Failure, Ignored };

    /// Null outside a battle.
    static BlockManager* GetInstance() { return instance_; }

    BlockManager();
    ~BlockManager();

    /// The physics world has to exist from before `Initialize` until after `Finalize`.
    bool Initialize(engine::Layer* battleLayer);
    void Finalize();
    /// One sub-step, after the world's.
    void Update();
    void Draw3D();

    /// The parent of the board's sprites, trails and messages. The meshes follow its position and scale.
    engine::Layer* getBlockLayer() const { return blockLayer; }
    /// In metres per second squared, at full speed.
    b2Vec2 getGravity() const { return {0, -30}; }
    DrawInfo& getDrawInfo() { return *drawInfo; }
    StrokeMotionDetecter& getStrokeDetector() { return *strokeDetector; }
    void SetDebugString(const std::string& text, engine::Point topLeft);

    // Objects

    /// Takes the object, which goes live in the next update, and answers it.
    template <class T>
    T* AddBlock(std::unique_ptr<T> block) {
        T* added = block.get();
        addedBlocks.push_back(std::move(block));
        return added;
    }
    /// Destroys and deletes a live object. An object that wants to leave reports `isDestroy` instead.
    void RemoveBlock(BlockBase* block);
    void DestroyAllBlock();
    /// Only those that have not gone live yet.
    void DebugDestroyAllBlock();

    /// The live objects in update order: groups, debris and messages.
    const std::vector<std::unique_ptr<BlockBase>>& getBlocks() const { return blocks; }
    /// In metres.
    b2Vec2 GetBlockPosition(int index) const { return blocks.at(index)->GetPosition(); }
    /// The blocks that are cut through and have not broken yet.
    std::vector<BlockBase*> CreateBreakWaitBlockList() const;
    void ClearBlockFlags();
    /// The blade has gone with the finger: a block in which it rested is now either cut or failed.
    void judgeEndOfStroke();

    // Slow motion

    /// Saves every object's motion.
    void GetAllBlockDefault();
    /// Restores it.
    void SetAllBlockDefault();
    /// Multiplies every velocity and spin. What stands perfectly still starts to sink.
    void SetAllBlockVelocity(float factor);

    // Commands

    /// One list to a blade.
    const std::vector<BlockCommandArray>& getCommandLists() const { return commandLists; }
    /// Does nothing for `BlockData::kNoBlade`.
    void SetBlockCommand(int bladeIndex, const BlockCommand& command);
    void ResetBlockCommand();
    /// The clean breaks of this turn.
    int GetCriticalCount() const;
    /// Whether the latest command has one of these `BrokenState` bits; false without a command.
    bool GetLastBlockBrokenState(unsigned mask) const;
    /// The straight cuts of this turn.
    int GetTotalStrightCount() const;
    /// Announces a straight cut.
    void DidStrightSlash();

    // What a turn brings

    void SetBlockOrder(BlockOrderModel* order);
    void CalcBlockSelectCount();
    int GetBlockSelectCount() const { return blockSelectCount; }
    /// Draws a row of the present stage's pattern.
    BlockPatternData GetBlockPattern() const;
    std::string GetBlockPatternId() const;

    // Set by the party's statuses.
    bool ignoreOneWay = false;
    bool ignoreMultiCut = false;
    int selectCountBonus = 0;

    /// The shots of this battle.
    int shotCount = 0;

    // The shoot log: each shot's file, and the fate of each of its blocks

    void InitBlockPatternLog() { shootLog.clear(); }
    void ReleaseBlockPatternLog() { shootLog = {}; }
    /// Opens the entry to which the following blocks' lines go.
    void AddBlockPatternLog(const std::string& shootFile);
    void AddBlockLog(LogStatus status, const BlockData& block);
    /// Copies the log to the model, or back. An empty one is not copied.
    void WriteBlockLog(BattleModel* model) const;
    void ReadBlockLog(const BattleModel* model);
    /// Posts the log with the battle's outcome. Nobody waits for the answer.
    void SendBlockPatternLog(LogStatus status) const;

private:
    void LoadBlockTexture();
    void DeleteBlockTexture() { textures_.clear(); }
    void admitAddedBlocks();
    void removeDeadBlocks();

    static inline BlockManager* instance_ = nullptr;

    std::vector<std::unique_ptr<BlockBase>> blocks;
    std::vector<std::unique_ptr<BlockBase>> addedBlocks;
    std::vector<BlockCommandArray> commandLists;
    engine::Array shootLog;
    engine::Ref<BlockOrderModel> blockOrder;
    int blockSelectCount = 0;

    engine::Ref<engine::Layer> blockLayer;
    engine::Ref<engine::Layer> layer3D;
    engine::LabelTTF* debugLabel = nullptr;
    engine::RefVector<engine::Texture> textures_;
    std::unique_ptr<DrawInfo> drawInfo;
    std::unique_ptr<BlockContactListener> contactListener;
    std::unique_ptr<StrokeMotionDetecter> strokeDetector;
};

/// The board of the running battle, for code that only exists during one.
inline BlockManager& board() {
    return *BlockManager::GetInstance();
}
