// The selector's strip: its layout, and the scrolling that chooses the cells of the next shot.

#include "game/battle/board/selector/SelectBlockUI4.h"

#include "game/battle/board/selector/QueueList.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/units/party/PlayerHpBar.h"
#include "game/battle/units/party/PlayerManager.h"
#include "game/script/layout/CCBHandlerNode.h"
#include "game/ui/audio/AudioManager.h"

using namespace engine;

namespace {

// The list lies under the frame, and the frame under the step buttons.
constexpr int kListZ = 30;
constexpr int kFrameZ = 40;
constexpr int kButtonZ = 50;

/// From the strip's lower left corner.
constexpr Point kListOffset{40, 5};
constexpr Point kButtonInset{18, 41};
constexpr float kStripMiddle = 42;
constexpr float kArrowHeight = 245;
/// The part of a frame's picture that does not stretch, on either side.
constexpr float kFrameInset = 20;

/// A list that moves less than this in a frame comes to rest on a cell.
constexpr float kSnapSpeed = 10;
constexpr float kButtonActionTolerance = 0.5f;

constexpr int kOpaque = 255;
constexpr int kUnselectedOpacity = 64;
constexpr int kSwipeLessonOpacity = 128;

constexpr char kPressSound[] = "sounds/EDGE_SE02";
constexpr char kDragSound[] = "sounds/EDGE_SE01";
constexpr char kLockedSound[] = "sounds/EDGE_SE13_L";

void play(const char* sound) {
    AudioManager::getInstance()->playSE(sound);
}

/// The strip is as wide as the window's short side.
float stripWidth() {
    return std::min(winSize().width, winSize().height);
}

}  // namespace

// The frames are checked before `SetSelectFrameVisible` uses them, and the arrow is made before
// `SetPosOfUI` so that it gets its place with the rest.
bool SelectBlockUI4::init() {
    background = add(Sprite::create("BlockSelector.png"), {});
    list_ = add(QueueList::create(), {}, kListZ, 0);
    CreateChangeSelectButton();
    CreateSelectFrameSprite();
    if (!background || !selectFrame || !grayFrame) return false;
    background->setRotation(90);
    SetSelectFrameVisible(true);
    CreateArrowEffect();
    SetPosOfUI();
    scheduleUpdate();
    return true;
}

void SelectBlockUI4::CreateChangeSelectButton() {
    nextButton = addStepButton(90, &SelectBlockUI4::onUpNextButton);
    prevButton = addStepButton(-90, &SelectBlockUI4::onUpPrevButton);
}

Menu* SelectBlockUI4::addStepButton(float rotation, void (SelectBlockUI4::*tapped)()) {
    Menu* menu = Menu::create(MenuItemImage::create("SelectorUp.png", "SelectorUp_Selected.png", bind(this, tapped)));
    // Without a size, the menu turns about its own position.
    menu->setContentSize({});
    menu->setRotation(rotation);
    addChild(menu, kButtonZ);
    return menu;
}

void SelectBlockUI4::CreateSelectFrameSprite() {
    selectFrame = addFrame("SelectFrame.png");
    grayFrame = addFrame("SelectFrame_Gray.png");
}

// Null when the picture cannot be loaded, which makes `init` fail.
Scale9Sprite* SelectBlockUI4::addFrame(const std::string& file) {
    Scale9Sprite* frame = Scale9Sprite::create(file);
    if (!frame) return nullptr;
    const Size picture = frame->getOriginalSize();
    // Of a picture 100 points wide, the middle 60 stretch and 20 on either side keep their shape.
    frame->setCapInsets({kFrameInset, 0, picture.width - 2 * kFrameInset, picture.height});
    addChild(frame, kFrameZ);
    return frame;
}

float SelectBlockUI4::hpBarTop() {
    const PlayerHpBar* bar = playerManager().getHpBar();
    return bar->getLayer()->getPositionY() + bar->GetContentSize().height / 2;
}

void SelectBlockUI4::SetPosOfUI() {
    const float width = stripWidth();
    const Point origin(winCenter().x - width / 2, hpBarTop());
    list_->setPosition(origin + kListOffset);
    nextButton->setPosition(origin + Point(width - kButtonInset.x, kButtonInset.y));
    prevButton->setPosition(origin + kButtonInset);
    background->setPosition(origin + Point(width / 2, kStripMiddle));
    if (arrowEffect) arrowEffect->setPosition(winCenter().x, kArrowHeight);
    if (straightBanner) straightBanner->setPosition(background->getPosition());
    // This comes last because the frames take their position from the background.
    ChangeCellPos();
}

