/*
 * Shows the player's parties as a carousel of pages read from the local database, with the
 * members, totals and sword of one party on a page. A tap or a hold on a tile opens another screen
 * above this one and freezes the carousel meanwhile; `onActivated` lets it turn again. A new sword
 * goes to the server first, then into the local row, and then the page redraws its sword from the
 * reloaded party. The selected party's number decides which page is open when the carousel is
 * rebuilt.
 */
#include "game/collection/party/GrimoirePartyFormationLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbImageLayer.h"
#include "game/collection/party/ArmsSelectLayer.h"
#include "game/collection/party/CCCancelableMenu.h"
#include "game/collection/party/GrimoirePartySelectLayer.h"
#include "game/collection/party/PartyViews.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;
using GAISupport::GAIWrapper;

namespace {

constexpr char kPartyView[] = "stateless/Grimoire/PartyView.png";
constexpr char kSwordRow[] = "stateless/Grimoire/SwordListItem.png";
constexpr Size kPartyViewSize{640, 420};
constexpr Size kSwordRowSize{640, 124};

constexpr Point kSkillTitleAt{30, 390};
constexpr Point kSkillCommentAt{60, 360};
constexpr Point kLeaderAt{32, 228};
// Slots after the leader stand at 120 * slot + 42, so slot 1 is at 162 and slot 4 at 522. The
// leader stands at 32, off this formula, and has its own constant.
constexpr float kMemberStep = 120, kMemberX = 42, kMemberY = 228;

constexpr float kTurnLength = 30;
constexpr int kOpenedScreenZ = 9000;

/// One row of the totals: its icon, its caption and where its value ends.
struct StatusRow {
    const char* icon;
    Point iconAt;
    const char* caption;
    Point captionAt;
    Point valueAt;
};

/// By colour attribute, from red to purple; then the heal.
constexpr StatusRow kAttackRows[] = {
    {"stateless/Base/attr_Red.png", {60, 133}, "WORD_ATTACK_POINT", {110, 130}, {290, 131}},
    {"stateless/Base/attr_Blue.png", {60, 87}, "WORD_ATTACK_POINT", {110, 84}, {290, 85}},
    {"stateless/Base/attr_Green.png", {60, 41}, "WORD_ATTACK_POINT", {110, 38}, {290, 39}},
    {"stateless/Base/attr_Yellow.png", {360, 132.5f}, "WORD_ATTACK_POINT", {410, 129.5f}, {590, 130.5f}},
    {"stateless/Base/attr_Purple.png", {360, 86.5f}, "WORD_ATTACK_POINT", {410, 83.5f}, {590, 84.5f}},
};
constexpr StatusRow kHealRow{"stateless/Base/attr_Hp.png", {360, 40.5f}, "WORD_HEAL_POINT", {410, 37.5f}, {590, 38.5f}};
constexpr Point kCostCaptionAt{80, 187}, kCostValueAt{290, 188};
constexpr Point kHpCaptionAt{370, 187}, kHpValueAt{590, 188};
constexpr float kCaptionScale = 0.6f;

void addCaption(Node* view, const char* key, Point position) {
    if (LabelBMFont* caption = LabelBMFont::create(CCLocalizedString(key), "font/Fnt_StatusLabel.fnt")) {
        caption->setScale(kCaptionScale);
        view->add(caption, position);
    }
}

void addValue(Node* view, const std::string& text, Point position) {
    if (NumberLabelBMFont* value = NumberLabelBMFont::createSmallLabel(text)) {
        // With the right anchor, `position` is where the number ends, so a longer value grows to
        // the left and the column stays aligned.
        value->setAnchorPoint(anchor::Right);
        value->setColor(color::White);
        view->add(value, position);
    }
}

}  // namespace

// ---- One page

using PartyFormationLayer = PartiesPagerSelectorLayer::PartyFormationLayer;

bool PartyFormationLayer::init(PartyModel* party) {
    if (!Layer::init()) return false;
    party_ = party;
    partyView_ = add(partyview::createBoard(kPartyView, kPartyViewSize), {});
    swordRow_ = add(partyview::createBoard(kSwordRow, kSwordRowSize), {});
    setPartyInfo();
    setPartyStatus();
    setSwordInfo();
    return true;
}

