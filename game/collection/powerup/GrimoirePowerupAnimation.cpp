// The animation of a powerup's result: one fill of the bar for every level gained and one for the rest, the level-up
// windows, and the return to choosing.

#include "game/collection/levelup/LevelupWindowLayer.h"
#include "game/collection/powerup/GrimoirePowerupDetailLayer.h"
#include "game/collection/powerup/PowerupRules.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/player/UserModel.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kBarHeightScale = 0.4f;
// Thirty steps of this length take 0.4 seconds, less than the 0.5 of a fill. The last one has
// therefore written its number before `didGrown` sets the label itself.
constexpr int kCountdownSteps = 30;
constexpr float kCountdownStepSeconds = 0.013333334f;
constexpr float kJumpSeconds = 0.2f, kJumpHeight = 30;
constexpr float kGlowSeconds = 0.5f;
constexpr int kGlowLow = 30;
constexpr int kWindowZ = 1000;
constexpr char kLevelUpSound[] = "sounds/LevelUpSE";

std::string commas(int value) {
    return StringUtil::intToCommaSeparateString(value);
}

}  // namespace

// Row 0 belongs to the first level above the starting one. With a start at level 10, row 0 holds
// the figures of level 11 and the experience needed to get there. After `gained` levels the
// figures are therefore in row `gained - 1` and the next need in row `gained`.
const GrimoireLevelModel* GrimoirePowerupDetailLayer::levelRow(int row) const {
    return row >= 0 && row < levelRowCount() ? levelTable_[row].get() : nullptr;
}

int GrimoirePowerupDetailLayer::rowNeed(int row) const {
    const GrimoireLevelModel* level = levelRow(row);
    return level ? static_cast<int>(level->getNeedExp()) : 0;
}

void GrimoirePowerupDetailLayer::changeEnabled(bool enabled) {
    baseTile_->setEnabled(enabled);
    grid_->setEnabled(enabled);
    if (enabled) {
        // The reset and action buttons are not simply switched on: `reflectInfoData` brings them
        // up to date with the current choice.
        reflectInfoData();
    } else {
        resetButton_->setEnabled(false);
        actionButton_->setEnabled(false);
    }
    if (backButton) backButton->setEnabled(enabled);
}

void GrimoirePowerupDetailLayer::setCountVisible(bool visible) {
    // The frame goes with its words: an empty badge would look broken.
    ZQCommonLayer::setCountVisible(visible);
    grid_->setSortMenuVisible(visible);
    grid_->setPagingLabelVisible(visible);
}

// Expects the reply in `result_` and the figures from before the powerup in `before_`. Input stays
// off from here until `endIncreaseExprience` or, when a window opens, `endLevelup`.
void GrimoirePowerupDetailLayer::startPowerup() {
    changeEnabled(false);
    glow_->stopAllActions();
    glow_->setVisible(true);
    glow_->setOpacity(0);
    glow_->runAction(easeOut(fadeTo(kGlowSeconds, 255), 2));

    RefVector<GrimoireModel>& owned = grid_->getBookModels();
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        // Tags are indexes into the owned list, so the used grimoires' tiles must be hidden before
        // the list is shortened; afterwards the same tags would point at other grimoires.
        if (tile->isVisible() && std::ranges::find(selection_, owned[tile->getTag()]) != selection_.end()) {
            tile->setVisible(false);
        }
        tile->setCheck(false);
    }
    std::erase_if(owned,
                  [&](const auto& grimoire) { return std::ranges::find(selection_, grimoire) != selection_.end(); });
    // The removal may have moved the base: if it stood at 7 and two of the removed ones stood
    // before it, it is now at 5.
    baseTile_->setTag(std::ranges::find(owned, base_) - owned.begin());
    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(owned.size()), userModel->getBookshelf_size());

    skillLevelledUp_ = result_->getSkillLevel() != before_->getSkillLevel();
    if (skillLevelledUp_) base_->setSkillLevel(result_->getSkillLevel());

    // Before the bar starts: a base at its highest level has no bar to fill, and ends at once.
    finished_ = false;
    skipMenu_->setVisible(true);
    setCountVisible(false);
    increaseExperience();
}