// The order matters: `UpdateSelectFrameSprite` works out `cellOffsetX`, from which `SetCellPos`
// then places the cells.
void SelectBlockUI4::ChangeCellPos() {
    SetViewSize();
    UpdateSelectFrameSprite();
    SetCellPos();
}

Point SelectBlockUI4::GetPosition() const {
    return list_->getPosition();
}

void SelectBlockUI4::SetViewSize() {
    list_->setViewSize({stripWidth() - kCellSize, kCellSize});
    list_->setDirection(ScrollDirection::Horizontal);
    // The content leaves room to scroll until the last cells are in the frame. With three blocks
    // to a shot it is 560 + 80 * 47 = 4320 points wide, so a view of 560 can scroll by 3760, which
    // is 47 cells.
    list_->setContentSize({kViewWidth + kCellSize * static_cast<float>(kQueueLength - selectCount()), kCellSize});
    // More blocks to a shot make the content shorter, so an old offset may lie beyond the new end:
    // going from three blocks to five moves the limit from -3760 to -3600.
    prevOffset.x = std::max(prevOffset.x, list_->minContainerOffset().x);
    // A locked or refilling list returns to the saved offset, which has to stay within the new limit too.
    savedOffset.x = std::max(savedOffset.x, list_->minContainerOffset().x);
    list_->setContentOffset({prevOffset.x, 0});
}

void SelectBlockUI4::UpdateSelectFrameSprite() {
    // Three blocks make the frame 2 * 20 + 3 * 80 = 280 points wide. On a background 560 long,
    // `cellOffsetX` then becomes (560 - 280 + 80) / 2 + 20 = 200.
    const Size size(2 * kFrameInset + kCellSize * static_cast<float>(selectCount()),
                    selectFrame->getOriginalSize().height);
    for (Node* frame : {selectFrame, grayFrame}) {
        frame->setContentSize(size);
        frame->setPosition(background->getPosition());
    }
    // The background lies on its side, so its height is the strip's length.
    cellOffsetX = (background->getContentSize().height - size.width + kCellSize) / 2 + kFrameInset;
}

void SelectBlockUI4::SetCellPos() {
    // While new cells are still to fly in, placing the cells here would stop their movement.
    if (addPending) return;
    float x = cellOffsetX;
    for (const auto& cell : cells) {
        cell->sprite->stopAllActions();
        cell->sprite->setPosition(std::exchange(x, x + kCellSize), kCellSize / 2);
    }
}

// At most one of the two frames shows, the gray one while the list is locked.
void SelectBlockUI4::SetSelectFrameVisible(bool visible) {
    selectFrame->setVisible(visible && !scrollLocked);
    grayFrame->setVisible(visible && scrollLocked);
}

void SelectBlockUI4::SetSelectListVisible(bool visible) {
    list_->getContainer()->setVisible(visible);
}

void SelectBlockUI4::SetScrollLock(bool locked) {
    // Only a real change touches the frames, and they stay hidden while the banner stands in for
    // the list.
    if (std::exchange(scrollLocked, locked) != locked) SetSelectFrameVisible(!straightBanner);
}

bool SelectBlockUI4::IsButtonAction() const {
    return list_->isButtonAction(kButtonActionTolerance);
}

void SelectBlockUI4::onUpNextButton() {
    stepList(1, firstSelected < lastFirstSelected());
}

void SelectBlockUI4::onUpPrevButton() {
    stepList(-1, firstSelected > 0);
}

void SelectBlockUI4::stepList(int cellsForward, bool possible) {
    // The lock is tested first, so a locked list answers with its sound even at an end.
    if (scrollLocked) return play(kLockedSound);
    if (!possible) return;
    play(kPressSound);
    // The offset falls as the list goes forward: a step from cell 2 to cell 3 takes it from -160
    // to -240.
    list_->setContentOffset(list_->getContentOffset() - Point(kCellSize * static_cast<float>(cellsForward), 0));
}

