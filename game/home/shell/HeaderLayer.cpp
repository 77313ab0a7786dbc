/*
 * Builds the strip once as two gauges and two purses, then keeps it in step with the player's
 * state. The first `init` for a real player creates the nodes through the `set...` methods, and
 * later calls only rewrite their contents. The two layouts place the same nodes and end in
 * `finishLayout`, which needs their final widths to scale the bars. Notices from the player model
 * reach the `refresh...` methods through observers registered in the constructor, so those methods
 * can run before anything is built and check for it. The gauges and purses hold plain pointers to
 * child nodes, which the scene graph owns.
 */
#include "game/home/shell/HeaderLayer.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/ui/effects/CCFlashSprite.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/StringUtil.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 45;
constexpr float kRowMiddle = kRowHeight / 2;
constexpr float kPurseBoxWidth = 65;
constexpr float kPurseFrameWidth = 145;
constexpr float kPurseWidth = kPurseBoxWidth + kPurseFrameWidth;
constexpr float kIconMargin = 15;
constexpr float kBarSeconds = 1;
constexpr Color3 kOutlineColor{10, 10, 10};

// Children draw in this order within their own parent: a bar lies inside the back frame, while the
// name and the numbers have higher depths in whichever node they are added to.
constexpr int kFrameZ = 10;
constexpr int kBarZ = 20;
constexpr int kNameZ = 30;
constexpr int kNumberZ = 40;

// The widths of both gauges in one layout. With the two purses of 210 points each, the long
// landscape row takes 716 + 420 = 1136 points and the short one 542 + 420 = 962.
struct Widths {
    float rankBox, nameFrame, staminaBox, staminaFrame;
};
constexpr Widths kPortrait{130, 301, 130, 301};
constexpr Widths kLongLandscape{130, 228, 130, 228};
constexpr Widths kShortLandscape{110, 186, 80, 166};

UserModel& player() {
    return *UserModel::getInstance();
}

Node* createFrame(FrameType type, float width) {
    return SpriteUtil::createScalableSprite(type, {width, kRowHeight});
}

// An anchor with x above 0 also aligns the text to the right, so a number fixed at its right edge
// grows to the left as it gains digits.
NumberLabelBMFont* addNumber(Node* parent, const std::string& text, Point anchor) {
    auto* label = NumberLabelBMFont::createSmallLabel(text, LabelBMFont::kAutomaticWidth,
                                                      anchor.x > 0 ? TextAlign::Right : TextAlign::Left);
    label->setAnchorPoint(anchor);
    return parent->add(label, {}, kNumberZ);
}

std::string staminaText(int current, int maximum) {
    return format("%d/%d", current, maximum);
}

// False for null as well, so a notice that comes before the header is built is passed over.
bool isOnStage(const Node* node) {
    return node && node->isRunning();
}

}  // namespace

// ---- A gauge

Point HeaderLayer::Gauge::place(Point left, float boxWidth, float frameWidth) const {
    // Positions are those of the middles. From left 0 with widths 130 and 301, the box sits at 65,
    // both frames at 280.5, and the answer is 431, where the next item can start.
    box->setContentSize({boxWidth, kRowHeight});
    box->setPosition(left + Point(boxWidth / 2, 0));
    // The bar is not resized along with its back frame. A caller has to set it again after a
    // change of width, because its scale was worked out from the old one.
    for (Node* part : {frame, backFrame}) {
        part->setContentSize({frameWidth, kRowHeight});
        part->setPosition(left + Point(boxWidth + frameWidth / 2, 0));
    }
    return left + Point(boxWidth + frameWidth, 0);
}

float HeaderLayer::Gauge::barScale(int value, int maximum) const {
    // Capping the value at the maximum keeps the bar inside the frame, less 2 points: 120 of 100
    // draws like 100 of 100. With a picture 100 wide and a frame of 301, 50 of 100 gives 299 / 100
    // * 50 / 100 = 1.495.
    return normalizeBarWidth(bar->getContentSize().width, frame->getContentSize().width - 2, std::min(value, maximum),
                             maximum);
}

void HeaderLayer::Gauge::setBar(int value, int maximum) const {
    // A slide still running would go on writing its own scale over the one set here.
    bar->stopAllActions();
    bar->setScaleX(barScale(value, maximum));
}

