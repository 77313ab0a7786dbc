/*
 * Shows the result of a battle step by step and books its gains in the player's data on the way.
 * One method drives it all: each call runs the first step whose flag is not yet set, in the order
 * experience, mana, drops, wrap-up and closing. Taps, timers at the end of animations and closed
 * dialogs all lead to that method, so a tap simply brings the next step early. Dialogs switch taps
 * off, and their callbacks carry the flow on. Closing runs through the friend and treasure
 * dialogs, and then removes the layer and tells the caller.
 */
#include "game/battle/flow/result/BattleResultLayer.h"

#include "engine/core/Saturating.h"
#include "game/app/Settings.h"
#include "game/app/social/GAIWrapper.h"
#include "game/battle/flow/end/BattleResultModel.h"
#include "game/battle/flow/result/BattleResultFriendDialogLayer.h"
#include "game/battle/flow/result/BattleResultTreasureSprite.h"
#include "game/battle/flow/result/RankUpDialogLayer.h"
#include "game/battle/flow/result/TresureDialog.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/data/database/DaoMst.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/events/OpenEventDialogLayer.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/screens/MenuBackground.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kFont[] = "font/Fnt_BattleResultLabel.fnt";
constexpr char kFolder[] = "stateless/BattleResult/";
constexpr Color3 kValueColor{255, 255, 0};
constexpr int kBackgroundZ = 0, kContentZ = 20, kPanelZ = 30, kIconZ = 40, kDialogZ = 99999, kEventZ = 999999;
constexpr float kTextInset = 40, kTextDrop = 4.5f, kValueSlide = 200;
constexpr float kIconSpacing = 0.18f, kIconShift = 25, kUpperRowY = 169, kLowerRowY = 58;
constexpr int kIconsInARow = 5;
// Compared for equality, so a drop of any other rarity, higher or lower, does not lead to the
// review or boast dialogs.
constexpr int kBoastRare = 2;
constexpr float kRankUpHeaderTime = 6;
// Seconds from the last icon to the wrap-up step. The screen then still waits for a tap before it
// closes.
constexpr float kCloseAfterIcons = 3;
constexpr Size kRankUpSize{600, 500}, kFriendSize{600, 400};

/// Panel centres from the window's middle: experience, mana and drops.
constexpr std::array<float, 3> kPortraitY{240, 120, -110}, kLandscapeY{150, 50, -160};

LabelBMFont* resultLabel(const std::string& text, float width = LabelBMFont::kAutomaticWidth) {
    return LabelBMFont::create(text, kFont, width, TextAlign::Left);
}

std::string picture(const char* name) {
    return std::string(kFolder) + name;
}

}  // namespace

BattleResultLayer* BattleResultLayer::createBattleResult(Closed closed, BattleResultModel* model) {
    GAISupport::GAIWrapper::sendView("Battle/Result");
    return make<BattleResultLayer>(std::move(closed), model);
}

bool BattleResultLayer::init(Closed closed, BattleResultModel* model) {
    // Fails without a model before the tabs are locked, since releaseLayer, which unlocks them,
    // would not be reached.
    if (!CCAndroidLayer::init() || !model) return false;
    TabMenuLayer::getInstance()->setEnableAllTabMenu(false);
    closed_ = std::move(closed);
    model_ = model;
    enableTouch(0, true);
    setLayer();
    // Starts the experience step. It needs the panels, so it follows setLayer.
    advance();
    setKeypadEnabled(false);
    return true;
}

// ---- Building

void BattleResultLayer::setLayer() {
    addChild(MenuBackground::create(picture("BattleResults.jpg"), picture("BattleResultsLS.jpg")), kBackgroundZ);
    content_ = add(Layer::create(), {0, 0}, kContentZ);
    exp_ = addPanel("BattleResultFrame.png", "MESSAGE_RESULT_GET_USER_EXP", model_->rankExp, 0.5f, false);
    mana_ = addPanel("BattleResultFrame.png", "MESSAGE_RESULT_GET_MANA", model_->acquisitionMana, 0.5f, false);
    drops_ = addPanel("BattleResultBorderGrimoire.png", "MESSAGE_RESULT_GET_GRIMOIRE", 0, 0.88f, true);
    addDropIcons();
    // The label starts invisible, and the drops step fades it in together with the panel's title.
    if (!hasDrops() && drops_.frame) {
        auto* label = resultLabel(CCLocalizedString("MESSAGE_RESULT_GET_NO_GRIMOIRE"));
        if (label) {
            label->setAnchorPoint(anchor::Left);
            label->setOpacity(0);
            noDropLabel_ = drops_.frame->add(label, drops_.frame->getContentSize().at(0, 0.57f) + Point(80, 0));
        }
    }
}

