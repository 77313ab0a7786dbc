/*
 * Lets the player change one slot of the first party and nothing else. The page locks its other
 * tiles, the carousel holds still, and the screen ties them to the script, whose first call puts a
 * finger on the open slot. A tap there opens the member choice, which works with the same script
 * player. Once setEditedPartyFormation reports a change, the script resumes, and its end raises
 * the tutorial flag and closes the screen.
 */
#include "game/tutorial/lessons/TutorialGrimoirePartyFormationLayer.h"

#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/data/database/DaoParties.h"
#include "game/data/player/UserModel.h"
#include "game/home/title/TutorialFlag.h"
#include "game/script/player/ScriptPlayerManager.h"
#include "game/tutorial/lessons/LessonScript.h"
#include "game/tutorial/lessons/TutorialGrimoirePartySelectLayer.h"
#include "game/tutorial/map/TutorialMapScene.h"
#include "game/tutorial/map/TutorialTabMenuLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

using namespace engine;

namespace {

constexpr int kScriptZ = 999999;
constexpr int kFingerZ = 99999999;
constexpr int kMemberChoiceZ = 9000;
constexpr Point kFingerOnSlot{-50, 50};

void lock(ThumbImageLayer* tile) {
    // Null is accepted because a party page may have no sword tile, which leaves sword_ null.
    if (!tile) return;
    tile->setGrayout(true);
    tile->setEnabled(false);
}

}  // namespace

// ---- The page

using TutorialPartyFormationLayer = TutorialPartiesPagerSelectorLayer::TutorialPartyFormationLayer;

bool TutorialPartyFormationLayer::init(PartyModel* party) {
    if (!PartyFormationLayer::init(party)) return false;
    // Has to follow the base init: members_ fills up only as createPartyThumb makes the tiles.
    lockAllButLessonSlot();
    return true;
}

ThumbImageLayer* TutorialPartyFormationLayer::createPartyThumb(GrimoireModel* model, int slot) {
    ThumbImageLayer* tile = PartyFormationLayer::createPartyThumb(model, slot);
    // The tag records the slot, which is how lockAllButLessonSlot tells the open tile from the
    // others.
    tile->setTag(slot);
    members_.emplace_back(tile);
    return tile;
}

void TutorialPartyFormationLayer::setSwordInfo() {
    PartyFormationLayer::setSwordInfo();
    // Searched anew each time, as the base may have replaced the tile; the old pointer is dropped
    // first, and the tile found is locked again.
    sword_ = nullptr;
    for (Node* child : swordParts_->getChildren()) {
        if (auto* tile = dynamic_cast<ThumbImageLayer*>(child)) sword_ = tile;
    }
    lock(sword_);
}

void TutorialPartyFormationLayer::lockAllButLessonSlot() {
    for (ThumbImageLayer* tile : members_) {
        if (tile->getTag() != kLessonSlot) lock(tile);
    }
    lock(sword_);
}

void TutorialPartyFormationLayer::showPartySelect(int slot) {
    auto* screen = findAncestor<TutorialGrimoirePartyFormationLayer>();
    // Refuses other slots, and also a page whose screen is gone or no longer on show.
    if (slot != kLessonSlot || !screen || !screen->getParent()) return;
    const RefVector<GrimoireModel>& members = party_->getGrimoires();
    auto* choice = TutorialGrimoirePartySelectLayer::create(
        ScriptPlayerManager::getInstance()->getScriptPlayer(TutorialGrimoirePartyFormationLayer::kScript));
    if (!choice) return;
    // An empty slot has no record: in a party of n members, slot n and those above it get a blank
    // model instead of a read past the end.
    choice->setSelectedGrimoire(slot < std::ssize(members) ? members[slot].get() : GrimoireModel::create());
    choice->setSelectedPartySeq(party_->getSeq());
    choice->setPartyList(members);
    UserModel::getInstance()->setSelectedParty(party_->getSeq());
    screen->openOver(choice, kMemberChoiceZ);
    choice->showList(totalCost_);
}

// ---- The carousel

Node* TutorialPartiesPagerSelectorLayer::getPagerItemLayer(unsigned, PartyModel* model) {
    // Remembers the page made last, which is the one on show because setLayers passes on at most
    // one party. Without a party it stays null, and the getters return an empty list or null.
    page_ = TutorialPartyFormationLayer::create(model);
    page_->setOwner(this);
    return page_;
}

RefVector<ThumbImageLayer> TutorialPartiesPagerSelectorLayer::getGrimoireThumbs() const {
    return page_ ? page_->getGrimoireThumbs() : RefVector<ThumbImageLayer>();
}

ThumbImageLayer* TutorialPartiesPagerSelectorLayer::getArmsThumb() const {
    return page_ ? page_->getArmsThumb() : nullptr;
}

