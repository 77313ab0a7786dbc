/*
 * Lets the player pick the grimoire for one party slot and saves the changed party. `selected_` is
 * what the slot holds now and `chosen_` what it is to hold, null for an emptied slot; taps move
 * `chosen_` and the previewed cost. Action sends the new member list to the server, and success
 * writes it to the local database, closes the screen and has the formation screen rebuild its
 * pages. The slot's grimoire and the party's members must be set before `showList`, which marks
 * the grid by them.
 */
#include "game/collection/party/GrimoirePartySelectLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/grids/ThumbPagingLayer.h"
#include "game/collection/list/OwnedGrimoires.h"
#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/NumberLabelBMFont.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kTilesPerPage = 15;
constexpr float kLandscapeMenuOffset = 80;
constexpr Size kCostBoxSize{234, 107};
constexpr float kCostBoxScale = 0.62f;
constexpr Size kButtonSize{200, 62};
constexpr int kButtonPriority = -128;
constexpr int kButtonsZ = 10;
constexpr int kCostOverZ = 100000;
constexpr Color3 kOverColor{255, 0, 0};

}  // namespace

GrimoirePartySelectLayer* GrimoirePartySelectLayer::create() {
    GAISupport::GAIWrapper::sendView("Grimoire/PartyDetail");
    return make<GrimoirePartySelectLayer>();
}

void GrimoirePartySelectLayer::initialize() {
    showCount = true;
    setHeadline("HlGrimoireEditParty.png");
    addMenuBackground();

    costBox_ = add(Node::create(), {}, kButtonsZ);
    if (Node* frame = SpriteUtil::createScalableSprite(FrameType::DPurple, kCostBoxSize)) {
        frame->setScale(kCostBoxScale);
        costBox_->add(frame, {});
    }
    if (LabelBMFont* title = LabelBMFont::create(CCLocalizedString("WORD_TOTAL_COST"), "font/Fnt_CountLabel.fnt", 256,
                                                 TextAlign::Center)) {
        title->setScale(0.85f);
        costBox_->add(title, {0, 9});
    }
    costLabel_ = costBox_->add(NumberLabelBMFont::createSmallLabel(""), {0, -12});

    resetButton_ = CCMenuItemSpriteWithTapSE::createLocalized("Button/Reset.png", kButtonSize,
                                                              bind(this, &GrimoirePartySelectLayer::resetMenu_Tapped));
    actionButton_ = CCMenuItemSpriteWithTapSE::createLocalized(
        "Button/Action.png", kButtonSize, bind(this, &GrimoirePartySelectLayer::actionMenu_Tapped));
    buttons_ = add(Menu::create(resetButton_, actionButton_), {}, kButtonsZ);
    buttons_->setTouchPriority(kButtonPriority);
    // The buttons stand 200 to either side of the menu's centre, which leaves room between them
    // for the cost box, about 145 wide after scaling (234 * 0.62).
    resetButton_->setPosition(-200, 0);
    actionButton_->setPosition(200, 0);
    resetButton_->setEnabled(false);
    actionButton_->setEnabled(false);
}

// Starts the choice afresh: a former grid goes, and what the slot holds counts as chosen. A
// missing slot grimoire becomes a blank record, so that later code can read its number and cost.
// The thumbnails must be shown before `changeGrayout`, which walks over them.
void GrimoirePartySelectLayer::showList(int partyCost) {
    LoadingLayer::showLoadingLayer();
    if (!selected_) selected_ = GrimoireModel::create();
    chosen_ = selected_;
    partyCost_ = partyCost;

    if (grid_) grid_->removeFromParent();
    grid_ = add(ThumbPagingLayer::create(kTilesPerPage, true), {});
    grid_->setTarget(bind(this, &GrimoirePartySelectLayer::thumb_Tapped),
                     bind(this, &GrimoirePartySelectLayer::thumb_longPressed));
    grid_->setPagingTarget(bind(this, &GrimoirePartySelectLayer::thumb_Swiped));
    grid_->setMenuOffsetYWhenLandscape(kLandscapeMenuOffset);
    grid_->setBookModels(loadOwnedGrimoires());
    grid_->showThumbnail(0);
    changeGrayout();
    changeFavorite();

    setCountTitle(CCLocalizedString("MESSAGE_ALL_ITEMS"));
    setCount(static_cast<int>(grid_->getBookModels().size()), userModel->getBookshelf_size());
    LoadingLayer::hideLoadingLayer();
    // Opened before its list, the screen was laid out without a grid; the buttons stand by the grid's height.
    if (isRunning()) initPosition();
}

// ---- Marks

GrimoireModel* GrimoirePartySelectLayer::recordAt(int index) const {
    const RefVector<GrimoireModel>& records = grid_->getBookModels();
    return index >= 0 && index < static_cast<int>(records.size()) ? records[index].get() : nullptr;
}

// The test for a positive number keeps a record without one from matching a member.
bool GrimoirePartySelectLayer::isPartyMember(int seq) const {
    return seq > 0 &&
           std::ranges::any_of(members_, [seq](const GrimoireModel* member) { return member->getSeqNo() == seq; });
}