BattleResultLayer::Panel BattleResultLayer::addPanel(const char* frame, const char* titleKey, int value,
                                                     float titleHeight, bool flat) {
    Panel panel;
    panel.frame = content_->add(Sprite::create(picture(frame)), {}, kPanelZ);
    // A frame that could not be made leaves a panel of null parts, which is why the other methods
    // test the frame before they use it.
    if (!panel.frame) return panel;
    panel.frame->setOpacity(0);
    // Squeezed to no height, so that the reveal unfolds it. A flat panel keeps its full height and
    // fades in.
    if (!flat) panel.frame->setScaleY(0);
    const Size size = panel.frame->getContentSize();
    // For a frame 100 high, a title height of 0.5 gives 45.5.
    const float y = size.height * titleHeight - kTextDrop;
    if (auto* title = resultLabel(CCLocalizedString(titleKey), 400)) {
        title->setAnchorPoint(anchor::Left);
        title->setOpacity(0);
        panel.title = panel.frame->add(title, {kTextInset, y});
    }
    // A flat panel has no number, so its value stays null and the argument goes unused.
    if (flat) return panel;
    if (auto* number = resultLabel(format("%d", value))) {
        number->setAnchorPoint(anchor::Right);
        number->setColor(kValueColor);
        number->setOpacity(0);
        number->setScale(1.2f);
        panel.value = panel.frame->add(number, {size.width - kTextInset, y});
    }
    return panel;
}

void BattleResultLayer::addDropIcons() {
    if (!drops_.frame) return;
    // A working copy from which each new grimoire is taken once. If the id 7 dropped twice but is
    // listed as new once, the first icon is marked new and the second is plain.
    std::vector<GrimoireModel*> unclaimed(model_->newGrimoires.begin(), model_->newGrimoires.end());
    const auto claimNew = [&](int id) -> GrimoireModel* {
        const auto found =
            std::ranges::find_if(unclaimed, [id](const GrimoireModel* g) { return g->getTargetId() == id; });
        if (found == unclaimed.end()) return nullptr;
        GrimoireModel* grimoire = *found;
        unclaimed.erase(found);
        return grimoire;
    };
    const float width = drops_.frame->getContentSize().width;
    const auto addIcon = [&](BATTLE_RESULT_TREASURE_TYPE kind, const BattleDrop& drop, Object* newItem) {
        // Keeps the count within icons_. Grimoires are added before swords, so swords are the
        // first to be left out.
        if (iconCount_ == kMaxIcons) return;
        // The icon gets startItemAnimation as its callback, and that is how one reveal leads to
        // the next.
        auto* icon = BattleResultTreasureSprite::create(kind, drop.id, drop.color, drop.rare > 0, newItem != nullptr,
                                                        newItem, bind(this, &BattleResultLayer::startItemAnimation));
        const int k = iconCount_;
        const bool upper = k < kIconsInARow;
        // The column starts over with the sixth icon. In a frame 600 wide, icons 0 and 5 both sit
        // at 108 - 25 = 83, the first in the upper row and the other in the lower one.
        const float x = width * kIconSpacing * static_cast<float>(upper ? k + 1 : k - kIconsInARow + 1) - kIconShift;
        icon->setAnchorPoint(anchor::Center);
        // Hidden until dropItemsAnimation shows them all, right before the first reveal.
        icon->setVisible(false);
        drops_.frame->add(icon, {x, upper ? kUpperRowY : kLowerRowY}, kIconZ);
        icons_[iconCount_++] = icon;
    };
    for (const BattleDrop& drop : model_->acquisitionGrimoire) {
        addIcon(BATTLE_RESULT_TREASURE_TYPE::Grimoire, drop, claimNew(drop.id));
    }
    // The win's reply marks no sword new.
    for (const BattleDrop& drop : model_->acquisitionSword) addIcon(BATTLE_RESULT_TREASURE_TYPE::Sword, drop, nullptr);
}