// Every slot gets a tile, filled or not, so that an empty one can be tapped to add a member. With
// three members, slots 3 and 4 get a null model. Member 0 leads and supplies the party skill.
void PartyFormationLayer::setPartyInfo() {
    const RefVector<GrimoireModel>& members = party_->getGrimoires();
    partyview::addLeaderSkill(partyView_, members.empty() ? nullptr : members.front().get(), kSkillTitleAt,
                              kSkillCommentAt);
    for (int slot = 0; slot < PartyModel::kMaxMembers; ++slot) {
        GrimoireModel* member = slot < static_cast<int>(members.size()) ? members[slot].get() : nullptr;
        const Point place = slot == 0 ? kLeaderAt : Point(kMemberStep * slot + kMemberX, kMemberY);
        partyView_->add(createPartyThumb(member, slot), place);
    }
}

ThumbImageLayer* PartyFormationLayer::createPartyThumb(GrimoireModel* model, int slot) {
    ThumbImageLayer* tile = partyview::createMemberThumb(model, slot);
    tile->setTarget(bind(this, &PartyFormationLayer::showPartySelect),
                    bind(this, &PartyFormationLayer::showBookDetail));
    return tile;
}

// Adds new labels to the board and removes none, so it suits one run per page. A changed list of
// members gets a new page through `setLayers`.
void PartyFormationLayer::setPartyStatus() {
    int attack[std::size(kAttackRows)] = {};
    int hp = 0, heal = 0;
    totalCost_ = 0;
    for (const GrimoireModel* member : party_->getGrimoires()) {
        const int colour = member->getColorAttr();
        // Attributes count from 1 and rows from 0: attribute 3 adds to `attack[2]`, the green row.
        // A member with a value outside 1 to 5 adds to no attack row, while its HP, heal and cost
        // still count.
        if (colour >= 1 && colour <= static_cast<int>(std::size(kAttackRows)))
            attack[colour - 1] += member->getAttack();
        hp += member->getHp();
        heal += member->getHeal();
        totalCost_ += member->getCost();
    }

    addCaption(partyView_, "WORD_COST", kCostCaptionAt);
    addValue(partyView_, format("%d / %d", totalCost_, UserModel::getInstance()->getMax_cost()), kCostValueAt);
    addCaption(partyView_, "WORD_HIT_POINT", kHpCaptionAt);
    addValue(partyView_, StringUtil::formatNumber(hp), kHpValueAt);
    const auto addRow = [this](const StatusRow& row, int value) {
        partyView_->add(Sprite::create(row.icon), row.iconAt);
        addCaption(partyView_, row.caption, row.captionAt);
        addValue(partyView_, StringUtil::formatNumber(value), row.valueAt);
    };
    for (std::size_t colour = 0; colour < std::size(kAttackRows); ++colour) addRow(kAttackRows[colour], attack[colour]);
    addRow(kHealRow, heal);
}

void PartyFormationLayer::setSwordInfo() {
    // Taking away the former parts first lets this run again after a change of sword, while the
    // row's board stays.
    if (swordParts_) swordParts_->removeFromParent();
    swordParts_ = swordRow_->add(Node::create(), {});
    ThumbImageLayer* tile = partyview::showSword(swordParts_, party_->getArms());
    tile->setTarget(bind(this, &PartyFormationLayer::showSwordSelect),
                    bind(this, &PartyFormationLayer::showSwordDetail));
}

ZQCommonLayer* PartyFormationLayer::getScreen() const {
    return findAncestor<ZQCommonLayer>();
}

// Undone by `GrimoirePartyFormationLayer::onActivated`. With `cancelScroll`, a scroll already
// under way is given up too. A page without an owner skips the freeze.
void PartyFormationLayer::freezePager(bool cancelScroll) {
    if (!owner_) return;
    owner_->setScrollEnabled(false);
    if (cancelScroll) owner_->cancelScroll();
}

