/*
 * Steps a two-part window through its animations, with taps and animation callbacks taking turns
 * to move it on. `busy_` goes up before an animation and comes down in the callback that ends it,
 * while `state_` picks what the next accepted tap does. The base builds eight bitmap figures in
 * before and after pairs, and the skill window swaps them for four text ones and captions. Figures
 * are written when the board has landed and blanked before it leaves, so `setLevelupValue` relies
 * on the order in which `initialize` filled `figures_`.
 */
#include "game/collection/levelup/LevelupWindowLayer.h"

#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -228;
constexpr float kZoomSeconds = 0.2f;
constexpr float kFarScale = 10;

/// The rows of the level window, from the top: level, HP, attack, heal.
constexpr float kRowY[] = {224, 165, 106, 47};
// Right edges of the two columns, since a bitmap figure is anchored on its right side.
constexpr float kBeforeX = 283, kAfterX = 512;
// Centres of text boxes 256 wide, so these figures end at 160 + 128 = 288 and 389 + 128 = 517,
// close to the bitmap columns.
constexpr float kSkillBeforeX = 160, kSkillAfterX = 389, kSkillCaptionX = 110;

std::string withCommas(int value) {
    return StringUtil::intToCommaSeparateString(value);
}

// Figures are stored as plain nodes, so both label kinds are tried; a null or any other node is
// left alone.
void setText(Node* label, const std::string& text) {
    if (auto* bitmap = dynamic_cast<LabelBMFont*>(label)) bitmap->setString(text);
    if (auto* ttf = dynamic_cast<LabelTTF*>(label)) ttf->setString(text);
}

/// What a skill costs at its level, shown as it is even where it reaches 0; only the detail popup floors it.
int skillPoints(const GrimoireModel& grimoire) {
    // A cost of 8 shows as 8 at skill level 1 and as 8 - 3 + 1 = 6 at level 3.
    return grimoire.getSkillCost() - grimoire.getSkillLevel() + 1;
}

}  // namespace

bool LevelupWindowLayer::init() {
    setAnchorPoint(anchor::Center);
    initialize();
    // Must follow `initialize`, which creates the board that this moves without a null check.
    layOut();
    enableTouch(kTouchPriority, false);
    return true;
}

void LevelupWindowLayer::initialize() {
    board_ = Sprite::create(files_.localizedBoard ? getLocaleImagePath(files_.board) : files_.board);
    // An empty sprite stands in for a missing picture, so the figures still have a parent and the
    // animations that lead to closing can run.
    if (!board_) board_ = Sprite::create();
    board_->setAnchorPoint(anchor::Center);
    board_->setOpacity(0);
    addChild(board_, 10);

    title_ = CCBManager::getInstance()->readFile(files_.layout);
    titleMiddle_ = winSize().center();
    if (title_) addChild(title_, 20);

    // Each row adds its before figure and then its after figure, so row r owns entries 2r and 2r +
    // 1.
    for (const float y : kRowY) {
        addFigure({kBeforeX, y});
        addFigure({kAfterX, y});
    }
}

// A label that cannot be made is not recorded. The list then runs short, and `setLevelupValue`
// writes nothing rather than shift figures into the wrong places.
LabelBMFont* LevelupWindowLayer::addFigure(Point position) {
    LabelBMFont* figure = NumberLabelBMFont::createSmallLabel(" ");
    if (!figure) return nullptr;
    figure->setAnchorPoint(anchor::Right);
    figures_.push_back(board_->add(figure, position));
    return figure;
}

// The title gets a shift, not a place: if the middle goes from (320, 480) to (480, 320), it moves
// to (160, -160).
void LevelupWindowLayer::layOut() {
    const Point middle = winSize().center();
    board_->setPosition(middle);
    // The title follows the middle of a window that has turned since.
    if (title_) title_->setPosition(middle - titleMiddle_);
}

void LevelupWindowLayer::startTitleAnimating() {
    busy_ = true;
    // Without its title the window goes straight to the board.
    LayoutAnimator* timelines = title_ ? title_->getCCBAnimationManager() : nullptr;
    if (!timelines) return startWindowAnimating();
    // One callback serves both timelines: the end of "start" lets the first tap through, and the
    // end of "End", which that tap plays, brings in the board.
    title_->setTimelineEndCallback(bind(this, [this](const std::string& name) {
        if (name == "start") didFinishTitleAnimation();
        if (name == "End") startWindowAnimating();
    }));
    timelines->runAnimationsForSequenceNamed("start");
}

void LevelupWindowLayer::didFinishTitleAnimation() {
    busy_ = false;
    state_ = State::Title;
}

// In the idle state a tap does nothing even when `busy_` is down, as before the title animation
// has been started.
void LevelupWindowLayer::onTouchEnded(const Touch&) {
    if (busy_) return;
    if (state_ == State::Title) return startRemoveTitleAnimating();
    if (state_ == State::Board) return startRemoveWindowAnimating();
}