// Works on the visible tiles, so it runs again after a swipe. With members 11, 12 and 13 and 12 in
// the slot, tiles 11 and 13 are greyed and cannot be taken twice, while 12 stays free to be
// unticked.
void GrimoirePartySelectLayer::markPage() {
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const GrimoireModel* record = tile->isVisible() ? recordAt(tile->getTag()) : nullptr;
        if (!record) continue;
        const int seq = record->getSeqNo();
        if (isPartyMember(seq) && seq != selected_->getSeqNo()) {
            tile->setGrayout(true);
            tile->setHeaderLabelText(CCLocalizedString("WORD_MEMBER"));
            tile->setHeaderLabelColor(ThumbImageLayer::getYellowColor());
            tile->setHeaderLabelHidden(false);
        } else {
            tile->setCheck(chosen_ && seq == chosen_->getSeqNo());
        }
    }
}

void GrimoirePartySelectLayer::changeGrayout() {
    markPage();
    setTotalCost(partyCost_);
}

void GrimoirePartySelectLayer::changeFavorite() {
    grid_->showFavorites();
}

// Leaves the cost alone, unlike `changeGrayout`, so the preview of a pending choice survives a
// page turn.
void GrimoirePartySelectLayer::thumb_Swiped(PageChange) {
    markPage();
    changeFavorite();
}

void GrimoirePartySelectLayer::setTotalCost(int total) {
    newTotal_ = total;
    const int limit = userModel->getMax_cost();
    costLabel_->setString(format("%d / %d", total, limit));
    costLabel_->setColor(isCostOver(total) ? kOverColor : color::White);
}

bool GrimoirePartySelectLayer::isCostOver(int total) const {
    return total > userModel->getMax_cost();
}

// ---- Choosing

void GrimoirePartySelectLayer::thumb_Tapped(int index) {
    ThumbImageLayer* tapped = grid_->getThumbnailOf(index);
    GrimoireModel* record = recordAt(index);
    if (!tapped || !record || tapped->isGrayout()) return;
    // The other tiles lose their ticks first, then the tapped one flips. A tap on the ticked tile
    // therefore unticks it and empties the slot.
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        if (tile != tapped) tile->setCheck(false);
    }
    tapped->reverseCheckStatus();

    if (tapped->isChecked()) {
        chosen_ = record;
        // Swaps the slot's old cost for the new one. In a party costing 50, replacing a 12 with a
        // 20 previews 58, and unticking previews 38.
        setTotalCost(partyCost_ + record->getCost() - selected_->getCost());
    } else {
        chosen_ = nullptr;
        setTotalCost(partyCost_ - selected_->getCost());
    }
    // A previewed total of 0 keeps Action off, as when the sole member is unticked.
    actionButton_->setEnabled(newTotal_ > 0);
    resetButton_->setEnabled(true);
}

void GrimoirePartySelectLayer::resetMenu_Tapped() {
    resetPartyMember();
}

void GrimoirePartySelectLayer::resetPartyMember() {
    // The ticks are redrawn on the tiles at hand; after a swipe `markPage` sets them on the next
    // page.
    chosen_ = selected_;
    for (ThumbImageLayer* tile : grid_->getThumbnails()) {
        const GrimoireModel* record = tile->isVisible() ? recordAt(tile->getTag()) : nullptr;
        tile->setCheck(record && record->getSeqNo() == selected_->getSeqNo());
    }
    resetButton_->setEnabled(false);
    actionButton_->setEnabled(false);
    setTotalCost(partyCost_);
}

void GrimoirePartySelectLayer::thumb_longPressed(int index) {
    GrimoireModel* record = recordAt(index);
    if (!record) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this);
    if (!detail) return;
    detail->setFavoriteHandler(bind(this, &GrimoirePartySelectLayer::changeFavorite));
    detail->showBookDetail(record, true, true);
}

// ---- Sending

RefVector<GrimoireModel> GrimoirePartySelectLayer::composeMembers() const {
    // The order of the members is kept, since the first one leads. With members 11, 12, 13 and 12
    // in the slot, choosing 20 gives 11, 20, 13, and unticking gives 11, 13, so later members move
    // up. For an empty slot nothing is replaced, and the choice goes to the end, whichever empty
    // slot was tapped.
    const bool hasChoice = chosen_ && chosen_->getSeqNo() > 0;
    RefVector<GrimoireModel> members;
    bool replaced = false;
    for (const Ref<GrimoireModel>& member : members_) {
        if (member->getSeqNo() != selected_->getSeqNo()) {
            members.push_back(member);
            continue;
        }
        replaced = true;
        if (hasChoice) members.push_back(chosen_);
    }
    if (!replaced && hasChoice && !isPartyMember(chosen_->getSeqNo())) members.push_back(chosen_);
    return members;
}

std::string GrimoirePartySelectLayer::createPartyString(const GrimoireModel* grimoire, bool comma) {
    return (comma ? "," : "") + format("%d", grimoire->getSeqNo());
}