// Chooses the first fill. Below the final level the bar fills completely. On the same level it
// stops short by what is still missing: with 500 needed and 120 missing, at 380. A base at its
// maximum has nothing to fill and goes straight to the end.
void GrimoirePowerupDetailLayer::increaseExperience() {
    synthesising_ = true;
    setLevelupAreaVisible();
    if (displayedLevel_ < result_->getLv()) {
        levelledUp_ = true;
        increaseExperienceBar(need_, need_);
    } else if (atMaxLevel_ || base_->getLevel() > base_->getMaxLevel()) {
        skipExperienceAnimation();
    } else {
        increaseExperienceBar(need_ - result_->getZanExp(), need_);
    }
}

void GrimoirePowerupDetailLayer::setBar(int experience, int need) {
    experience_ = experience;
    // The result of `normalizeBarWidth` is used as a horizontal scale, not as a width in points.
    bar_->setScale(powerup::normalizeBarWidth(barSpriteWidth_, barTrack_->getContentSize().width, experience, need),
                   kBarHeightScale);
}

void GrimoirePowerupDetailLayer::increaseExperienceBar(int experience, int need) {
    experience_ = experience;
    const float width =
        powerup::normalizeBarWidth(barSpriteWidth_, barTrack_->getContentSize().width, experience, need);
    // Drops an earlier fill together with its closing call, so that only one `didGrown` is pending
    // at a time.
    bar_->stopAllActions();
    bar_->runAction(sequence(scaleTo(kFillSeconds, width, kBarHeightScale),
                             call(bind(this, &GrimoirePowerupDetailLayer::didGrown))));

    glow_->stopAllActions();
    glow_->runAction(
        repeatForever(sequence(easeInOut(fadeTo(kGlowSeconds, kGlowLow), 2), easeInOut(fadeTo(kGlowSeconds, 255), 2))));

    // The remaining experience counts down beside the bar.
    const int start = remaining_;
    // A fill that completes a level counts down to 0. Only the last, partial one, when the final
    // level is already on display, ends at the experience still missing.
    const int end = result_->getLv() - displayedLevel_ < 1 ? result_->getZanExp() : 0;
    const double step = static_cast<double>(start - end) / kCountdownSteps;
    for (int i = 1; i <= kCountdownSteps; ++i) {
        // The last step writes the exact end and leaves no rounding error. From 300 to 0 the steps
        // show 290, 280 and so on down to 0.
        const int shown = i == kCountdownSteps ? end : static_cast<int>(std::lround(start - i * step));
        const Ref<UpdateLabelHelper> helper = make<UpdateLabelHelper>(remainingLabel_, commas(shown));
        // The steps run on the layer itself, which is why a skip has to stop the layer's actions
        // as well as the bar's.
        runAction(sequence(delay(i * kCountdownStepSeconds), call(bind(helper.get(), &UpdateLabelHelper::update))));
    }
    // Set at once, ahead of the label, which only arrives there with the last step.
    remaining_ = end;
}

void GrimoirePowerupDetailLayer::jumpTargetGrimoire(int experience, int need) {
    baseTile_->runAction(
        sequence(jumpBy(kJumpSeconds, {0, 0}, kJumpHeight, 1),
                 call(bind(this, [this, experience, need] { landingTargetGrimoire(experience, need); }))));
}

void GrimoirePowerupDetailLayer::landingTargetGrimoire(int experience, int need) {
    increaseExperienceBar(experience, need);
}

void GrimoirePowerupDetailLayer::resetExperienceBar() {
    bar_->stopAllActions();
    bar_->setScale(0, kBarHeightScale);
}