void HeaderLayer::Gauge::slideBar(int value, int maximum) const {
    // The new slide starts from the scale the bar has reached, so a change in the middle of a
    // slide doesn't jump.
    bar->stopAllActions();
    bar->runAction(scaleTo(kBarSeconds, barScale(value, maximum), 1));
}

float HeaderLayer::normalizeBarWidth(float imageWidth, float width, float value, float maximum) {
    // The arguments are floats, so a small value over a large maximum is not rounded down to 0.
    return width / (maximum == 0 ? 1 : maximum) * value / imageWidth;
}

// ---- Building

HeaderLayer* HeaderLayer::getInstance() {
    static auto* const instance = new HeaderLayer;
    return instance;
}

HeaderLayer::HeaderLayer() {
    const std::pair<const char*, void (HeaderLayer::*)()> observers[] = {
        {UserNotice::PlayerName, &HeaderLayer::refreshPlayerName},
        {UserNotice::Stamina, &HeaderLayer::refreshStamina},
        {UserNotice::Chocolate, &HeaderLayer::refreshChocolate},
        {UserNotice::RankExp, &HeaderLayer::refreshRankExp},
        {UserNotice::Mana, &HeaderLayer::refreshMana},
        {UserNotice::StaminaTime, &HeaderLayer::refreshStaminaTime},
        {kRefreshPosition, &HeaderLayer::refreshPostion},
    };
    // The single instance is never destroyed, so the observers are added once here and stay for
    // the life of the process.
    for (const auto& [name, refresh] : observers) notifications().addObserver(name, bind(this, refresh));
}

bool HeaderLayer::init() {
    if (!CCAndroidLayer::init()) return false;
    // This path keeps the nodes, their places and the alignment, and only writes the current
    // values into them.
    if (!isFirstInit_) {
        changeHeaderStatus();
        return true;
    }
    removeAllChildren();
    // The outline was among the nodes just removed. Without the reset, `outlineName` would try to
    // detach a node through a stale pointer.
    nameOutline_ = nullptr;
    // With no player yet, `isFirstInit_` stays true, so the next call tears the placeholder down
    // and builds again.
    if (player().getUid() == 0) {
        buildPlaceholder();
    } else {
        setPlayer(player().getUser_name(), player().getRank());
        setStamina(player().getCurrent_stamina(), player().getMax_stamina());
        setChocolate(player().getChoco());
        setMana(player().getMana());
        isFirstInit_ = false;
    }
    setDefaultAlign();
    // The layouts touch every gauge, purse and label, so all four `set...` calls have to come
    // first.
    initPosition();
    return true;
}

/// The developer scenes run without an account.
void HeaderLayer::buildPlaceholder() {
    // The values also go into the player model, because the layout and the refreshes read the bars
    // from there: 25 of 100 experience fills a quarter of the rank bar.
    setPlayer("プレイヤー名", 255);
    setStamina(0, 100);
    setChocolate(999999);
    setMana(999999);
    player().setMax_stamina(100);
    player().setCurrent_stamina(100);
    player().setRank(256);
    player().setNeed_exp(100);
    player().setExperience(25);
}

HeaderLayer::Gauge HeaderLayer::addGauge(const std::string& iconFile, const std::string& barFile, int backFrameZ) {
    Gauge gauge;
    // These widths are provisional; `place` sets the final ones for the current layout.
    gauge.box = add(createFrame(FrameType::HeaderLeft, kPortrait.rankBox), {}, kFrameZ);
    gauge.frame = add(createFrame(FrameType::HeaderRightTop, kPortrait.nameFrame), {}, kFrameZ);
    gauge.backFrame = add(createFrame(FrameType::HeaderRightUnder, kPortrait.nameFrame), {}, backFrameZ);
    gauge.box->add(Sprite::create(iconFile), {kIconMargin, kRowMiddle})->setAnchorPoint(anchor::Left);
    // As a child of the back frame, which lies below the front frame, the bar is drawn behind the
    // front one. Its left anchor makes scaling extend it to the right only.
    gauge.bar = gauge.backFrame->add(Sprite::create(barFile), {0, kRowMiddle}, kBarZ);
    gauge.bar->setAnchorPoint(anchor::Left);
    return gauge;
}

