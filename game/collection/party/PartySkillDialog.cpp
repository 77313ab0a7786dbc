/*
 * Builds the party review: a carousel with one page per stored party, and a start button that
 * makes the page in view the current party. `initialize` reads the parties, fills the carousel and
 * turns to the player's current party. Helper data goes in afterwards, from the dialog through the
 * carousel to the pages that exist by then, so it has to follow the filling. Pages count from 0
 * and the player's party number from 1; the dialog converts in both directions. Opening a
 * grimoire's detail from a page turns scrolling off, and the dialog's `onActivated` turns it on
 * again.
 */
#include "game/collection/party/PartySkillDialog.h"

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/collection/party/PartyViews.h"
#include "game/data/database/DaoParties.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kPartyView[] = "stateless/Grimoire/AssaultView.png";
constexpr char kSwordRow[] = "stateless/Grimoire/SwordListItem.png";
constexpr char kHelperBadge[] = "Base/PartyReview_Helper.png";
constexpr char kStartButton[] = "stateless/Button/Button_StartDungeon.png";
constexpr Size kPartyViewSize{640, 285};
constexpr Size kSwordRowSize{640, 124};
constexpr Size kStartButtonSize{550, 62};
constexpr char kStartWordFont[] = "ArialRoundedMTBold";
constexpr float kStartWordSize = 32;

constexpr Point kSkillTitleAt{30, 275};
constexpr Point kSkillCommentAt{60, 245};
constexpr Point kLeaderAt{30, 111};
// Members after the leader stand at 93 * slot + 41: slot 1 at 134, slot 2 at 227, slot 3 at 320.
// The leader has a place of its own, since the formula would put it at 41 and not at 30.
constexpr float kMemberStep = 93, kMemberX = 41, kMemberY = 111;
constexpr Point kHelperAt{517, 111};
constexpr Point kHelperBadgeAt{53, 106};
constexpr int kHelperBadgeZ = 100;
constexpr Point kHelperTitleAt{30, 95};
constexpr Point kHelperCommentAt{60, 65};
constexpr Color3 kStrangerColor{196, 49, 41};
// Lies outside the member indexes, which start at 0, so that `showBookDetail` can tell the
// helper's tile from a member's by the number alone.
constexpr int kHelperSlot = -1;

constexpr float kTurnLength = 30;
constexpr int kStartMenuZ = 10;

}  // namespace

// ---- One page

using PartySkillLayer = PartySkillPagerSelectorLayer::PartySkillLayer;

// The party and both boards must be in place before the two fill methods run, because those read
// `party_` and add their parts to the boards.
bool PartySkillLayer::init(PartyModel* party) {
    if (!Layer::init()) return false;
    party_ = party;
    partyView_ = add(partyview::createBoard(kPartyView, kPartyViewSize), {});
    swordRow_ = add(partyview::createBoard(kSwordRow, kSwordRowSize), {});
    setPartyInfo();
    setSwordInfo();
    return true;
}

void PartySkillLayer::setPartyInfo() {
    const RefVector<GrimoireModel>& members = party_->getGrimoires();
    // An empty party passes null for its leader, which `addLeaderSkill` turns into the text for no
    // party skill.
    partyview::addLeaderSkill(partyView_, members.empty() ? nullptr : members.front().get(), kSkillTitleAt,
                              kSkillCommentAt);
    for (int slot = 0; slot < static_cast<int>(members.size()); ++slot) {
        const Point place = slot == 0 ? kLeaderAt : Point(kMemberStep * slot + kMemberX, kMemberY);
        partyView_->add(createPartyThumb(members[slot], slot, false), place);
    }
}

void PartySkillLayer::setSwordInfo() {
    // `showSword` answers a tile even for a party without a sword, so the result needs no check.
    // The tile gets no target, unlike the members' tiles, and so takes no touches.
    partyview::showSword(swordRow_, party_->getArms())->setTouchEnabled(false);
}

ThumbImageLayer* PartySkillLayer::createPartyThumb(BookComModel* model, int slot, bool isHelper) {
    ThumbImageLayer* tile = partyview::createMemberThumb(model, slot);
    tile->setTarget(bind(this, &PartySkillLayer::showBookDetail), bind(this, &PartySkillLayer::showBookDetail));
    if (isHelper) {
        // Without the badge picture the helper's tile is still shown, only unmarked.
        if (Sprite* badge = Sprite::create(getLocaleImagePath(kHelperBadge))) {
            tile->add(badge, kHelperBadgeAt, kHelperBadgeZ);
        }
    }
    return tile;
}

// A stranger whose leader has no party skill is not blocked: there is nothing to hold back, and
// the page then says that there is no skill instead of that it cannot be used.
bool PartySkillLayer::isHelperSkillBlocked() const {
    return helper_ && !helperIsFriend_ && helper_->getGroupSkillId() > 0;
}