// Runs at the end of each fill and counts one level on, even after the partial fill; that
// overshoot marks the end. From level 10 to 12 the fills give 11 (more follow), 12 (the rest
// follows) and 13, which is past the target and is set back to 12.
void GrimoirePowerupDetailLayer::didGrown() {
    const int target = result_->getLv(), rest = result_->getZanExp();
    ++displayedLevel_;
    const int gained = displayedLevel_ - startLevel_;

    if (target - displayedLevel_ > 0) {
        // More levels follow.
        AudioManager::getInstance()->playSE(kLevelUpSound);
        reflectLevelup(base_, baseTile_, displayedLevel_);
        updateStatus(gained - 1, displayedLevel_);
        need_ = remaining_ = rowNeed(gained);
        // The label stays at 0 during the jump; the next countdown then starts from `remaining_`,
        // the whole need of the new level.
        remainingLabel_->setString("0");
        resetExperienceBar();
        jumpTargetGrimoire(need_, need_);
    } else if (target == displayedLevel_) {
        // This fill reached the final level; the rest of it follows.
        AudioManager::getInstance()->playSE(kLevelUpSound);
        reflectLevelup(base_, baseTile_, displayedLevel_);
        // No row is left for a further level: with three rows, three levels gained are the
        // maximum. There is no partial fill to wait for, so the animation ends here.
        if (gained >= levelRowCount()) {
            atMaxLevel_ = true;
            synthesising_ = false;
            setLevelupAreaVisible();
            remainingLabel_->setString("0");
            remaining_ = 0;
            updateStatus(gained - 1, displayedLevel_);
            endIncreaseExprience();
        } else {
            need_ = remaining_ = rowNeed(gained);
            remainingLabel_->setString("0");
            resetExperienceBar();
            jumpTargetGrimoire(need_ - rest, need_);
        }
    } else {
        // The last partial fill has ended.
        displayedLevel_ = target;
        synthesising_ = false;
        const int total = target - startLevel_;
        if (total >= levelRowCount()) {
            atMaxLevel_ = true;
            remainingLabel_->setString("0");
            remaining_ = 0;
        } else {
            need_ = rowNeed(total);
            remaining_ = rest;
            remainingLabel_->setString(commas(rest));
        }
        setLevelupAreaVisible();
        if (levelledUp_) {
            updateStatus(total - 1, displayedLevel_);
        } else if (skillLevelledUp_) {
            // Without a level gained no row of the table applies, so only the display is renewed,
            // for the new skill level.
            setStatus(base_);
            atMaxSkillLevel_ = base_->getSkillLevel() >= base_->getSkillMaxLevel();
        }
        reflectLevelup(base_, baseTile_, displayedLevel_);
        endIncreaseExprience();
    }
    // Comes after a possible `endIncreaseExprience`, which loads the stored figures into the base,
    // so that the list entry receives those.
    reflectPowerupGrimoire();
}

void GrimoirePowerupDetailLayer::updateStatus(int row, int level) {
    // The base takes the final level from the first step on, while `level`, the step reached so
    // far, is what the tile shows. The other figures come from the step's row and stay as they are
    // when there is none.
    base_->setLevel(result_ ? result_->getLv() : level);
    if (const GrimoireLevelModel* stats = levelRow(row)) {
        base_->setHp(static_cast<int>(stats->getHp()));
        base_->setAttack(static_cast<int>(stats->getAttack()));
        base_->setHeal(static_cast<int>(stats->getHeal()));
    }
    setStatus(base_);
    reflectLevelup(base_, baseTile_, level);
}

// Serves both the skip and a base that has no bar to fill. All running actions must stop first, or
// a pending fill would call `didGrown` a second time.
void GrimoirePowerupDetailLayer::skipExperienceAnimation() {
    for (Node* node : {static_cast<Node*>(bar_), static_cast<Node*>(glow_), static_cast<Node*>(baseTile_),
                       static_cast<Node*>(this)}) {
        node->stopAllActions();
    }
    // The jump may have been cut off in mid-air.
    baseTile_->setPosition(targetThumbDefaultPosition());
    const int target = result_->getLv();
    displayedLevel_ = target;
    if (levelRowCount() > 0) {
        // At the maximum the index would be one past the end: three levels gained with three rows
        // give 3, which is held at 2.
        const int row = std::min(target - startLevel_, levelRowCount() - 1);
        need_ = rowNeed(row);
        setBar(need_ - result_->getZanExp(), need_);
    }
    // `didGrown` steps one beyond the final level, and so takes its last step.
    didGrown();
}

void GrimoirePowerupDetailLayer::reflectPowerupGrimoire() {
    RefVector<GrimoireModel>& owned = grid_->getBookModels();
    // Looks the entry up by its sequence number, since the list may hold another object than
    // `base_` for the same grimoire.
    const auto entry =
        std::ranges::find_if(owned, [&](const auto& grimoire) { return grimoire->getSeqNo() == base_->getSeqNo(); });
    if (entry == owned.end()) return;
    GrimoireModel* copy = *entry;
    copy->setLevel(base_->getLevel());
    copy->setHp(base_->getHp());
    copy->setAttack(base_->getAttack());
    copy->setHeal(base_->getHeal());
    copy->setSkillLevel(base_->getSkillLevel());
    // The experience gained within the level is the need less what is missing: 500 - 120 = 380.
    copy->setExperience(need_ - remaining_);
    baseTile_->setTag(static_cast<int>(entry - owned.begin()));
}

