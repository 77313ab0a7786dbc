/*
 * Plays battle turns without the usual animation of play and gathers statistics from them. While
 * isRunning is set, the scene runs one turn per frame through RunTurn(), whose phases drive the
 * board, party and enemy managers directly. The results collect in the single BattleSamplingData,
 * which all panels share: the slider writes the success rate into it, the buttons start, stop and
 * clear it, and the two columns show its figures. It belongs to the process, not to the scene.
 */
#include "game/devtools/sampling/BattleSamplingScene.h"

#include <algorithm>

#include "game/battle/board/BlockManager.h"
#include "game/battle/board/patterns/BlockPatternModel.h"
#include "game/battle/board/shooter/BlockShootData.h"
#include "game/battle/flow/BattleManager.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/units/enemies/EnemyManager.h"
#include "game/battle/units/party/PlayerManager.h"

using namespace engine;

namespace BattleSampling {

namespace {

constexpr Color4 kPanelColour{255, 102, 0, 255};
constexpr char kFont[] = "Arial-BoldMT";
constexpr float kFontSize = 24;
constexpr float kWidgetGap = 10;
constexpr int kButtonsZ = 1;
constexpr Point kParameterStart{95, 569};
constexpr int kComboStep = 20;
/// The highest level that has critical shoot files, and how many files each level has.
constexpr int kCriticalFileLevels = 3;
constexpr int kCriticalFilesPerLevel = 10;
/// Block colours are drawn from 1 to this, as the shots of the real battle are.
constexpr int kDrawnColours = 13;
constexpr int kCommandList = 0;

const char* const kLeftNames[] = {"BattleCnt", "StageStart", "StageClear", "DeadCnt", "AttackCnt", "MaxCriticalCnt"};
const char* const kRightNames[] = {"MaxDamage", "MinDamage", "Ave.Damage", "Ave.CEventCnt", "Ave.SEventCnt"};

// Keeps the averages from dividing by zero before the first turn or stage has been counted.
long long atLeastOne(long long divisor) {
    return std::max(divisor, 1LL);
}

/// The shoot files of the battle are made for the window's orientation.
std::string orientationSuffix() {
    return winSize().height > winSize().width ? "P" : "L";
}

/// A colour that names an attribute; the others are drawn but stand for nothing.
bool isAttribute(int colour) {
    return colour >= kColorNone && colour <= kColorRainbow;
}

std::vector<BlockData> drawBlocks(int count) {
    // A negative count gives no blocks; unclamped, the conversion to size_t would make it
    // enormous.
    std::vector<BlockData> blocks(static_cast<size_t>(std::max(count, 0)));
    for (BlockData& block : blocks) {
        const BlockPatternData pattern = board().GetBlockPattern();
        block.command.shape = pattern.shape;
        block.command.ability = getCuttingAbilityFromPattern(pattern);
        // randomBelow() starts at 0, so the added 1 shifts the range to 1 through 13.
        block.command.color = randomBelow(kDrawnColours) + 1;
    }
    return blocks;
}

/// The blocks of a shoot file, or nothing when it cannot be read.
std::optional<std::vector<BlockData>> loadShot(const std::string& file) {
    BlockShootData shot;
    if (!shot.LoadFromFile(file)) return std::nullopt;
    std::vector<BlockData> blocks;
    for (const BlockShootData::Block& entry : shot.getBlocks()) {
        BlockData& block = blocks.emplace_back();
        block.command.shape = entry.shapeId;
        block.command.ability = static_cast<unsigned>(entry.ability);
        block.command.color = entry.colorId;
        block.position = {entry.x, entry.y};
        block.rotation = entry.rotation;
        block.linearVelocity = {entry.velocityX, entry.velocityY};
        block.angularVelocity = entry.spin;
        block.sleepTime = entry.sleep;
    }
    return blocks;
}

void RestartStage() {
    playerManager().DebugInitHp();
    BattleModel* model = battle().GetBattleModelPtr();
    // The stage is rebuilt from the very model that it holds; keep it alive through that.
    const Ref<BattleModel> keep(model);
    battle().CreateStage(model);
}

}  // namespace

BattleSamplingData& BattleSamplingData::ins() {
    static BattleSamplingData data;
    return data;
}

// The order has to match kLeftNames, since a figure is paired with its name by position alone.
std::vector<long long> BattleSamplingData::leftFigures() const {
    return {battleCnt, stageStart, stageClear, deadCnt, attackCnt, maxCriticalCnt};
}

// The order has to match kRightNames. The averages are whole numbers with the fraction dropped:
// 1005 damage over 10 turns shows as 100. Damage is averaged over turns, both kinds of event over
// stage starts.
std::vector<long long> BattleSamplingData::rightFigures() const {
    return {maxDamage, minDamage, totalDamage / atLeastOne(attackCnt), criticalEvents / atLeastOne(stageStart),
            specialEvents / atLeastOne(stageStart)};
}

// The turn

std::vector<BlockData> EventBlocks(std::vector<BlockData> shot, const std::vector<BlockData>& drawn) {
    if (shot.size() > drawn.size()) shot.resize(drawn.size());
    for (size_t i = 0; i < shot.size(); ++i) shot[i].command.color = drawn[i].command.color;
    return shot;
}

// The order matters: BlockTurn() queues the commands that PlayerTurn() evaluates, and BattleEnd()
// judges death and clearing after both sides have acted.
void RunTurn() {
    BattleBegin();
    BlockTurn();
    PlayerTurn();
    EnemyTurn();
    BattleEnd();
}

void BattleBegin() {
    BattleSamplingData& data = BattleSamplingData::ins();
    // BattleEnd() only raises the flag; the restart waits for the next turn. exchange() reads and
    // lowers it in one step, so one end causes one restart.
    if (std::exchange(data.needsRestart, false)) {
        ++data.stageStart;
        RestartStage();
    }
    // Read before the step, which may itself start a wave. A step taken before any wave has
    // started is therefore not counted as a battle.
    const bool waveRunning = battle().getWavesStarted() > 0;
    if (battle().DebugStepBattle() && waveRunning) ++data.battleCnt;
    // Rises once a turn, whatever was hit, which makes the average damage an average per turn.
    ++data.attackCnt;
}

void BlockTurn() {
    BattleSamplingData& data = BattleSamplingData::ins();
    const int count = board().GetBlockSelectCount();
    // The combo count needed grows by 20 with each level: level 1 asks for 20, level 2 for 40,
    // level 3 for 60.
    const bool critical =
        playerManager().GetCriticalComboCount() >= static_cast<float>(data.criticalLevel * kComboStep);

    std::vector<BlockData> blocks;
    std::string shootFile;
    if (critical) {
        ++data.criticalLevel;
        ++data.criticalEvents;
        // Levels past 3 go on using the files of level 3. The file is one of ten at random,
        // numbered from 1.
        shootFile = format("CriticalEvent_%d_%d%s.xml", std::min(data.criticalLevel, kCriticalFileLevels),
                           randomBelow(kCriticalFilesPerLevel) + 1, orientationSuffix());
    } else {
        blocks = drawBlocks(count);
        // Only the first event shape among the drawn blocks counts; further ones start no second
        // event.
        const auto special =
            std::ranges::find_if(blocks, [](const BlockData& block) { return isEventShape(block.command.shape); });
        if (special != blocks.end()) {
            ++data.specialEvents;
            // A shape 2 above the base with 7 blocks in an upright window gives "Event_2_7P.xml".
            shootFile =
                format("Event_%d_%d%s.xml", special->command.shape - kEventShapeBase, count, orientationSuffix());
        }
    }

    // A file that cannot be read leaves the turn with the blocks that were drawn.
    if (!shootFile.empty()) {
        if (std::optional<std::vector<BlockData>> shot = loadShot(shootFile)) {
            // A critical shot is used exactly as its file has it, colours included. An event shot
            // takes its colours from the draw and never exceeds the drawn number.
            blocks = critical ? std::move(*shot) : EventBlocks(std::move(*shot), blocks);
        }
    }

    for (const BlockData& block : blocks) {
        // Each block is cut or missed by its own random draw. The test against 0 makes a rate of
        // zero miss every time, even if the draw is exactly 0.
        if (data.successRate > 0 && randomUnit() <= data.successRate) {
            playerManager().AddCombo();
            // The colours that name no attribute have no place in the party's tables.
            if (isAttribute(block.command.color)) board().SetBlockCommand(kCommandList, block.command);
        } else {
            // A single miss puts the critical threshold back to 20, even when other blocks of the
            // turn are cut.
            data.criticalLevel = 1;
        }
    }
    // Comes after the combos have been added; the next turn reads the block count at its start.
    board().CalcBlockSelectCount();
}

void PlayerTurn() {
    BattleSamplingData& data = BattleSamplingData::ins();
    PlayerManager& party = playerManager();
    // The commands must be evaluated before the board discards them, and the total is read only
    // after that evaluation.
    party.DebugAnalysisCommand();
    board().ResetBlockCommand();
    const int damage = party.DebugGetTotalDamage();
    data.maxDamage = std::max(data.maxDamage, damage);
    data.minDamage = std::min(data.minDamage, damage);
    data.totalDamage += damage;
    party.DebugRecovery();
    enemyManager().DebugUpdateDamage();
}

void EnemyTurn() {
    enemyManager().DebugUpdateAttack();
    playerManager().DebugUpdateDamage();
}

void BattleEnd() {
    BattleSamplingData& data = BattleSamplingData::ins();
    // The combo count is a float; the cast drops its fraction.
    data.maxCriticalCnt = std::max(data.maxCriticalCnt, static_cast<int>(playerManager().GetCriticalComboCount()));
    // Death and clearing are tested separately, so a turn that brings both adds to both counters
    // but still leads to one restart.
    if (playerManager().getHp() <= 0) {
        ++data.deadCnt;
        data.needsRestart = true;
    }
    if (battle().DebugIsStageClear()) {
        ++data.stageClear;
        data.needsRestart = true;
    }
}

// The widgets

ParameterText::ParameterText(const std::string& name) {
    setContentSize({150, 52});
    // The offsets are half the box's width and height, which centres it 12 below the widget's
    // origin.
    add(LayerColor::create({255, 255, 255, 255}, {150, 30}), {-75, -12 - 15});
    add(LabelTTF::create(name, kFont, kFontSize), {0, 15});
    value_ = LabelTTF::create("0", kFont, kFontSize);
    value_->setColor(color::Black);
    // Anchored at its left edge, the number grows to the right and keeps its start inside the box.
    value_->setAnchorPoint(anchor::Left);
    add(value_, {-74, -13});
}

void ParameterText::SetParameterInt(long long value) {
    value_->setString(format("%d", value));
}

const std::string& ParameterText::getValueText() const {
    return value_->getString();
}

RateTextSlider::RateTextSlider(const std::string& name) : name_(name) {
    slider_ = Slider::create("sliderTrack.png", "sliderProgress.png", "sliderThumb.png");
    label_ = add(LabelTTF::create("", kFont, kFontSize), {0, 15});
    setContentSize({0, 52});
    // Without its images there is no slider. The widget then keeps an unfilled label, and
    // getValue() reports 0, so that every block is missed.
    if (!slider_) return;
    slider_->setRange(0, 1);
    // Set before the first value, so that setting 1 also writes the label. A value of 0.5 shows as
    // "[50.0%]" after the name.
    slider_->setValueChangedCallback(bind(this, &RateTextSlider::showValue));
    slider_->setValue(1);
    add(slider_, {0, -12});
}

float RateTextSlider::getValue() const {
    return slider_ ? slider_->getValue() : 0;
}

void RateTextSlider::showValue(Slider* slider) {
    label_->setString(format("%s[%3.1f%%]", name_, slider->getValue() * 100));
}

void SamplingPanel::stack(Node* widget, Point start) {
    // The step is the widget's own height plus the gap, times the number stacked before it, so the
    // widgets of one panel need equal heights to be evenly spaced. Parameter texts are 52 high and
    // step by 62: 569, 507, 445.
    add(widget, start - Point(0, (widget->getContentSize().height + kWidgetGap) * static_cast<float>(count_++)));
}

bool TopLayer::init() {
    if (!initWithColor(kPanelColour, {550, 550})) return false;
    slider_ = RateTextSlider::create("SlashSuccessRate");
    stack(slider_, {272, 518});
    scheduleUpdate();
    return true;
}

void TopLayer::update(float /*seconds*/) {
    // Copied every frame, so a moved slider affects a run already under way, and a value written
    // elsewhere is soon replaced.
    BattleSamplingData::ins().successRate = slider_->getValue();
}

namespace {

ControlButton* button(const std::string& name, ControlCallback tapped) {
    ControlButton* made =
        ControlButton::create(LabelTTF::create(name, "Arial", kFontSize), Scale9Sprite::create("button.png"));
    made->setContentSize({120, 40});
    made->setCallback(std::move(tapped));
    return made;
}

}  // namespace

bool ButtonLayer::init() {
    if (!initWithColor(kPanelColour, {550, 50})) return false;
    add(button("Start", bind(this, &ButtonLayer::Start)), {64, 24});
    add(button("Stop", bind(this, &ButtonLayer::Stop)), {193, 24});
    add(button("Clear", bind(this, &ButtonLayer::Clear)), {322, 24});
    add(button("Return", bind(this, &ButtonLayer::Return)), {486, 24});
    return true;
}

void ButtonLayer::Start() {
    BattleSamplingData::ins().isRunning = true;
}

void ButtonLayer::Stop() {
    // The flag is read once a frame, before a turn begins, so stopping never cuts a turn short.
    BattleSamplingData::ins().isRunning = false;
}

void ButtonLayer::Clear() {
    BattleSamplingData::ins().Init();
}

void ButtonLayer::Return() {
    director().popScene();
}

bool ParameterLayer::init() {
    if (!initWithColor(kPanelColour, {200, 600})) return false;
    for (const char* name : names_) texts_.push_back(ParameterText::create(name));
    for (ParameterText* text : texts_) stack(text, kParameterStart);
    scheduleUpdate();
    // Fills in the current figures at once instead of showing zeros until the first frame.
    update(0);
    return true;
}

void ParameterLayer::update(float /*seconds*/) {
    // figures_ points to the member function that the subclass chose. It has to return at least
    // one figure per name, since the loop goes by the texts and does not check the index.
    const std::vector<long long> figures = (BattleSamplingData::ins().*figures_)();
    for (size_t i = 0; i < texts_.size(); ++i) texts_[i]->SetParameterInt(figures[i]);
}

LeftParameterLayer::LeftParameterLayer()
    : ParameterLayer({std::begin(kLeftNames), std::end(kLeftNames)}, &BattleSamplingData::leftFigures) {}

RightParameterLayer::RightParameterLayer()
    : ParameterLayer({std::begin(kRightNames), std::end(kRightNames)}, &BattleSamplingData::rightFigures) {}

// The scene

Scene* BattleSamplingScene::scene() {
    return Scene::createWith(create());
}

bool BattleSamplingScene::init() {
    if (!Layer::init()) return false;
    // Added before the panels, whose slider and button images are asked for by bare name.
    fileUtils().addSearchPath("extensions");
    top_ = add(TopLayer::create(), {});
    // In a short window on its side the figures' columns reach under the row of buttons, which stays whole above them.
    buttons_ = add(ButtonLayer::create(), {}, kButtonsZ);
    left_ = add(LeftParameterLayer::create(), {});
    right_ = add(RightParameterLayer::create(), {});
    layOut();
    scheduleUpdate();
    return true;
}

// In a window 1024 by 768 the columns start at 610 and 818; being 200 wide, they leave 8 between
// them and 6 at the right edge. The top panel spans 150 to 700 and the buttons begin at 708.
void BattleSamplingScene::layOut() {
    const Size window = winSize();
    top_->setPosition(6, window.height - 618);
    buttons_->setPosition(6, window.height - 60);
    left_->setPosition(window.width - 414, window.height / 2 - 300);
    right_->setPosition(window.width - 206, window.height / 2 - 300);
}

void BattleSamplingScene::update(float /*seconds*/) {
    // Repeated every frame, so a turned or resized window needs no notification here.
    layOut();
    if (BattleSamplingData::ins().isRunning) RunTurn();
}

}  // namespace BattleSampling