void BattleResultLayer::layOut() {
    const Point centre = winCenter();
    content_->setPosition({0, 0});
    const std::array<float, 3>& heights = byOrientation(kPortraitY, kLandscapeY);
    const std::array<Panel*, 3> panels{&exp_, &mana_, &drops_};
    for (size_t i = 0; i < panels.size(); ++i) {
        // Titles, numbers and icons are children of the frames and move with them, so a turn does
        // not disturb an animation that is running inside a panel.
        if (panels[i]->frame) panels[i]->frame->setPosition(centre + Point(0, heights[i]));
    }
}

// ---- The steps

void BattleResultLayer::onTouchEnded(const Touch&) {
    // Taps are off during the experience step and while a dialog is open.
    if (tapsOn_) advance();
}

void BattleResultLayer::advance() {
    setMapEnabled(false);
    if (!expStarted_) {
        // The experience step cannot be cut short. Its panel calls advance itself when its time is
        // up.
        tapsOn_ = false;
        expStarted_ = true;
        revealPanel(exp_, 1.0f, 1.8f, 1.4f, "sounds/PowerUpSE2", true);
        return;
    }
    if (!manaStarted_) {
        if (exp_.frame) exp_.frame->stopAllActions();
        // Drops what this layer still has waiting, which can include the delayed experience update
        // from rankReflection. That is why rankReflection is called again in later steps.
        stopAllActions();
        showEndState(exp_);
        // A new rank raises the stamina limit and fills the stamina up to it. The mana flag stays
        // unset here, and the dialog's callbacks set it before they go on.
        if (model_->hasRankedUp()) {
            UserModel* user = UserModel::getInstance();
            user->setMax_stamina(model_->getAfterMaxStamina());
            user->setCurrent_stamina(model_->getAfterMaxStamina());
            auto* dialog = RankUpDialogLayer::create(kRankUpSize,
                                                     bind(this, [this](MenuItem*) { rankupDialogChecked(); }), model_);
            content_->addChild(dialog, kDialogZ);
            layOut();
            tapsOn_ = false;
            return;
        }
        // From here on a tap may cut a step short.
        tapsOn_ = true;
        manaStarted_ = true;
        rankReflection();
        revealPanel(mana_, 0.5f, 0.8f, 0.9f, "sounds/ChangeManaSE", false);
        return;
    }
    if (!dropsStarted_) {
        dropsStarted_ = true;
        // The frame's sequence ends in a call to advance. Stopping it keeps a tap from being
        // followed by that call as well, which would skip a step.
        if (mana_.frame) mana_.frame->stopAllActions();
        showEndState(mana_);
        if (drops_.frame) {
            // 1.0, 0.1 and 0.5 seconds add up to 1.6 before the icons' turn comes.
            drops_.frame->runAction(sequence(delay(1.0f), spawn(fadeTo(0.1f, 255), scaleTo(0.1f, 1)), delay(0.5f),
                                             call(bind(this, &BattleResultLayer::advance))));
        }
        for (Node* text : {drops_.title, noDropLabel_}) {
            if (text) text->runAction(sequence(delay(1.0f), fadeTo(0.1f, 255)));
        }
        return;
    }
    // With drops this step can be entered many times, once for each tap during the reveals,
    // because startItemAnimation sets the flag only after the last icon.
    if (!iconsFinished_) {
        for (Node* part : {static_cast<Node*>(drops_.frame), drops_.title}) {
            if (!part) continue;
            part->stopAllActions();
            part->setOpacity(255);
        }
        if (hasDrops()) return dropItemsAnimation();
        if (noDropLabel_) {
            noDropLabel_->stopAllActions();
            noDropLabel_->setOpacity(255);
        }
        iconsFinished_ = true;
        // Moves on after three seconds without a tap. An earlier tap runs the wrap-up at once, and
        // its stopAllActions cancels this timer.
        runAction(sequence(delay(kCloseAfterIcons), call(bind(this, &BattleResultLayer::advance))));
        return;
    }
    if (!wrappedUp_) {
        wrappedUp_ = true;
        stopAllActions();
        // With nothing more to show the screen rests here, and the next tap closes it.
        if (!hasDrops()) return;
        for (int i = 0; i < iconCount_; ++i) icons_[i]->EndAnimation();
        // One rare grimoire is enough. Swords do not count.
        const bool boast = std::ranges::any_of(model_->acquisitionGrimoire,
                                               [](const BattleDrop& drop) { return drop.rare == kBoastRare; });
        if (!boast) return;
        // The review comes before the boast. Putting it off or cancelling it leads on to the boast
        // dialog, while a given review skips that dialog and just turns taps on again.
        if (UserModel::canReview()) {
            ReviewDialogLayer* review = ReviewDialogLayer::create();
            review->setRemindedTarget(bind(this, [this](ReviewDialogLayer*) { showBoastDialog(); }));
            review->setCanceledTarget(bind(this, [this](ReviewDialogLayer*) { showBoastDialog(); }));
            review->setReviewedTarget(bind(this, [this](ReviewDialogLayer*) { boastDialogChecked(); }));
            tapsOn_ = false;
            addChild(review, kDialogZ);
            return;
        }
        showBoastDialog();
        return;
    }
    // The closing step opens dialogs and runs once. Later calls end here.
    if (std::exchange(closing_, true)) return;
    // Books whatever a tap cut off, since the number's animation carries the first booking and may
    // have been stopped. manaAdded_ keeps the mana from being added twice.
    manaReflection();
    rankReflection();
    tapsOn_ = false;
    const BattleHelperModel* helper = model_->helperModel;
    // A helper who is a friend already, or no helper at all, goes straight to the treasure.
    if (helper && !helper->getIsFriend()) {
        auto* dialog = BattleResultFriendDialogLayer::createBattleResultFriendDialog(
            kFriendSize, bind(this, [this](Node*) { chocoJudge(); }), model_);
        content_->addChild(dialog, kDialogZ, kFriendTag);
        return;
    }
    chocoJudge();
}