// Run after the base in each of the four layout overrides, so that scrolling and arrows are off
// again whatever the base layout has set.
void TutorialPartiesPagerSelectorLayer::freeze() {
    setScrollEnabled(false);
    if (arrowMenu) arrowMenu->setVisible(false);
}

void TutorialPartiesPagerSelectorLayer::setPortraitLayout() {
    PartiesPagerSelectorLayer::setPortraitLayout();
    freeze();
}

void TutorialPartiesPagerSelectorLayer::setLandscapeLayout() {
    PartiesPagerSelectorLayer::setLandscapeLayout();
    freeze();
}

void TutorialPartiesPagerSelectorLayer::setPagerPortraitLayout() {
    PartiesPagerSelectorLayer::setPagerPortraitLayout();
    freeze();
}

void TutorialPartiesPagerSelectorLayer::setPagerLandscapeLayout() {
    PartiesPagerSelectorLayer::setPagerLandscapeLayout();
    freeze();
}

// ---- The screen

void TutorialGrimoirePartyFormationLayer::initialize() {
    setHeadline("HlGrimoireEditParty.png");
    addMenuBackground();
    setLayers();
    // Queued as an action instead of called directly, so that it runs after initialize has
    // returned, when the search for the map scene can start from a layer that is in the tree.
    runAction(call(bind(this, &TutorialGrimoirePartyFormationLayer::successGetParty)));
}

void TutorialGrimoirePartyFormationLayer::setLayers(const RefVector<GrimoireModel>&) {
    if (pager_) pager_->removeFromParent();
    pager_ = add(createPager(), {});
    DaoParties* parties = DaoParties::create();
    RefVector<PartyModel> all = parties ? parties->getPartyModels() : RefVector<PartyModel>();
    // The lesson changes the first party, and shows no other.
    if (all.size() > 1) all.resize(1);
    pager_->showPager(all);
    pager_->setScrollEnabled(false);
}

TutorialPartiesPagerSelectorLayer* TutorialGrimoirePartyFormationLayer::getTutorialPager() const {
    // The cast is unchecked, so createPager must return the tutorial's own pager.
    return static_cast<TutorialPartiesPagerSelectorLayer*>(pager_);
}

void TutorialGrimoirePartyFormationLayer::successGetParty() {
    if (backButton) backButton->setEnabled(false);
    step_ = 0;
    player_ = lesson::setUpPlayer(kScript);
    player_->addEventCallback(SP_PLAYER_EVENT::Call, bind(this, [this](const Value&) { pagingTappedEditParty(); }));
    // A player that was already playing may still have its parent, and a node cannot be added
    // twice. A new one goes on the map scene if there is one, otherwise on this layer.
    if (!player_->getParent()) {
        if (MapScene* map = MapScene::SearchMapScene(this)) {
            map->addChild(player_, kScriptZ);
        } else {
            addChild(player_, kScriptZ);
        }
    }
    TutorialTabMenuLayer::getInstance()->setEnableAllTabMenu(false);
}

void TutorialGrimoirePartyFormationLayer::pagingTappedEditParty() {
    // Only the script's first call places the finger; later ones just count.
    if (step_++ != 0) return;
    const RefVector<ThumbImageLayer> members = getTutorialPager()->getGrimoireThumbs();
    ThumbImageLayer* slot = std::ssize(members) > TutorialPartyFormationLayer::kLessonSlot
                                ? members[TutorialPartyFormationLayer::kLessonSlot].get()
                                : nullptr;
    // With no party, or one that has no tile for the lesson's slot, no finger is shown.
    if (!slot) return;
    FingerPointerSprite* finger = FingerPointerSprite::create();
    finger->setAnchorPoint(anchor::Left);
    finger->setPosition(kFingerOnSlot);
    slot->addChild(finger, kFingerZ);
    finger_ = finger;
}

void TutorialGrimoirePartyFormationLayer::setEditedPartyFormation(bool edited) {
    if (!edited || !player_) return;
    // Listened for only after a change, so a script that ends earlier does not close the lesson.
    // If it has ended already, no event will come, hence the direct call on the next line.
    player_->addEventCallback(SP_PLAYER_EVENT::End, bind(this, [this](const Value&) { onScriptEnd(); }));
    if (player_->hasEnded()) return onScriptEnd();
    lesson::resume(player_);
}

void TutorialGrimoirePartyFormationLayer::onScriptEnd() {
    // Each reported change adds another end callback, so the method can be called repeatedly; the
    // work is done once.
    if (std::exchange(ended_, true)) return;
    const Ref<TutorialGrimoirePartyFormationLayer> keep = this;
    UserModel::getInstance()->setTutorial_flg(std::to_string(TutorialFlag::LastMapLesson));
    // Looked up before closeScreen, because afterwards the layer is no longer below the map scene.
    // The new flag is already set when the map refreshes its status.
    auto* map = dynamic_cast<TutorialMapScene*>(MapScene::SearchMapScene(this));
    closeScreen();
    if (map) map->refleshTutorialStatus();
}