// Adds a tile and two labels to the board and removes nothing, so it is meant to run once per
// page.
void PartySkillLayer::setHelperInfo(BookComModel* helperLeader, bool isFriend) {
    if (!helperLeader) return;
    helper_ = helperLeader;
    helperIsFriend_ = isFriend;
    partyView_->add(createPartyThumb(helperLeader, kHelperSlot, true), kHelperAt);

    // Reads `helper_` and `helperIsFriend_`, so both have to be stored first.
    const bool blocked = isHelperSkillBlocked();
    std::string name = helperLeader->getGroupSkillName();
    // Three cases for the title: a leader without a skill gets the text saying so, a stranger's
    // skill leaves the name blank while the comment below gives the reason, and a friend's skill
    // keeps its own name.
    if (helperLeader->getGroupSkillId() <= 0) {
        name = CCLocalizedString("MESSAGE_MAP_HELPER_NO_PARTYSKILL");
    } else if (blocked) {
        name.clear();
    }
    const std::string comment =
        blocked ? CCLocalizedString("MESSAGE_MAP_HELPER_CANNOT_PARTYSKILL") : helperLeader->getGroupSkillComment();

    LabelFactory* title =
        LabelFactory::create(CCLocalizedString("WORD_HELPER_SKILL") + ": " + name, 28, {566, 28}, TextAlign::Right);
    title->setColor(partyview::kSkillTitleColor);
    title->setAnchorPoint(anchor::TopLeft);
    partyView_->add(title, kHelperTitleAt);

    LabelFactory* second = LabelFactory::create(comment, 24, {554, 72}, TextAlign::Right);
    // The colour follows friendship and not the block: a stranger without any skill gets the
    // stranger's colour too.
    second->setColor(isFriend ? color::White : kStrangerColor);
    second->setAnchorPoint(anchor::TopLeft);
    partyView_->add(second, kHelperCommentAt);
}

// A slot outside the party leaves the grimoire null and the tap does nothing. The helper's slot
// gives null as well until `setHelperInfo` has stored one.
void PartySkillLayer::showBookDetail(int slot) {
    BookComModel* grimoire = nullptr;
    if (slot == kHelperSlot) {
        grimoire = helper_;
    } else if (slot >= 0 && slot < static_cast<int>(party_->getGrimoires().size())) {
        grimoire = party_->getGrimoires()[slot];
    }
    auto* review = findAncestor<ZQCommonLayer>();
    if (!grimoire || !review) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(review);
    if (!detail) return;
    // Reached only once the detail is open: if it could not be opened, the carousel must stay
    // scrollable, because nothing would come back to turn scrolling on.
    if (owner_) {
        owner_->setScrollEnabled(false);
        owner_->cancelScroll();
    }
    detail->showBookDetail(grimoire);
}

// `viewY` and `swordY` are shares of the screen height. On a screen 960 high the portrait values
// 0.6 and 0.35 put the boards at 576 and 336.
void PartySkillLayer::layOut(float scale, float viewY, float swordY) {
    const float middle = winSize().width / 2;
    partyView_->setScale(scale);
    partyView_->setPosition(middle, winSize().height * viewY);
    swordRow_->setScale(scale);
    swordRow_->setPosition(middle, winSize().height * swordY);
}

void PartySkillLayer::setPortraitLayout() {
    layOut(0.95f, 0.6f, 0.35f);
}

void PartySkillLayer::setLandscapeLayout() {
    layOut(0.87f, 0.58f, 0.3f);
}

// ---- The carousel

Node* PartySkillPagerSelectorLayer::getPagerItemLayer(unsigned, PartyModel* model) {
    PartySkillLayer* page = PartySkillLayer::create(model);
    // The page needs its carousel to stop the scrolling when a detail opens.
    page->setOwner(this);
    return page;
}

void PartySkillPagerSelectorLayer::setHelperInfo(BookComModel* helperLeader, bool isFriend) {
    if (!pager) return;
    // The cast relies on `getPagerItemLayer`, which makes each page a PartySkillLayer. The helper
    // is not remembered here, so pages built later would not show it.
    for (Node* page : pager->getPages()) static_cast<PartySkillLayer*>(page)->setHelperInfo(helperLeader, isFriend);
}

void PartySkillPagerSelectorLayer::cancelScroll() {
    if (pager) pager->cancelScroll();
}

void PartySkillPagerSelectorLayer::setPortraitLayout() {
    PagerSelectorBase::setPortraitLayout();
    // Comes after the base layout so that the height set here is the one that stays.
    placeArrowMenu();
}

void PartySkillPagerSelectorLayer::setLandscapeLayout() {
    PagerSelectorBase::setLandscapeLayout();
    placeArrowMenu();
}