void BattleResultLayer::revealPanel(Panel& panel, float wait, float next, float valueWait, const char* sound,
                                    bool reflectRank) {
    if (!panel.frame) return;
    // The frame's timeline, not the number's, leads to the next step. For experience that is 1.0 +
    // 0.1 + 1.8 = 2.9 seconds, well after the number has arrived at 1.5.
    panel.frame->runAction(sequence(delay(wait), spawn(fadeTo(0.1f, 255), scaleTo(0.1f, 1)), delay(next),
                                    call(bind(this, &BattleResultLayer::advance))));
    if (panel.title) panel.title->runAction(sequence(delay(wait), fadeTo(0.1f, 255)));
    if (!panel.value) return;
    const Point home = panel.value->getPosition();
    // The number starts 200 to the left of its place and slides home as it fades in.
    panel.value->setPosition(home - Point(kValueSlide, 0));
    // The gains are booked when the number lands. The callback keeps the bare pointer to the
    // sound's name, so callers must pass a string that outlives the wait, such as a literal.
    panel.value->runAction(sequence(delay(valueWait), easeInOut(spawn(fadeTo(0.1f, 255), moveTo(0.1f, home)), 2),
                                    call(bind(this, [this, sound, reflectRank] {
                                        soundSelect(sound);
                                        if (reflectRank) {
                                            rankReflection();
                                        } else {
                                            manaReflection();
                                        }
                                    }))));
}

// Puts a panel where its animation would have left it. Stopping the parts also cancels the sound
// and the booking at the end of the number's slide, so the closing step books again.
void BattleResultLayer::showEndState(Panel& panel) {
    if (!panel.frame) return;
    for (Node* part : {static_cast<Node*>(panel.frame), panel.title, panel.value}) {
        if (!part) continue;
        part->stopAllActions();
        part->setOpacity(255);
    }
    panel.frame->setScale(1);
    if (panel.value) {
        const Size size = panel.frame->getContentSize();
        // The slide may have been stopped halfway, so the place is worked out anew. Half the
        // height matches the title height of 0.5 that both panels with a number are built with.
        panel.value->setPosition({size.width - kTextInset, size.height / 2 - kTextDrop});
    }
}

void BattleResultLayer::setMapEnabled(bool enabled) {
    MapScene* home = MapScene::SearchMapScene(this);
    // Outside a map scene there is nothing to lock.
    if (!home) return;
    home->setScrollViewEnable(enabled);
    home->setEnableSideLayer(enabled);
    home->setEnableMapIcon(enabled, false);
    home->setEnableAnimation(enabled);
}

// ---- The icons

