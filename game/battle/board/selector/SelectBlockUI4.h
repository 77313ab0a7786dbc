#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/board/SelectBlockUIInterface.h"

class BattleModel;
class QueueList;

namespace SPlayer {
class CCBHandlerNode;
}

/// One of the five unit colours that the floor uses; red when it uses none.
int GetRandomBlokColor(const BattleModel* model);

/// The queue of coming blocks, a strip of coloured cells above the party's HP bar. The player scrolls a run of cells
/// into its frame and taps to shoot them; new cells then fly in at the end. The bodies are in three files: the queue
/// and the shot, the strip and its scrolling, and the effects.
class SelectBlockUI4 : public SelectBlockUIInterface {
public:
    using Cells = std::vector<std::unique_ptr<BlockData>>;

    static constexpr int kQueueLength = 50;
    /// The width and the height of a cell, in points.
    static constexpr float kCellSize = 80;
    /// How much of the queue shows.
    static constexpr float kViewWidth = 560;

    /// Needs the running battle's board and party.
    static SelectBlockUI4* create() { return engine::make<SelectBlockUI4>(); }
    bool init() override;
    void update(float dt) override;

    /// What a tap on the list calls; it may take the selector.
    void SetButtonCallBackFunction(engine::Callback<void(engine::Node*)> start) { start_ = std::move(start); }

    // The queue

    void CreateSelectList() override;
    void DestroySelectList() override;
    /// For the save: a dictionary with the texts "color", "shape" and "ability" for each cell.
    engine::Array CreateSelectBlockDataToCCArray() const;
    /// A queue that was saved short, or not at all, is filled up with new cells.
    void CreateSelectBlockDataFromCCArray(const engine::Array& saved);

    const Cells& getCells() const { return cells; }
    /// The index of the first cell inside the frame.
    int getFirstSelected() const { return firstSelected; }
    /// Whether a cell inside the frame has the colour.
    bool isInBlockKind(int color) const;

    // The shot

    /// Also draws the cells' shapes, which tell the battle whether the turn is an event.
    std::vector<BlockData*> CreateSelectBlock() override;
    /// Empty for a file that cannot be read. Without `useQueue` every block is colourless.
    std::vector<BlockData> CreateEventBlocks(const std::string& shootFile, bool useQueue) override;
    void SetSelectBlock() override;
    bool IsSetBlock() const override { return addPending; }
    /// Puts the cells that are still to fly in into their places at once.
    void SetSkipAddBlockEffect();

    // Skills, statuses and lessons

    void ChangeBlock(int index, int color);
    void ChangeBlockKind(int from, int to);
    void ChangeBlockKindFirst(int color, int count);
    void ChangeBlockKindIndex(int color, int index) { ChangeBlock(index, color); }
    void ChangeBlockKindisSelect(int color);
    /// Remembers every cell's colour, and gives it back.
    void SaveTmpBlockKindArray();
    void LoadTmpBlockKindArray();
    /// Hides every cell's colour behind a question mark.
    void SetAllGray(bool gray);
    void SetScrollLock(bool locked);
    /// Has the swipe lesson count forward swipes if the queue can scroll `step` cells further, else backward ones.
    void SetSwipeDirection(int step);

    // The strip

    /// Lays it out above the HP bar.
    void SetPosOfUI();
    /// Follows a change of the number of blocks to a shot.
    void ChangeCellPos();
    /// Of the list's lower left corner.
    engine::Point GetPosition() const;
    /// The strip itself, for whatever points at it.
    engine::Node* getBackground() const { return background; }
    void SetSelectFrameVisible(bool visible);
    void SetSelectListVisible(bool visible);
    bool IsButtonAction() const;
    /// The snap and the lock of a list that scrolls vertically.
    void UpdateLandscape();

    // Effects

    /// The critical shot's banner, which stands in for the list.
    void CreateStraightEffect() override;
    void DestroyStraightEffect() override;
    /// Lets the banner play out first.
    void EndAndDestroyStraight();
    /// The hint above the strip that a tap shoots.
    void CreateArrowEffect();
    void PlayArrowEffect();
    void EndArrowEffect();
    void InvisibleArrowEffect();
    void DestroyArrowEffect();

private:
    // The queue
    static int selectCount();
    int lastFirstSelected() const;
    static std::unique_ptr<BlockData> drawCell();
    void fillQueue();
    BlockData& appendCell(std::unique_ptr<BlockData> cell);
    static bool RemoveVectorBlockData(Cells& list, const BlockData* record);
    std::vector<BlockData*> selectedCells() const;
    void CreateCellSprite(BlockData* cell) const;
    void showColor(BlockData& cell) const;
    void takeFromQueue(BlockCommand& block, int place, bool rainbow) const;

    // The strip
    void CreateChangeSelectButton();
    void CreateSelectFrameSprite();
    void onUpNextButton();
    void onUpPrevButton();
    void stepList(int cellsForward, bool possible);
    engine::Menu* addStepButton(float rotation, void (SelectBlockUI4::*tapped)());
    engine::Scale9Sprite* addFrame(const std::string& file);
    void SetViewSize();
    void UpdateSelectFrameSprite();
    void SetCellPos();
    static float hpBarTop();
    void playDragSound();
    void settleList(float engine::Point::*axis);
    void UpdateSwipeCount();
    void UpdateCellVisible();
    void UpdateCellAlpha();
    void SetBlockVisible(int index, bool visible);
    static void setCellOpacity(BlockData& cell, int opacity);

    // Effects
    bool UpdateShiftCell();
    void SetBlockAnimation();
    void MoveNewBlock();
    void CreateMoveBlockEffect();
    SPlayer::CCBHandlerNode* addEffect(const std::string& file, int zOrder);
    static void sparkle(BlockData& cell);

    engine::Callback<void(engine::Node*)> start_;
    Cells cells;
    /// Those of `cells` that the last shot has added.
    std::vector<BlockData*> newCells;
    std::vector<int> savedColors;
    /// All-attack blocks fly as rainbows once the story has come far enough.
    bool allAttackAsRainbow = false;
    bool grayed = false;

    QueueList* list_ = nullptr;
    engine::Sprite* background = nullptr;
    engine::Menu* nextButton = nullptr;
    engine::Menu* prevButton = nullptr;
    engine::Scale9Sprite* selectFrame = nullptr;
    engine::Scale9Sprite* grayFrame = nullptr;
    SPlayer::CCBHandlerNode* straightBanner = nullptr;
    SPlayer::CCBHandlerNode* arrowEffect = nullptr;

    /// Where the list has come to rest, now and a frame ago.
    engine::Point savedOffset;
    engine::Point prevOffset;
    /// The x of the first cell inside the list.
    float cellOffsetX = 0;
    int firstSelected = 0;
    int prevFirstSelected = 0;
    bool scrollLocked = false;
    bool dragSoundPlayed = false;

    bool addPending = false;
    int newCellCount = 0;
    /// The new cell that flies in now, and for how many seconds it has.
    int addIndex = 0;
    float addTimer = 0;
    float frameDelta = 0;
};