void PartySkillPagerSelectorLayer::placeArrowMenu() {
    arrowMenu->setPositionY(winSize().height / 2 + byOrientation(-60.f, 70.f));
}

void PartySkillPagerSelectorLayer::setPagerPortraitLayout() {
    pager->setMinimumTouchLengthToChangePage(kTurnLength);
    layOutPager(0, 0, 130);
}

void PartySkillPagerSelectorLayer::setPagerLandscapeLayout() {
    pager->setMinimumTouchLengthToChangePage(kTurnLength);
    layOutPager(0, 0, 30);
}

void PartySkillPagerSelectorLayer::setPagerItemLayerPortraitLayout(unsigned, Node* page, Size) {
    static_cast<PartySkillLayer*>(page)->setPortraitLayout();
}

void PartySkillPagerSelectorLayer::setPagerItemLayerLandscapeLayout(unsigned, Node* page, Size) {
    static_cast<PartySkillLayer*>(page)->setLandscapeLayout();
}

void PartySkillPagerSelectorLayer::scrollLayerScrolledToPageNumber(unsigned page) {
    AbstPagerSelectorLayer::scrollLayerScrolledToPageNumber(page);
    // The page passed on counts from 0; `updatePage` adds the 1 for display.
    scrolled_(static_cast<int>(page), static_cast<int>(getPageCount()));
}

// ---- The screen

RefVector<GrimoireModel>& PartySkillDialog::cachedGrimoires() {
    static RefVector<GrimoireModel> grimoires;
    return grimoires;
}

void PartySkillDialog::initialize() {
    showCount = true;
    setHeadline("Headline_PartyReview.png");
    // The review covers the map, whose side buttons would show through beside its count.
    addMenuBackground();

    auto* start =
        CCMenuItemSpriteWithTapSE::create(kStartButton, kStartButtonSize, bind(this, &PartySkillDialog::onGoTapped));
    startButton_ = start;
    startButton_->setAnchorPoint(anchor::Center);
    // The button's picture is the same in every language, so its word is written on it.
    for (Node* face : {start->getNormalImage(), start->getSelectedImage()}) {
        if (face)
            face->add(LabelTTF::create(CCLocalizedString("WORD_SET_OUT"), kStartWordFont, kStartWordSize),
                      face->getContentSize().center());
    }
    // The carousel is added after this menu, so the menu needs the higher order to stay in front
    // and within reach.
    startMenu_ = add(Menu::create(startButton_), {}, kStartMenuZ);

    pager_ = add(PartySkillPagerSelectorLayer::create(), {});
    DaoParties* parties = DaoParties::create();
    // Without the table the carousel is filled with an empty list, and the start button then does
    // nothing.
    pager_->showPager(parties ? parties->getPartyModels() : RefVector<PartyModel>());
    const int current = userModel->getSelectedParty() - 1;
    // Party 3 is page 2. A stored 0 would give -1, which as an unsigned index would become a huge
    // number, hence the lower limit of 0.
    pager_->setSelectedIndex(static_cast<unsigned>(std::max(current, 0)), false);
    pager_->setScrolledCallback(bind(this, &PartySkillDialog::updatePage));
    setCountTitle(CCLocalizedString("WORD_PARTY"));
    // The callback is set only after the first page has been selected, so the first count is
    // written by hand.
    updatePage(static_cast<int>(pager_->getSelectedIndex()), static_cast<int>(pager_->getPageCount()));
}

void PartySkillDialog::placeStartButton(float scale, float heightShare) {
    startButton_->setScale(scale);
    startMenu_->setPosition(winSize().width / 2, winSize().height * heightShare);
}

void PartySkillDialog::setHelperInfo(BookComModel* helperLeader, bool isFriend) {
    pager_->setHelperInfo(helperLeader, isFriend);
}

void PartySkillDialog::updatePage(int page, int count) {
    // With no parties the count reads 0 of 0 and not 1 of 0.
    setCount(count > 0 ? page + 1 : 0, count);
    if (countNumberLabel) countNumberLabel->setColor(color::White);
}

void PartySkillDialog::onActivated() {
    pager_->setScrollEnabled(true);
}

void PartySkillDialog::onGoTapped(Node* sender) {
    if (pager_->getPageCount() == 0) return;
    // Stored before the handler runs, so that the handler already finds the chosen party as the
    // current one.
    userModel->setSelectedParty(static_cast<int>(pager_->getSelectedIndex()) + 1);
    repositReplacedLayer();
    goTapped_(sender);
    // Comes last, because leaving the parent may free the dialog and `goTapped_` with it.
    removeFromParent();
}

void PartySkillDialog::keyBackClicked() {
    // Leaves without storing the page in view or running the handler, so the current party stays
    // as it was.
    if (!ignoresBackKey()) closeScreen();
}