void BattleResultLayer::dropItemsAnimation() {
    // The first call shows every icon and starts the chain. Later calls come from taps.
    if (!revealing_) {
        for (int i = 0; i < iconCount_; ++i) icons_[i]->setVisible(true);
        return startItemAnimation();
    }
    // A tap during the reveals: the plain drops show at once, and the next new one is revealed.
    const int current = nextIcon_ - 1;
    // The reveal of a new drop is played to its end, and a tap during it does nothing.
    if (current >= 0 && current < iconCount_ && icons_[current]->isNewDrop()) return;
    // Take the icons plain, plain, new, plain with the first one running. A tap ends icons 0 and
    // 1, starts icon 2, and leaves nextIcon_ at 3.
    for (int i = std::max(current, 0); i < iconCount_; ++i) {
        if (i != current && icons_[i]->isNewDrop()) {
            nextIcon_ = i;
            return startItemAnimation();
        }
        icons_[i]->EndAnimation();
    }
    // No new drop is left, so the call below finds no icon to start and takes the path that
    // finishes the step.
    nextIcon_ = iconCount_;
    startItemAnimation();
}

// Starts one icon at a time. It is also the callback given to the icons, so it runs again for the
// next one until none is left.
void BattleResultLayer::startItemAnimation() {
    TabMenuLayer::getInstance()->setVisibleSettingMenu(false);
    setMapEnabled(false);
    revealing_ = true;
    if (nextIcon_ < iconCount_) {
        icons_[nextIcon_++]->startAnimation();
        return;
    }
    // Another callback after the last icon must not start a second timer.
    if (iconsFinished_) return;
    iconsFinished_ = true;
    revealing_ = false;
    runAction(sequence(delay(kCloseAfterIcons), call(bind(this, &BattleResultLayer::advance))));
}

// ---- The player state

void BattleResultLayer::rankReflection() {
    // A reply without the player's figures changes none of them.
    if (model_->userAfter.empty()) return;
    UserModel* user = UserModel::getInstance();
    float wait = 0;
    // Compared with the rank the player's data holds now. If it is higher, the header is given the
    // new rank first and the experience follows six seconds later; otherwise the experience is set
    // at once.
    if (model_->getAfterRank() > user->getRank()) {
        HeaderLayer::getInstance()->rankup(model_->getAfterRank(), model_->getAfterExperience(),
                                           model_->getAfterNeedExperience());
        user->setMax_cost(model_->getAfterMaxCost());
        wait = kRankUpHeaderTime;
    }
    if (wait == 0) return rankExpReflection();
    runAction(sequence(delay(wait), call(bind(this, &BattleResultLayer::rankExpReflection))));
}

void BattleResultLayer::rankExpReflection() {
    if (model_->userAfter.empty()) return;
    UserModel::getInstance()->setExperience(model_->getAfterExperience());
}

void BattleResultLayer::manaReflection() {
    // Called from the mana panel and again at closing, but the mana counts once. With 500 held and
    // 120 won the result stays 620 and does not become 740.
    if (std::exchange(manaAdded_, true)) return;
    UserModel* user = UserModel::getInstance();
    // The server's figure, where it tells it, already holds this battle's mana.
    user->setMana(model_->hasAfterMana() ? model_->getAfterMana()
                                         : engine::saturatingAdd(user->getMana(), model_->acquisitionMana));
}

// ---- The dialogs

void BattleResultLayer::rankupDialogChecked() {
    for (Node* child : content_->getChildren()) {
        if (dynamic_cast<RankUpDialogLayer*>(child)) {
            child->removeFromParent();
            // Removing the child changes the list that is being walked, so the loop has to stop
            // here.
            break;
        }
    }
    // A newly opened event is announced between the rank-up and the drops. If its dialog cannot be
    // made, the flow goes on as if it had been closed.
    if (model_->releaseEvent && model_->releaseDungeonId != 0) {
        const auto closed = [this](MenuItem* button) {
            if (auto* dialog = button ? button->findAncestor<OpenEventDialogLayer>() : nullptr)
                dialog->removeFromParent();
            openEventDialogChecked();
        };
        if (auto* dialog = OpenEventDialogLayer::Create(bind(this, closed), model_->releaseDungeonId)) {
            content_->add(dialog, {0, 0}, kEventZ);
            return;
        }
    }
    openEventDialogChecked();
}

void BattleResultLayer::openEventDialogChecked() {
    // After a rank-up the mana step is passed over. The next call shows the mana panel in its end
    // state and reveals the drops, and the mana itself is booked at closing.
    manaStarted_ = true;
    tapsOn_ = true;
    runAction(sequence(delay(1), call(bind(this, &BattleResultLayer::advance))));
}