void SelectBlockUI4::update(float dt) {
    frameDelta = dt;
    // Presses and taps are taken before the early return below, so they are handled in every state
    // of the battle.
    if (list_->takePress()) play(kPressSound);
    if (list_->takeTap()) start_(this);
    if (battle().flags().turned()) SetPosOfUI();
    // `UpdateShiftCell` stands last so that it runs only in the waiting state and with no action
    // running. When it answers true, the scrolling is left alone for this frame.
    if (!battle().is(BattleState::Wait) || isRunningActions() || UpdateShiftCell()) return;

    playDragSound();
    // This has to come before `settleList`, which measures the list's movement against the offset
    // of the frame before.
    prevOffset = savedOffset;
    // This sets the cells that show to full opacity, so `UpdateCellAlpha` has to follow and dim
    // those outside the frame. It also needs the `firstSelected` that `settleList` works out in
    // between.
    UpdateCellVisible();
    settleList(&Point::x);
    UpdateSwipeCount();
    UpdateCellAlpha();
}

void SelectBlockUI4::playDragSound() {
    if (list_->isTouchMoved() && !dragSoundPlayed) play(scrollLocked ? kLockedSound : kDragSound);
    // Following the touch's state makes the sound play once for each drag.
    dragSoundPlayed = list_->isTouchMoved();
}

void SelectBlockUI4::UpdateLandscape() {
    settleList(&Point::y);
}

// `axis` picks the coordinate that scrolls, so that one method serves both horizontal and vertical
// lists.
void SelectBlockUI4::settleList(float Point::*axis) {
    Point offset = list_->getContentOffset();
    const bool held = list_->isDragging() || list_->isTouchMoved();
    if (!held && std::abs(offset.*axis - prevOffset.*axis) < kSnapSpeed) {
        // Offsets are negative, so taking off half a cell before truncating rounds to the nearest
        // cell: -130 gives -170 / 80, truncated to -2, and so -160, while -110 gives -80.
        offset.*axis = std::trunc((offset.*axis - kCellSize / 2) / kCellSize) * kCellSize;
        // A list that is pulled beyond an end has no cell to rest on there.
        offset = list_->clampOffset(offset);
        list_->setContentOffset(offset);
    }
    // A locked list is put back where it was, and `savedOffset` stays as it is.
    if (scrollLocked) {
        list_->setContentOffset(savedOffset);
    } else {
        savedOffset = offset;
    }
    // While the list still moves, the offset is cut down to whole cells: -130 gives cell 1, and
    // only coming to rest at -160 gives cell 2.
    firstSelected = std::clamp(static_cast<int>(-(savedOffset.*axis) / kCellSize), 0, lastFirstSelected());
}

void SelectBlockUI4::SetSwipeDirection(int step) {
    battle().tutorialState.swipeForward = firstSelected + step <= kQueueLength;
}

void SelectBlockUI4::UpdateSwipeCount() {
    TutorialBattleState& lesson = battle().tutorialState;
    if (!lesson.swipeLesson) return;
    // A frame counts once, however many cells the list has moved in it, and movement the other way
    // does not count.
    if (lesson.swipeForward ? firstSelected > prevFirstSelected : firstSelected < prevFirstSelected)
        ++lesson.swipeCount;
    prevFirstSelected = firstSelected;
}

void SelectBlockUI4::UpdateCellVisible() {
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        SetBlockVisible(index, list_->isNodeVisible(cells[index]->sprite));
    }
}

void SelectBlockUI4::SetBlockVisible(int index, bool visible) {
    BlockData& cell = *cells[index];
    cell.sprite->setVisible(visible);
    // While the colours are hidden, the icon's visibility is left as it is.
    if (!grayed) cell.icon->setVisible(visible);
    setCellOpacity(cell, visible ? kOpaque : 0);
}

void SelectBlockUI4::UpdateCellAlpha() {
    const int selectedOpacity = battle().tutorialState.swipeLesson ? kSwipeLessonOpacity : kOpaque;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        // A cell at 600 in a list scrolled to -160 stands at 440, inside the view of 560. Cells
        // whose position lies outside become fully transparent, selected or not.
        const float xInView = cells[index]->sprite->getPositionX() + savedOffset.x;
        const bool selected = index >= firstSelected && index < firstSelected + selectCount();
        const int opacity = selected ? selectedOpacity : kUnselectedOpacity;
        setCellOpacity(*cells[index], xInView < 0 || xInView > kViewWidth ? 0 : opacity);
    }
}

void SelectBlockUI4::setCellOpacity(BlockData& cell, int opacity) {
    cell.sprite->setOpacity(opacity);
    cell.icon->setOpacity(opacity);
}
