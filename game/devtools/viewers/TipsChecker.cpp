/*
 * Pages through the tips of one of two lists and opens the tips window on request. Prev and Next
 * move index_ and refresh the caption only; a window already open keeps its text until Show builds
 * a new one. The mode item changes which list tipCount() and tipText() read.
 */
#include "game/devtools/viewers/TipsChecker.h"

#include <algorithm>

#include "game/home/tips/TipsLayer.h"
#include "game/home/tips/TipsManager.h"

using namespace engine;

namespace {

constexpr char kCaptionFont[] = "Arial";
constexpr float kCaptionSize = 32;
constexpr int kTipsZ = 10;
constexpr float kPortraitRowY = 100;
constexpr char kNormalMode[] = "[ CLEAR ]";
constexpr char kLoseMode[] = "[ LOSE  ]";

}  // namespace

bool TipsChecker::init() {
    if (!DebugSceneBase::init()) return false;
    caption_ = LabelTTF::create("No. 0", kCaptionFont, kCaptionSize);
    addChild(caption_);
    prevItem_ = MenuItemLabel::create("[  Prev  ]", kCaptionFont, kCaptionSize, bind(this, &TipsChecker::prev));
    modeItem_ = MenuItemLabel::create(kNormalMode, kCaptionFont, kCaptionSize, bind(this, &TipsChecker::switchMode));
    showItem_ = MenuItemLabel::create("[  Show  ]", kCaptionFont, kCaptionSize, bind(this, &TipsChecker::showTips));
    nextItem_ = MenuItemLabel::create("[  Next  ]", kCaptionFont, kCaptionSize, bind(this, &TipsChecker::next));
    Menu* menu = Menu::create(prevItem_, modeItem_, showItem_, nextItem_);
    menu->setPosition({});
    addChild(menu);
    layOut();
    showTips();
    return true;
}

void TipsChecker::setPortraitLayout() {
    DebugSceneBase::setPortraitLayout();
    layOut();
}

void TipsChecker::setLandscapeLayout() {
    DebugSceneBase::setLandscapeLayout();
    layOut();
}

int TipsChecker::tipCount() const {
    TipsManager* tips = TipsManager::getInstance();
    return loseMode_ ? tips->getLoseMessageCount() : tips->getNormalMessageCount();
}

std::string TipsChecker::tipText() const {
    // Gives an empty text when the list is empty or shorter than the index, so the manager is not
    // asked for a tip beyond its count.
    if (index_ >= tipCount()) return {};
    TipsManager* tips = TipsManager::getInstance();
    return loseMode_ ? tips->getLoseTipsMessage(index_) : tips->getNormalTipsMessage(index_);
}

void TipsChecker::showTips() {
    // Replacing the open window keeps a single one under the tag, which is how closeTips() and
    // layOut() find it.
    removeChildByTag(kTipsTag);
    TipsLayer* window = TipsLayer::createTips(kTipsSize, tipText(), bind(this, &TipsChecker::closeTips));
    window->setContentSize(winSize());
    window->setPosition({});
    addChild(window, kTipsZ, kTipsTag);
}

void TipsChecker::closeTips() {
    removeChildByTag(kTipsTag);
}

void TipsChecker::next() {
    // At index 4 of 5 tips this stays at 4. With no tips the inner minimum is -1, and the outer
    // maximum brings it back to 0.
    index_ = std::max(0, std::min(index_ + 1, tipCount() - 1));
    showLength();
}

void TipsChecker::prev() {
    index_ = std::max(index_ - 1, 0);
    showLength();
}

void TipsChecker::switchMode() {
    loseMode_ = !loseMode_;
    modeItem_->setString(loseMode_ ? kLoseMode : kNormalMode);
    // Going through next() fits the index to the other list and renews the caption. It also moves
    // one on: 3 becomes 4 in a list of ten, and 30 becomes 9.
    next();
}

void TipsChecker::showLength() {
    // The length is in bytes, not in characters.
    caption_->setString("No. " + std::to_string(index_) + " Length " + std::to_string(tipText().size()));
}

void TipsChecker::layOut() {
    // caption_ is null until the base class has been initialised, so a layout asked for before
    // that does nothing.
    if (!caption_) return;
    const Size window = winSize();
    const Point centre = winCenter();
    // An open window was sized for the window's earlier shape and has to follow the new one.
    if (Node* tips = getChildByTag(kTipsTag)) {
        tips->setContentSize(window);
        tips->setPosition({});
    }
    // Above the back button, which shares the lower left corner.
    const float rowY = byOrientation(kPortraitRowY, centre.y);
    modeItem_->setPosition({centre.x, 40});
    showItem_->setPosition({centre.x, 80});
    prevItem_->setAnchorPoint({0, 0.5f});
    prevItem_->setPosition({0, rowY});
    nextItem_->setAnchorPoint({1, 0.5f});
    nextItem_->setPosition({window.width, rowY});
    caption_->setPosition({centre.x, window.height - 30});
}