void HeaderLayer::setPlayer(const std::string& name, int rank) {
    rank_ = addGauge("stateless/Header/rank.png", "stateless/Header/expBar.png", kFrameZ - 5);
    rankLabel_ = addNumber(rank_.box, std::to_string(rank), anchor::Right);
    nameLabel_ = StringLabelTTF::create(name, 18, rank_.frame->getContentSize(), TextAlign::Left);
    nameLabel_->setFontSizeForiOS(15.5f);
    nameLabel_->setAnchorPoint({0, 0.45f});
    rank_.frame->add(nameLabel_, {10, 10}, kNameZ);
}

void HeaderLayer::setStamina(int current, int maximum) {
    stamina_ = addGauge("stateless/Header/stamina.png", "stateless/Header/staminaBar.png", kFrameZ - 1);
    staminaLabel_ = addNumber(stamina_.frame, staminaText(current, maximum), {0, 0.63f});
    staminaLabel_->setPosition(10, staminaLabel_->getContentSize().height / 2);
    // The timer starts empty. Its place depends on the frame's width, so `finishLayout` sets it.
    timerLabel_ = addNumber(stamina_.frame, "", {1, 0.57f});
}

HeaderLayer::Purse HeaderLayer::addPurse(const std::string& iconFile, int amount) {
    // The parts have fixed places inside the group, so a layout moves the group alone. Its centre
    // anchor means that positions given to it are those of its middle, 105 points from either end.
    Node* group = add(Node::create(), {}, kFrameZ);
    group->setContentSize({kPurseWidth, kRowHeight});
    group->setAnchorPoint(anchor::Center);

    const Point boxMiddle(kPurseBoxWidth / 2, kRowMiddle);
    group->add(createFrame(FrameType::HeaderLeft, kPurseBoxWidth), boxMiddle, kFrameZ);
    group->add(CCFlashSprite::create(iconFile), boxMiddle, kFrameZ + 1);

    // The frame's middle is at 210 - 72.5 = 137.5, which puts its left edge at 65, right against
    // the box.
    const Point frameMiddle(kPurseWidth - kPurseFrameWidth / 2, kRowMiddle);
    group->add(createFrame(FrameType::HeaderRightTop, kPurseFrameWidth), frameMiddle, kFrameZ);
    Node* backFrame = group->add(createFrame(FrameType::HeaderRightUnder, kPurseFrameWidth), frameMiddle, kFrameZ - 1);
    NumberLabelBMFont* label = addNumber(backFrame, std::to_string(amount), {1, 0.57f});
    label->setPosition(kPurseFrameWidth - 20, kRowMiddle);
    return {group, label};
}

void HeaderLayer::setChocolate(int amount) {
    chocolate_ = addPurse("stateless/Header/ThumbnailChocolate.png", amount);
}

void HeaderLayer::setMana(int amount) {
    mana_ = addPurse("stateless/Header/ThumbnailMana.png", amount);
}

void HeaderLayer::outlineName() {
    if (!nameLabel_) return;
    // The stroke is made from the label as it is now, so each change of the name needs a new one,
    // and the old one must go first or both would show.
    if (nameOutline_) nameOutline_->removeFromParent();
    nameOutline_ = NodeUtil::createStroke(nameLabel_, 1.5f, kOutlineColor);
    rank_.frame->addChild(nameOutline_, kNameZ - 1);
}

// ---- Layout

void HeaderLayer::setDefaultAlign() {
    alignment_ = TabMenuLayer::getVisibleWidth();
}

bool HeaderLayer::isDefaultAlign() const {
    // An exact comparison is enough, since the default alignment is stored from this same
    // function. It stops holding once that function answers another width.
    return alignment_ == TabMenuLayer::getVisibleWidth();
}

// Two rows: rank and chocolate in the first, stamina and mana 45 points below. Before the header
// is built there is nothing to place.
void HeaderLayer::setPortraitLayout() {
    if (!nameLabel_) return;
    const Point firstRow(0, winSize().height - kRowMiddle);
    const Point rowStep(0, -kRowHeight);
    rank_.place(firstRow, kPortrait.rankBox, kPortrait.nameFrame);
    stamina_.place(firstRow + rowStep, kPortrait.staminaBox, kPortrait.staminaFrame);
    chocolate_.group->setPosition(winSize().width - 104, firstRow.y);
    mana_.group->setPosition(chocolate_.group->getPosition() + rowStep);
    finishLayout();
}