void PartyFormationLayer::showPartySelect(int slot) {
    ZQCommonLayer* screen = getScreen();
    if (!screen) return;
    const RefVector<GrimoireModel>& members = party_->getGrimoires();
    freezePager(false);
    GrimoirePartySelectLayer* choice = GrimoirePartySelectLayer::create();
    // An empty slot is passed as a blank record, so the selection screen can read its number and
    // cost without a null check. The setters must come before `showList`, which marks the tiles by
    // their values.
    choice->setSelectedGrimoire(slot < static_cast<int>(members.size()) ? members[slot].get()
                                                                        : GrimoireModel::create());
    choice->setSelectedPartySeq(party_->getSeq());
    choice->setPartyList(members);
    choice->showList(totalCost_);
    screen->openOver(choice, kOpenedScreenZ);
}

void PartyFormationLayer::showBookDetail(int slot) {
    ZQCommonLayer* screen = getScreen();
    if (!screen || slot < 0 || slot >= static_cast<int>(party_->getGrimoires().size())) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(screen);
    if (!detail) return;
    // Comes after the null check, so that a detail screen that failed to open does not leave the
    // carousel frozen with nothing above it.
    freezePager(true);
    detail->showBookDetail(static_cast<BookComModel*>(party_->getGrimoires()[slot].get()));
}

void PartyFormationLayer::showSwordSelect(int) {
    ZQCommonLayer* screen = getScreen();
    if (!screen) return;
    freezePager(true);
    ArmsSelectLayer* choice = ArmsSelectLayer::create();
    choice->setCallback(bind(this, &PartyFormationLayer::swordSelected));
    if (const SwordModel* sword = party_->getArms()) choice->setDefaultSelectedSeq(sword->seq);
    screen->openOver(choice, kOpenedScreenZ);
}

void PartyFormationLayer::swordSelected(int swordSeq) {
    // Kept for `successEquip`, which looks at the reply for success alone.
    equipSeq_ = swordSeq;
    NetworkManager::sendBehindOverlay(
        "arm/change_equip/", {{"SEQ", std::to_string(party_->getSeq())}, {"equip", std::to_string(swordSeq)}},
        bind(this, &PartyFormationLayer::successEquip), bind(this, &PartyFormationLayer::failEquip));
}

// Follows the server: a refusal leaves the selected party, the local row and the page as they
// were. After consent the sword goes into the party's row; if the row is not found or the
// transaction fails, a dialog shows and the sword is not redrawn.
void PartyFormationLayer::successEquip(TransferDataModel* reply) {
    if (!reply->succeeded()) return showDialog(CCLocalizedString("MESSAGE_NET_SERVER_ERROR"));
    UserModel::getInstance()->setSelectedParty(party_->getSeq());

    DaoParties* parties = DaoParties::create();
    DtoParties* row = parties ? parties->getParty(party_->getSeq()) : nullptr;
    if (row) row->equip = equipSeq_;
    if (!row || !parties->transaction([&] { return parties->replaceParties(row); })) {
        return showDialog(CCLocalizedString("MESSAGE_NET_SERVER_ERROR"));
    }
    // `party_` still holds the model loaded before the change. The fresh one with the same number
    // takes its place, or `setSwordInfo` would draw the old sword.
    for (PartyModel* stored : parties->getPartyModels()) {
        if (stored->getSeq() == row->seq) party_ = stored;
    }
    setSwordInfo();
}