void BattleResultLayer::showBoastDialog() {
    tapsOn_ = false;
    const BattleDrop* rare = nullptr;
    for (const BattleDrop& drop : model_->acquisitionGrimoire) {
        // The loop runs to the end, so of several rare drops the last one is boasted about.
        if (drop.rare == kBoastRare) rare = &drop;
    }
    DaoMst* master = DaoMst::create();
    const BookComModel* grimoire = rare && master ? master->getGrimoireModel(rare->id) : nullptr;
    // Without a rare drop or its master record there is nothing to show, so taps come back on and
    // the next one closes the screen.
    if (!grimoire) {
        tapsOn_ = true;
        return;
    }
    UserModel* user = UserModel::getInstance();
    const int network = user->getSns();
    const std::string playerName = network == Sns::Facebook     ? user->getFbUserName()
                                   : network == Sns::GooglePlus ? user->getGplusUserName()
                                                                : user->getUser_name();
    const std::string postName =
        localizedFormat("MESSAGE_DROP_RARE_POSTNAME", grimoire->getRare(), grimoire->getName());
    const std::string postMessage = localizedFormat("MESSAGE_DROP_RARE_POSTMSG", playerName);
    // Stays empty for a player who uses neither network.
    std::string link;
    if (network == Sns::Facebook) link = settings::staticFileHost() + "facebook/icon/Rare.png";
    if (network == Sns::GooglePlus) {
        link = LocalizedString::getLocaleUrlString(settings::staticFileHost() + "googleplus/rare.html");
    }
    BoastDialog* dialog =
        BoastDialog::create(bind(this, &BattleResultLayer::boastDialogChecked),
                            localizedFormat("MESSAGE_GACHA_GOOD_LUCK", postName), postName, postMessage, link);
    if (!dialog) return boastDialogChecked();
    content_->addChild(dialog, kDialogZ, kBoastTag);
}

void BattleResultLayer::boastDialogChecked() {
    // The wrap-up flag is already set, so the next tap goes on to the closing step.
    tapsOn_ = true;
}

void BattleResultLayer::chocoJudge() {
    // Reached from the friend dialog's callback or directly. In the second case there is no such
    // child to remove.
    content_->removeChildByTag(kFriendTag);
    TresureDialog* dialog = nullptr;
    const auto closed = bind(this, [this](MenuItem*) { nextStage(); });
    switch (model_->getTresureType()) {
        case BattleResultModel::TreasureGrimoires:
            dialog = TresureDialog::createTresureBox(closed, model_->getTresureGrimoires());
            break;
        case BattleResultModel::TreasureCrystals:
            dialog = TresureDialog::createTresureBox(
                closed, localizedFormat("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_CHOCO", model_->getTresureValue()));
            break;
        case BattleResultModel::TreasureMana:
            dialog = TresureDialog::createTresureBox(
                closed, localizedFormat("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_MANA", model_->getTresureValue()));
            break;
        case BattleResultModel::TreasureFriendPoints:
            dialog = TresureDialog::createTresureBox(
                closed,
                localizedFormat("MESSAGE_RESULT_CLEAR_MONSTER_DUNGEON_BONUS_FRIENDPT", model_->getTresureValue()));
            break;
        // Any other type brings no treasure, and the null dialog leads straight to nextStage.
        default: break;
    }
    if (!dialog) return nextStage();
    content_->addChild(dialog, kDialogZ, kTreasureTag);
}

void BattleResultLayer::nextStage() {
    content_->removeChildByTag(kTreasureTag);
    releaseLayer();
}

void BattleResultLayer::releaseLayer() {
    // Removal from the parent may drop the last reference, yet closed_ is read and called after
    // it. This reference keeps the layer alive until the method returns.
    const Ref<BattleResultLayer> keep(this);
    if (Node* parent = getParent()) LayerUtill::setEnableChildLayers(parent, true);
    TabMenuLayer::getInstance()->setEnableAllTabMenu(true);
    // The map scene is searched for from this layer, so this is done while the layer still has its
    // parent.
    setMapEnabled(true);
    removeFromParent();
    if (closed_) closed_(this);
}

void BattleResultLayer::soundSelect(const char* name) {
    AudioManager::getInstance()->playSE(name);
}

void BattleResultLayer::keyBackClicked() {
    // An open dialog on the stack gets the key first, then the friend dialog. Otherwise the key
    // does nothing, so back does not close the result screen.
    if (DialogLayer::passBackKeyToTopDialog()) return;
    if (auto* dialog = dynamic_cast<BattleResultFriendDialogLayer*>(content_->getChildByTag(kFriendTag))) {
        dialog->onBackKeyClicked();
    }
}