void GrimoirePartySelectLayer::actionMenu_Tapped() {
    // The limit applies when the slot is to hold a grimoire. Emptying the slot passes even if the
    // party still costs too much.
    if (chosen_ && isCostOver(newTotal_)) {
        return showMessageDialog(CCLocalizedString("MESSAGE_PARTY_COST_OVER"));
    }
    // Kept in a field because the reply handler stores the same list that was sent.
    sentMembers_ = composeMembers();
    if (sentMembers_.empty()) return;
    membersText_.clear();
    for (const GrimoireModel* member : sentMembers_) membersText_ += createPartyString(member, !membersText_.empty());
    requestChangeParty();
}

void GrimoirePartySelectLayer::requestChangeParty() {
    NetworkManager::sendBehindOverlay(
        "grimoire/change_party/",
        {{"user_id", userModel->getGameUserId()}, {"SEQ", std::to_string(partySeq_)}, {"members", membersText_}},
        bind(this, &GrimoirePartySelectLayer::successSetParty), bind(this, &GrimoirePartySelectLayer::failSetParty));
}

// The order matters: the selected party is set and the database written before `setLayers`, which
// reads both to build its pages. The formation screen is looked for before closing, while this
// screen's siblings can still be reached through its parent.
void GrimoirePartySelectLayer::successSetParty(TransferDataModel* reply) {
    membersText_.clear();
    if (!reply->succeeded()) return showErrorDialog(reply->getHeader());

    userModel->setSelectedParty(partySeq_);
    if (!updateToLocalDB(sentMembers_)) return showErrorDialog(ResultCode::Fatal);
    GrimoirePartyFormationLayer* formation = nullptr;
    for (Node* sibling : getParent() ? getParent()->getChildren() : RefVector<Node>()) {
        if (auto* screen = dynamic_cast<GrimoirePartyFormationLayer*>(sibling)) formation = screen;
    }
    closeScreen();
    if (formation) formation->setLayers(sentMembers_);
}

bool GrimoirePartySelectLayer::updateToLocalDB(const RefVector<GrimoireModel>& members) {
    DaoParties* parties = DaoParties::create();
    DtoParties* row = parties ? parties->getParty(partySeq_) : nullptr;
    if (!row) return false;
    // The row was read first, so its other columns, such as `equip`, are kept. Members 11 and 13
    // are stored as 11, 13, 0, 0, 0, which clears the slots of a formerly longer party.
    int* const slots[] = {&row->party1, &row->party2, &row->party3, &row->party4, &row->party5};
    for (std::size_t slot = 0; slot < std::size(slots); ++slot) {
        *slots[slot] = slot < members.size() ? members[slot]->getSeqNo() : 0;
    }
    return parties->transaction([&] { return parties->replaceParties(row); });
}

void GrimoirePartySelectLayer::failSetParty() {
    showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"),
                     bind(this, &GrimoirePartySelectLayer::failSetPartyDialogTapped));
}

// Leaving the message sends the same text again, so a lost connection leads to another try.
// `successSetParty` clears the text once a reply is in, and then there is nothing to send.
void GrimoirePartySelectLayer::failSetPartyDialogTapped() {
    if (!membersText_.empty()) requestChangeParty();
}

void GrimoirePartySelectLayer::showErrorDialog(int code) {
    // The screen closes along with this message, whereas `showMessageDialog` leaves it open for
    // another choice.
    showModalError(code, bind(this, &GrimoirePartySelectLayer::closeScreen));
}

void GrimoirePartySelectLayer::showMessageDialog(const std::string& text) {
    showModalMessage(text, {}, {.zOrder = kCostOverZ});
}

// ---- Layout

void GrimoirePartySelectLayer::layOut(float centreY, float gridY) {
    costBox_->setPosition(winSize().width / 2, centreY);
    buttons_->setPosition(winSize().width / 2, centreY);
    if (grid_) grid_->setPositionY(gridY);
}

void GrimoirePartySelectLayer::setPortraitLayout() {
    // The positions depend on the grid's height, so nothing is laid out before `showList`. With a
    // window 960 high and a grid of 500, the buttons stand at 166.4 and the grid at 197.4.
    if (!grid_) return;
    const float centre = (std::trunc(winSize().height - 330) - grid_->getPagingHeight() - 79.2f) / 2 + 141;
    grid_->setPositionX(0);
    layOut(centre, centre + 31);
    grid_->setPortraitLayout();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
}

void GrimoirePartySelectLayer::setLandscapeLayout() {
    if (!grid_) return;
    const Size window = winSize();
    const float centre = (std::trunc(window.height - 145) - grid_->getPagingHeight() - 79.2f) / 2 + 31;
    // Centres the grid across the window: one 600 wide starts at 180 in a window of 960.
    grid_->setPositionX((window.width - grid_->getPagingWidth()) / 2);
    layOut(centre, centre + 48.2f);
    grid_->setLandscapeLayout();
    grid_->putCounterAtTurnedTitle();
    grid_->setSortMenuItemPositionInWorldSpace(getSortButtonBestPotisionToWorld());
}

void GrimoirePartySelectLayer::keyBackClicked() {
    if (!ignoresBackKey()) closeScreen();
}