void HeaderLayer::setLandscapeLayout() {
    if (!nameLabel_) return;
    const Widths& widths = DeviceScreenUtil::isLongScreen() ? kLongLandscape : kShortLandscape;
    Point edge(0, winSize().height - kRowMiddle);
    // Each gauge answers its right edge as the start of the next. On a long screen that gives 358,
    // then 716, and the purses have their middles at 821 and 1031.
    edge = rank_.place(edge, widths.rankBox, widths.nameFrame);
    edge = stamina_.place(edge, widths.staminaBox, widths.staminaFrame);
    chocolate_.group->setPosition(edge + Point(kPurseWidth / 2, 0));
    mana_.group->setPosition(chocolate_.group->getPosition() + Point(kPurseWidth, 0));
    finishLayout();
}

// Runs after the gauges are placed, since the labels and the bar scales are taken from the new
// frame widths. The stamina bar is set here, the rank bar in `finishRefresh`.
void HeaderLayer::finishLayout() {
    rankLabel_->setPosition(rank_.box->getContentSize().width - 13, kRowMiddle - 2);
    timerLabel_->setPosition(stamina_.frame->getContentSize().width - 15, kRowMiddle);
    stamina_.setBar(player().getCurrent_stamina(), player().getMax_stamina());
    finishRefresh();
}

// ---- Following the player's state

void HeaderLayer::changeHeaderStatus() {
    if (!nameLabel_) return;
    nameLabel_->setString(player().getUser_name());
    rankLabel_->setString(std::to_string(player().getRank()));
    staminaLabel_->setString(staminaText(player().getCurrent_stamina(), player().getMax_stamina()));
    refreshChocolate();
    refreshMana();
    finishRefresh();
}

void HeaderLayer::finishRefresh() {
    rank_.setBar(player().getExperience(), player().getNeed_exp());
    // Comes after any change to the name's text, which the outline copies.
    outlineName();
    // Posting, rather than calling the refreshes directly, also reaches other observers of the two
    // notices.
    notifications().post(UserNotice::Stamina);
    notifications().post(UserNotice::StaminaTime);
}

void HeaderLayer::refreshPlayerName() {
    // A name changed while the header is off stage is picked up by the next `init`, which reads
    // the player again.
    if (!isOnStage(nameLabel_)) return;
    nameLabel_->setString(player().getUser_name());
    outlineName();
}

void HeaderLayer::refreshStamina() {
    if (!isOnStage(stamina_.bar)) return;
    const int current = player().getCurrent_stamina();
    const int maximum = player().getMax_stamina();
    staminaLabel_->setString(staminaText(current, maximum));
    // The text shows the true figures while the bar is capped, so 120/100 reads as such beside a
    // full bar.
    stamina_.slideBar(current, maximum);
    timerLabel_->setVisible(current != maximum);
}

void HeaderLayer::refreshStaminaTime() {
    if (timerLabel_) timerLabel_->setString(StringUtil::formatDateTime(player().getRemainingTime()));
}

void HeaderLayer::refreshRankExp() {
    if (isOnStage(rank_.bar)) rank_.slideBar(player().getExperience(), player().getNeed_exp());
}

void HeaderLayer::refreshChocolate() {
    if (chocolate_.amount) chocolate_.amount->setString(std::to_string(player().getChoco()));
}

void HeaderLayer::refreshMana() {
    if (mana_.amount) mana_.amount->setString(std::to_string(player().getMana()));
}

void HeaderLayer::applicationDidBecomeActive() {
    CCAndroidLayer::applicationDidBecomeActive();
    outlineName();
}

void HeaderLayer::rankup(int rank, int experience, int experienceNeeded) {
    if (!rank_.bar) return;
    // 1 of 1 is a full bar whatever the old figures were. The wait below lasts as long as this
    // slide.
    rank_.slideBar(1, 1);
    // Not an action of the bar, whose actions any layout or refresh replaces.
    const auto filled = [=, this] { didRankup(rank, experience, experienceNeeded); };
    runAction(sequence(delay(kBarSeconds), call(bind(this, filled))));
}

void HeaderLayer::didRankup(int rank, int experience, int experienceNeeded) {
    // The model is written before the bar moves, so a refresh that comes during the slide already
    // works with the new rank's figures.
    player().setRank(rank);
    player().setExperience(experience, false);
    player().setNeed_exp(experienceNeeded);
    rankLabel_->setString(std::to_string(rank));
    // Emptying the bar at once makes the second slide start from 0; with 30 of 120 it then grows
    // to a quarter.
    rank_.setBar(0, 1);
    rank_.slideBar(experience, experienceNeeded);
}