void GrimoirePowerupDetailLayer::endIncreaseExprience() {
    // The mana must be paid and the windows opened only once per powerup, however often the end is
    // reached.
    if (std::exchange(finished_, true)) return;
    payMana();
    cost_ = gain_ = 0;
    selection_.clear();
    skipMenu_->setVisible(false);
    setCountVisible(true);
    reflectInfoData();

    if (levelledUp_) {
        LevelupWindowLayer* window = LevelupWindowLayer::create();
        window->setSelectedModel(base_);
        window->setBeforeSelectedModel(before_);
        window->setTarget(bind(this, [this](int) { didFinishLevelupAnimation(); }));
        levelupWindow_ = window;
        addChild(window, kWindowZ);
        window->startTitleAnimating();
    } else if (skillLevelledUp_) {
        initSkillLevelUpWindow();
    }

    grid_->showThumbnail(grid_->getCurrentPage());
    layOut();
    if (levelupWindow_) {
        // With a window open the grid stays off; `endLevelup` turns the controls on again after
        // the last window closes.
        grid_->setEnabled(false);
    } else {
        changeEnabled(true);
        changeGrayout();
        // The selection is empty now, so there is nothing to reset or to start, whatever
        // `changeEnabled` has just set.
        resetButton_->setEnabled(false);
        actionButton_->setEnabled(false);
    }

    // `skillLevelledUp_` keeps its value, because `didFinishLevelupAnimation` still needs it to
    // decide whether the skill window follows.
    levelledUp_ = false;
    // The row now knows what the reply said, and the stored figures win over those of the animation.
    if (DaoHolderGrimoires* table = DaoHolderGrimoires::create()) {
        for (const auto& row : table->getHolderGrimoires({}, base_->getSeqNo())) {
            GrimoireModel* stored = row->convGrimoireModel();
            base_->setLevel(stored->getLevel());
            base_->setExperience(stored->getExperience());
            base_->setNeedExp(stored->getNeedExp());
            base_->setGainExperience(stored->getGainExperience());
            base_->setHp(stored->getHp());
            base_->setAttack(stored->getAttack());
            base_->setHeal(stored->getHeal());
            base_->setSkillLevel(stored->getSkillLevel());
        }
    }
    // Waits for the stored skill level, as the figure from the animation may have been replaced
    // above.
    atMaxSkillLevel_ = base_->getSkillLevel() >= base_->getSkillMaxLevel();
    glow_->stopAllActions();
    glow_->runAction(sequence(fadeTo(kGlowSeconds, 0), hide()));
    selection_.clear();
}

void GrimoirePowerupDetailLayer::initSkillLevelUpWindow() {
    SkillLevelupWindowLayer* window = SkillLevelupWindowLayer::create();
    window->setSelectedModel(base_);
    window->setBeforeSelectedModel(before_);
    window->setTarget(bind(this, [this](int) { didFinishSkillLevelupAnimation(); }));
    levelupWindow_ = window;
    addChild(window, kWindowZ);
    window->startTitleAnimating();
}

void GrimoirePowerupDetailLayer::didFinishLevelupAnimation() {
    // The level and its figures now count as seen. The old skill level stays in `before_`, so that
    // the skill window can still show the difference.
    before_->setLevel(base_->getLevel());
    before_->setHp(base_->getHp());
    before_->setAttack(base_->getAttack());
    before_->setHeal(base_->getHeal());
    if (skillLevelledUp_) return initSkillLevelUpWindow();
    endLevelup();
}

void GrimoirePowerupDetailLayer::didFinishSkillLevelupAnimation() {
    before_->setSkillLevel(base_->getSkillLevel());
    skillLevelledUp_ = false;
    endLevelup();
}

void GrimoirePowerupDetailLayer::endLevelup() {
    skillLevelledUp_ = false;
    // Only a base at both maximums has nothing more to gain, and then just the way back stays
    // open. With either one still to raise, choosing goes on.
    if (atMaxLevel_ && atMaxSkillLevel_) {
        changeEnabled(false);
        if (backButton) backButton->setEnabled(true);
    } else {
        changeEnabled(true);
        reflectInfoData();
    }
    changeGrayout();
}