void LevelupWindowLayer::startRemoveTitleAnimating() {
    // `state_` stays at Title until the board has landed, so this flag alone keeps a second tap
    // from replaying the ending.
    busy_ = true;
    LayoutAnimator* timelines = title_ ? title_->getCCBAnimationManager() : nullptr;
    if (!timelines) return startWindowAnimating();
    timelines->runAnimationsForSequenceNamed("End");
}

void LevelupWindowLayer::startWindowAnimating() {
    busy_ = true;
    board_->setScale(kFarScale);
    board_->runAction(sequence(spawn(scaleTo(kZoomSeconds, 1), fadeIn(kZoomSeconds)),
                               call(bind(this, &LevelupWindowLayer::didFinishWindowAnimation))));
}

void LevelupWindowLayer::didFinishWindowAnimation() {
    // The labels hold a single space until now, so the board zooms in without figures.
    setLevelupValue(before_, selected_);
    busy_ = false;
    state_ = State::Board;
}

void LevelupWindowLayer::setLevelupValue(GrimoireModel* before, GrimoireModel* after) {
    // Without both models the board stays blank, but the window can still be tapped away. The last
    // row writes entry 7, hence the eight.
    if (!before || !after || figures_.size() < 8) return;
    const int values[][2] = {{before->getLevel(), after->getLevel()},
                             {before->getHp(), after->getHp()},
                             {before->getAttack(), after->getAttack()},
                             {before->getHeal(), after->getHeal()}};
    for (size_t row = 0; row < std::size(values); ++row) {
        setText(figures_[2 * row], withCommas(values[row][0]));
        setText(figures_[2 * row + 1], withCommas(values[row][1]));
    }
}

void LevelupWindowLayer::startRemoveWindowAnimating() {
    for (Node* figure : figures_) setText(figure, "");
    busy_ = true;
    // `busy_` is not lowered again after this, so the closing animation cannot be started twice by
    // taps.
    state_ = State::Idle;
    board_->runAction(sequence(spawn(scaleTo(kZoomSeconds, kFarScale), fadeOut(kZoomSeconds)),
                               call(bind(this, &LevelupWindowLayer::finishLevelupWindow))));
}

void LevelupWindowLayer::finishLevelupWindow() {
    // Leaving the parent may drop the last reference to the window, and `owner_` is still read
    // after that.
    const Ref<LevelupWindowLayer> keep = this;
    removeFromParent();
    // The callback is taken out before it runs, so a second pass would find none to call.
    if (Finished owner = std::exchange(owner_, {})) owner(0);
}

// ---- The skill's window

void SkillLevelupWindowLayer::initialize() {
    LevelupWindowLayer::initialize();
    // The exchange empties the list first, so the four text figures added below start at index 0.
    for (Node* figure : std::exchange(figures_, {})) figure->removeFromParent();
    // The captions have their text from the start, unlike the figures, so the whole board stays
    // hidden until its zoom begins.
    board_->setVisible(false);

    const std::string title = CCLocalizedString("WORD_SKILL") + CCLocalizedString("WORD_MAX_LV");
    addText(title, {kSkillCaptionX, kRowY[0]}, true);
    addText(CCLocalizedString("WORD_MP"), {kSkillCaptionX, kRowY[1]}, true);
    for (const float y : {kRowY[0], kRowY[1]}) {
        figures_.push_back(addText(" ", {kSkillBeforeX, y}, false));
        figures_.push_back(addText(" ", {kSkillAfterX, y}, false));
    }
}

Node* SkillLevelupWindowLayer::addText(const std::string& text, Point position, bool caption) {
    LabelFactory* label = caption ? LabelFactory::create(text, 25, {120, 35})
                                  : LabelFactory::create(text, 32, {256, 30}, TextAlign::Right);
    if (caption) {
        label->setScale(0.75f);
        label->setPosition(position);
        // The outline is a separate node, placed at 10 so that the caption at 20 covers its
        // middle.
        if (Node* outline = NodeUtil::createStroke(label, 3, color::Black)) board_->addChild(outline, 10);
        board_->addChild(label, 20);
        return label;
    }
    // The box is centred on its place, so its right-aligned figure ends half a box to the right of it.
    label->setAnchorPoint(anchor::Center);
    return board_->add(label, position);
}

void SkillLevelupWindowLayer::startWindowAnimating() {
    // Comes here from the end of the title and also when there is no title, because the base calls
    // this method virtually.
    board_->setVisible(true);
    LevelupWindowLayer::startWindowAnimating();
}

// Entries 0 and 1 are the levels, 2 and 3 the points. A cost of 10 going from level 2 to 3 shows 9
// and then 8.
void SkillLevelupWindowLayer::setLevelupValue(GrimoireModel* before, GrimoireModel* after) {
    if (!before || !after || figures_.size() < 4) return;
    setText(figures_[0], withCommas(before->getSkillLevel()));
    setText(figures_[1], withCommas(after->getSkillLevel()));
    setText(figures_[2], withCommas(skillPoints(*before)));
    setText(figures_[3], withCommas(skillPoints(*after)));
}