void PartyFormationLayer::failEquip() {
    showDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

void PartyFormationLayer::showDialog(const std::string& text) {
    if (ZQCommonLayer* screen = getScreen()) screen->showModalMessage(text);
}

// `viewY` and `swordY` are fractions of the window's height: 0.55 puts the board at 528 in a
// window 960 high.
void PartyFormationLayer::layOut(float scale, float viewY, float swordY) {
    const float middle = winSize().width / 2;
    partyView_->setScale(scale);
    partyView_->setPosition(middle, winSize().height * viewY);
    swordRow_->setScale(scale);
    swordRow_->setPosition(middle, winSize().height * swordY);
}

void PartyFormationLayer::setPortraitLayout() {
    layOut(0.95f, 0.55f, 0.25f);
}

void PartyFormationLayer::setLandscapeLayout() {
    layOut(0.87f, 0.5f, 0.13f);
}

// ---- The carousel

Node* PartiesPagerSelectorLayer::getPagerItemLayer(unsigned, PartyModel* model) {
    PartyFormationLayer* page = PartyFormationLayer::create(model);
    page->setOwner(this);
    return page;
}

void PartiesPagerSelectorLayer::cancelScroll() {
    if (pager) pager->cancelScroll();
}

void PartiesPagerSelectorLayer::setPortraitLayout() {
    // The base layout runs first, so the arrow positions set after it are the ones that stay.
    // Landscape keeps the same order.
    PagerSelectorBase::setPortraitLayout();
    placeArrows();
}

void PartiesPagerSelectorLayer::setLandscapeLayout() {
    PagerSelectorBase::setLandscapeLayout();
    placeArrows();
}

// The arrows mirror each other about the menu's origin. In portrait, with a window 640 wide, they
// stand at 295 and -295.
void PartiesPagerSelectorLayer::placeArrows() {
    const float inset = byOrientation(25.f, 50.f);
    arrowMenu->setPositionY(byOrientation(winSize().height * 0.4f, winSize().height * 0.5f + 70));
    nextArrow->setPositionX(winCenter().x - inset);
    previousArrow->setPositionX(inset - winCenter().x);
}

void PartiesPagerSelectorLayer::setPagerPortraitLayout() {
    pager->setStealTouches(false);
    pager->setMinimumTouchLengthToChangePage(kTurnLength);
    layOutPager(0, 0, 150);
}

void PartiesPagerSelectorLayer::setPagerLandscapeLayout() {
    pager->setStealTouches(false);
    pager->setMinimumTouchLengthToChangePage(kTurnLength);
    layOutPager(0, 0, 20);
}

void PartiesPagerSelectorLayer::setPagerItemLayerPortraitLayout(unsigned, Node* page, Size) {
    // The cast relies on `getPagerItemLayer` returning a PartyFormationLayer; an override must
    // keep to that, for landscape too.
    static_cast<PartyFormationLayer*>(page)->setPortraitLayout();
}

void PartiesPagerSelectorLayer::setPagerItemLayerLandscapeLayout(unsigned, Node* page, Size) {
    static_cast<PartyFormationLayer*>(page)->setLandscapeLayout();
}

void PartiesPagerSelectorLayer::scrollLayerScrolledToPageNumber(unsigned page) {
    AbstPagerSelectorLayer::scrollLayerScrolledToPageNumber(page);
    scrolled_(static_cast<int>(page), static_cast<int>(getPageCount()));
}

// ---- The screen

GrimoirePartyFormationLayer* GrimoirePartyFormationLayer::create() {
    GAIWrapper::sendView("Grimoire/Party");
    return make<GrimoirePartyFormationLayer>();
}

void GrimoirePartyFormationLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoireEditParty.png");
    addMenuBackground();
    setCountTitle(CCLocalizedString("WORD_PARTY"));
    setLayers();
}

// Callers must write the database first, because the pages come from there and not from the
// members passed in. A carousel from an earlier call is removed. Without database access the new
// one gets an empty list.
void GrimoirePartyFormationLayer::setLayers(const RefVector<GrimoireModel>&) {
    if (pager_) pager_->removeFromParent();
    pager_ = add(createPager(), {});
    DaoParties* parties = DaoParties::create();
    pager_->showPager(parties ? parties->getPartyModels() : RefVector<PartyModel>());
    // Party numbers count from 1 and pages from 0, so party 3 opens page 2. `max` keeps a stored 0
    // from becoming -1, which would turn into a huge unsigned index.
    pager_->setSelectedIndex(static_cast<unsigned>(std::max(userModel->getSelectedParty() - 1, 0)), false);
    // Attached after the first page is set, so the direct call below fills in the counter.
    pager_->setScrolledCallback(bind(this, &GrimoirePartyFormationLayer::updatePage));
    updatePage(static_cast<int>(pager_->getSelectedIndex()), static_cast<int>(pager_->getPageCount()));
}

void GrimoirePartyFormationLayer::updatePage(int page, int count) {
    setCount(count > 0 ? page + 1 : 0, count);
    if (countNumberLabel) countNumberLabel->setColor(color::White);
}

// Ends the freeze that a page began when it opened another screen. `initialize` must have built
// the pager by then.
void GrimoirePartyFormationLayer::onActivated() {
    pager_->setScrollEnabled(true);
}

void GrimoirePartyFormationLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
