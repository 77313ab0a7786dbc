/*
 * Runs the choice of a helper for a dungeon floor, from the server's reply to the start of the
 * battle. The reply is split into two lists, each entry joined with master data by its grimoire
 * id, and each list feeds one tab. A tap on a row records the choice and opens the party review,
 * whose consent sends the sortie request. A successful answer becomes a battle model, which passes
 * through loading and a transition into the battle scene. Stories are played on entry, before the
 * choice, and a sign-in from the network's tab replaces the whole screen.
 */
#include "game/social/helpers/SelectHelperLayer.h"

#include <algorithm>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/model/BattleHelperModel.h"
#include "game/battle/flow/model/BattleModel.h"
#include "game/battle/flow/model/Sortie.h"
#include "game/battle/flow/scene/LoadingManager.h"
#include "game/battle/flow/scene/SingletonCCBITransition.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/party/PartySkillDialog.h"
#include "game/collection/records/GrimoireModel.h"
#include "game/collection/records/PartyModel.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/data/database/DaoMst.h"
#include "game/data/database/DaoParties.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/DungeonFloorModel.h"
#include "game/home/map/DungeonModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/script/story/StorySelector.h"
#include "game/script/story/StoryUtil.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/social/accounts/AccountConversion.h"
#include "game/social/accounts/SnsConnectLayer.h"
#include "game/social/friends/FriendModel.h"
#include "game/social/helpers/HelperContentsLayer.h"
#include "game/social/helpers/HelperLayerModel.h"
#include "game/social/helpers/NoSelectHelperCellLayer.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/buttons/PagingButtonLayer.h"
#include "game/ui/buttons/SelectToggle.h"
#include "game/ui/layout/CCBILayer.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/scroll/OVScrollView.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

/// The server's drops would not fit into the box even with its margin.
constexpr int kDropOverLimit = 8903;

// Higher values cover lower ones: the tabs and page buttons lie over the list, and the panel for
// signing in lies over both.
constexpr int kScrollViewZ = 100;
constexpr int kToggleZ = 110;
constexpr int kConnectZ = 120;
constexpr int kReviewZ = 9000;
constexpr int kRefillZ = 5000;
constexpr int kFailDialogZ = 99999;
constexpr int kStoryZ = 995000;
constexpr Size kChoiceSize{600, 500};

/// Friend points of a helper: those on the network give the most.
constexpr int kNetworkFriendPoints = 15;
constexpr int kFriendPoints = 10;
constexpr int kStrangerPoints = 5;

// Distances for one orientation. In a portrait window 1136 high, the tabs sit at 1136 - 250 = 886
// and the list is 1136 - 400 = 736 high from y = 110, so its upper edge is at 846.
struct Placement {
    float toggleBelowTop;
    float viewHeightLoss;
    float viewBottom;
    float connectBelowCenter;
};

constexpr Placement kPortrait{250, 400, 110, 80};
constexpr Placement kLandscape{175, 215, 0, 100};

TabMenuLayer* tabMenu() {
    return TabMenuLayer::getInstance();
}

void setTabMenuEnabled(bool enabled) {
    if (TabMenuLayer* menu = tabMenu()) menu->setEnableAllTabMenu(enabled);
}

int friendPoints(const HelperLayerModel& helper) {
    // The network comes before the friend flag, so a helper who is both gives 15 points and not
    // 10.
    if (!helper.snsName.empty()) return kNetworkFriendPoints;
    return helper.isFriend ? kFriendPoints : kStrangerPoints;
}

/// The helper's leader as the battle needs it, from the helper's figures and the master data.
BattleGrimoireModel* helperCard(const HelperLayerModel& helper) {
    BattleGrimoireModel* card = BattleGrimoireModel::create();
    // The current and the base figure start out equal, from the helper's own values and not from
    // the master data.
    card->attack = card->baseAttack = helper.attack;
    card->heal = card->baseHeal = helper.heal;
    card->hp = helper.hp;
    card->colorAttr = helper.color;
    card->targetId = helper.grimoireId;
    card->name = helper.grimoireName;
    card->comment = helper.comment;
    card->type = helper.type;
    card->rare = helper.rare;
    card->skillId = helper.skillId;
    card->skillName = helper.skillName;
    card->skillComment = helper.skillComment;
    card->skillEffectId = helper.skillEffectId;
    card->skillEffectValue = helper.skillEffectValue;
    card->skillEffectValue2 = helper.skillEffectValue2;
    card->skillEffectTurn = helper.skillEffectTurn;
    card->groupSkillId = helper.groupSkillId;
    card->groupSkillName = helper.groupSkillName;
    card->groupSkillComment = helper.groupSkillComment;
    card->groupSkillEffectId = helper.groupSkillEffectId;
    card->groupSkillEffectColor = helper.groupSkillEffectColor;
    card->groupSkillEffectValue = helper.groupSkillEffectValue;
    card->groupSkillEffectValue2 = helper.groupSkillEffectValue2;
    card->isHelper = true;
    card->friendFlag = helper.isFriend;
    // The one figure that is not copied: the master data's cost is worked out for the skill level
    // that the helper has reached.
    card->skillCost = sortie::skillCostAtLevel(helper.skillCost, helper.skillLevel);
    return card;
}

BattleHelperModel* helperRecord(const HelperLayerModel& helper) {
    // Tells the battle who the helper is, while helperCard tells it what the helper fights with.
    // The user id and the list's sequence number are separate values and must not be swapped.
    BattleHelperModel* record = BattleHelperModel::create();
    record->setHelperId(helper.userId);
    record->setHelperName(helper.userName);
    record->setRank(helper.rank);
    record->setHelperSeq(helper.seq);
    record->setGrimoireId(helper.grimoireId);
    record->setGrimoireColor(helper.color);
    record->setCurrentLv(helper.level);
    record->setMaxLv(helper.maxLevel);
    record->setIsFriend(helper.isFriend);
    record->setType(helper.type);
    return record;
}

}  // namespace

SelectHelperLayer* SelectHelperLayer::create(DungeonFloorModel* floor, TransferDataModel* reply, int fieldId,
                                             const std::string& dungeonName) {
    return make<SelectHelperLayer>(floor, reply, fieldId, dungeonName);
}

// Only keeps its arguments; the lists are read from the kept reply in initialize. The floor must
// not be null, since the later steps use it unchecked.
SelectHelperLayer::SelectHelperLayer(DungeonFloorModel* floor, TransferDataModel* reply, int fieldId,
                                     std::string dungeonName)
    : floor_(floor), fieldId_(fieldId), dungeonName_(std::move(dungeonName)), helperReply_(reply) {}

SelectHelperLayer::~SelectHelperLayer() = default;

// The order matters. The tabs come first because layOut moves their menu, the lists are filled
// before the contents are built from them, and the closing call shows the first tab just as a tap
// would.
void SelectHelperLayer::initialize() {
    setHeadline("HlGrimoireHelper.png");
    // In landscape the rows leave the map bare on either side, with the player's icon alone among hidden floors.
    addMenuBackground();
    // The items have no callback of their own, because the toggle that holds them reports the
    // change.
    auto tab = [](const char* picture) {
        const std::string path = getLocaleImagePath(picture);
        return CCMenuItemSpriteWithTapSE::create(Sprite::create(path), Sprite::create(path), MenuCallback());
    };
    // The order of the two items decides the index that getSelectedTab returns, so it has to agree
    // with the tab constants.
    toggle_ =
        SelectToggle::createWithTarget(bind(this, &SelectHelperLayer::toggleButton_Tapped),
                                       {tab("Button/TabButtonFriendActive.png"), tab("Button/TabButtonSNSActive.png")});
    toggleMenu_ = Menu::create();
    toggleMenu_->add(toggle_, {0, 0});
    addChild(toggleMenu_, kToggleZ);

    setFriendList(helperReply_);
    setSnsList(helperReply_);
    setScrollView();
    toggleButton_Tapped();
}

// ---- The lists

void SelectHelperLayer::setFriendList(TransferDataModel* reply) {
    addHelpers(reply->getValue("friends"), friendLists_, "SelectHelperLayer::setFriendList");
}

void SelectHelperLayer::setSnsList(TransferDataModel* reply) {
    addHelpers(reply->getValue("sns"), snsLists_, "SelectHelperLayer::setSnsList");
}

void SelectHelperLayer::addHelpers(const Value& entries, TabLists& lists, const std::string& place) {
    // A reply without this list leaves the tab empty and is no error.
    if (!entries.isArray()) return;
    Array ids;
    // All ids are gathered first, so that the master data is looked up once for the whole list and
    // not once for each helper.
    for (const Value& entry : entries.asArray()) ids.push_back(entry["grimoire_id"].asString());
    DaoMst* master = DaoMst::create();
    const RefVector<HelperLayerModel> masters =
        master ? master->getHelperLayerModelModelList(ids) : RefVector<HelperLayerModel>{};

    for (const Value& value : entries.asArray()) {
        const Dictionary& entry = value.asDictionary();
        const std::optional<int> grimoireId = entry["grimoire_id"].asWholeNumber();
        // An id that is not a whole number gives an empty optional, which equals no grimoire id,
        // so such an entry takes the same way as an unknown grimoire.
        const auto master = std::ranges::find_if(masters, [&](auto& m) { return m->grimoireId == grimoireId; });
        if (master == masters.end()) {
            // One unknown grimoire costs only its own row: it is reported, and the rest of the
            // list is still built.
            ErrorReportWrapper::create()->sendErrorToServer(place, -1, "この端末のマスタにないかもしれない魔導書ID[%s]",
                                                            entry["grimoire_id"].asString());
            continue;
        }
        // Works on a copy because several helpers may lend the same grimoire. Without it, the
        // second helper's name and figures would overwrite those of the first.
        HelperLayerModel* helper = (*master)->clone();
        helper->addHelperUserData(entry);
        helpers_.push_back(helper);
        // setSNSCellContents finds the helper of a row through this map. A later entry with the
        // same user id replaces the earlier one here, while helpers_ keeps both.
        helpersById_[std::to_string(helper->userId)] = helper;

        FriendModel* person = FriendModel::create();
        person->setGrimoireId(helper->grimoireId);
        person->setLevel(helper->level);
        person->setMaxLevel(helper->maxLevel);
        person->setRank(helper->rank);
        person->setUserId(helper->userId);
        person->setUserName(helper->userName);
        person->setSnsName(helper->snsName);
        person->setSnsImagePath(helper->picturePath);
        person->setLastLoginDate(helper->lastLoginDate);
        person->setType(helper->type);
        // The person and the leader pushed below share one index in their lists. showDetail and
        // greetButton_Tapped rely on it, so an entry must add to both lists or to neither.
        lists.friends.push_back(person);

        // Starts from the server's entry and then lays the joined values over it, so that names,
        // texts and skills come from the master data.
        GrimoireModel* leader = GrimoireModel::createWidthData(entry);
        leader->setLevel(helper->level);
        leader->setColorAttr(helper->color);
        leader->setComment(helper->comment);
        leader->setName(helper->grimoireName);
        leader->setType(helper->type);
        leader->setGroupSkillId(helper->groupSkillId);
        leader->setGroupSkillName(helper->groupSkillName);
        leader->setGroupSkillComment(helper->groupSkillComment);
        leader->setGroupSkillEffectId(helper->groupSkillEffectId);
        leader->setSkillCost(helper->skillCost);
        leader->setSkillId(helper->skillId);
        leader->setSkillName(helper->skillName);
        leader->setSkillComment(helper->skillComment);
        leader->setMaxLevel(helper->maxLevel);
        leader->setCost(helper->cost);
        leader->setRare(helper->rare);
        lists.grimoires.push_back(leader);
    }
}

HelperContentsLayer* SelectHelperLayer::createVelquorFriendLayer() {
    HelperContentsLayer* contents = HelperContentsLayer::create();
    // The lists go in first, since showFriendList builds its rows from them at once.
    contents->setFriendList(friendLists_.friends);
    contents->setGrimoireList(friendLists_.grimoires);
    contents->setDelegate(bind(this, &SelectHelperLayer::setSNSCellContents));
    contents->showFriendList(bind(this, &SelectHelperLayer::greetButton_Tapped),
                             bind(this, &SelectHelperLayer::unSelectTapped),
                             bind(this, &SelectHelperLayer::thumb_Tapped));
    return contents;
}

HelperContentsLayer* SelectHelperLayer::createSnsFriendLayer() {
    HelperContentsLayer* contents = HelperContentsLayer::create();
    contents->setFriendList(snsLists_.friends);
    contents->setGrimoireList(snsLists_.grimoires);
    contents->setDelegate(bind(this, &SelectHelperLayer::setSNSCellContents));
    // Each tab has its own callback for thumbs, because a thumb reports only an index and that
    // index counts within its own tab's list. The tap on a row is shared, as the row itself
    // carries its person.
    contents->showSnsFriendList(bind(this, &SelectHelperLayer::greetButton_Tapped),
                                bind(this, &SelectHelperLayer::snsThumb_Tapped));
    return contents;
}

void SelectHelperLayer::setSNSCellContents(FriendCellLayer* cell, FriendModel* person) {
    auto* row = static_cast<FriendSNSCellLayer*>(cell);
    const auto found = helpersById_.find(std::to_string(person->getUserId()));
    // The row then stays without a person, and greetButton_Tapped ignores taps on it.
    if (found == helpersById_.end()) return;
    const HelperLayerModel& helper = *found->second;
    // The picture decides the kind of row: with one, the row shows the picture and the network
    // name; without one, it shows the word for a friend or for an adventurer.
    if (!person->getSnsImagePath().empty()) {
        row->setFriendImage(person->getSnsImagePath());
        row->setSnsName(person->getSnsName());
    } else {
        row->setFriendKind(CCLocalizedString(helper.isFriend ? "WORD_FRIEND" : "WORD_ADVENTURERS"));
    }
    row->setOther(localizedFormat("MESSAGE_HELPER_FRINED_POINT", friendPoints(helper)));
    row->setPlayerName(person->getUserName());
    row->setRank(static_cast<int>(person->getRank()));
    row->setPlayerInfomation1(helper.getRemainingTime());
    // Ties the row to its person, from which greetButton_Tapped later works out the chosen helper
    // and leader.
    row->setUserObject(person);
}

void SelectHelperLayer::setScrollView() {
    // Both contents are built once and kept, so a change of tab only swaps the container of the
    // one scroll view.
    snsContents_ = createSnsFriendLayer();
    friendContents_ = createVelquorFriendLayer();
    scrollView_ = OVScrollView::create(ScrollView::kDefaultViewSize, friendContents_);
    scrollView_->setDirection(ScrollDirection::Vertical);
    scrollView_->setTag(kScrollViewTag);
    friendContents_->setParentScrollView(scrollView_);
    snsContents_->setParentScrollView(scrollView_);
    addChild(scrollView_, kScrollViewZ);
    layOut();
}

// ---- The tabs and the layout

int SelectHelperLayer::getSelectedTab() const {
    // Until the toggle exists, the tab of the game's friends counts as selected.
    return toggle_ ? toggle_->getSelectedIndex() : kGameFriends;
}

void SelectHelperLayer::toggleButton_Tapped() {
    // Both extras belong to a single state of the network's tab, so they are taken away before the
    // new state is built. The pointers are cleared as well, since layOut moves whatever they still
    // point to.
    if (paging_) std::exchange(paging_, nullptr)->removeFromParent();
    if (connectLayer_) std::exchange(connectLayer_, nullptr)->removeFromParent();
    const UserModel* user = UserModel::getInstance();
    if (getSelectedTab() == kSocialNetwork) {
        const bool linked = user->getSns() != Sns::Guest;
        // The network's tab has three states: pages of friends for a linked player who has some, a
        // plain message for a linked player who has none, and an offer to sign in for a guest.
        if (linked && !snsContents_->getFriendList().empty()) {
            paging_ = snsContents_->createPagingButtons();
            addChild(paging_, kToggleZ);
            scrollView_->setContainer(snsContents_);
            scrollView_->setTouchEnabled(true);
        } else {
            if (linked) {
                connectLayer_ = SnsConnectLayer::createWithLogin(CCLocalizedString("MESSAGE_INFO_NO_SNS_FRIEND"));
            } else {
                connectLayer_ = SnsConnectLayer::createWithLogin(
                    CCLocalizedString(user->hasSnsConnected() ? "MESSAGE_BRAG_NO_FACEBOOK_LOGIN"
                                                              : "MESSAGE_SNS_LOGIN_DETAIL"),
                    bind(this, &SelectHelperLayer::successLogin), bind(this, &SelectHelperLayer::failLogin),
                    bind(this, &SelectHelperLayer::cancelLogin));
            }
            connectLayer_->setAnchorPoint({0.5f, 0.5f});
            addChild(connectLayer_, kConnectZ);
            // The container is swapped here too, so that the rows of the other tab do not show
            // behind the panel. With nothing to scroll, touches on the list are switched off.
            scrollView_->setContainer(snsContents_);
            scrollView_->setTouchEnabled(false);
        }
    } else {
        scrollView_->setContainer(friendContents_);
        scrollView_->setTouchEnabled(true);
    }
    layOut();
    HelperContentsLayer* shown = getSelectedTab() == kSocialNetwork ? snsContents_.get() : friendContents_.get();
    // Jumps to the top of the new list. With a view 736 high, a list of 1740 gets the offset
    // -1004, and a short list of 348 gets 388, which hangs it from the upper edge. It has to
    // follow layOut, which sets the height of the view and carries over the old scroll position.
    scrollView_->setContentOffset({0, scrollView_->getViewSize().height - shown->getHeight()});
}

void SelectHelperLayer::setPortraitLayout() {
    layOut();
}

void SelectHelperLayer::setLandscapeLayout() {
    layOut();
}

void SelectHelperLayer::layOut() {
    // A layout can be asked for before initialize has built the view; setScrollView calls again
    // once it exists.
    if (!scrollView_) return;
    const Placement& place = byOrientation(kPortrait, kLandscape);
    const Size window = winSize();
    toggleMenu_->setPosition(window.width / 2, window.height - place.toggleBelowTop);

    float bottom = place.viewBottom;
    float height = window.height - place.viewHeightLoss;
    if (paging_) {
        // The page buttons take a strip at the foot. The view loses that height and rises by the
        // same amount, so its upper edge stays put: with a strip of 80, 110 + 736 and 190 + 656
        // both end at 846.
        const float strip = paging_->getPagingHeight();
        paging_->setPosition(window.width / 2, strip / 2 + place.viewBottom);
        height -= strip;
        bottom += strip;
    }
    if (connectLayer_) connectLayer_->setPosition(window.width / 2, window.height / 2 - place.connectBelowCenter);

    // Each list keeps its distance from its top.
    for (HelperContentsLayer* contents : {friendContents_.get(), snsContents_.get()}) {
        // The hidden list is fitted as well, so it is ready when its tab is chosen. The size is
        // set first, because refreshCellPotision centres the rows by it.
        contents->setContentSize({window.width, contents->getHeight()});
        contents->refreshCellPotision();
    }
    // Has to be read before the view gets its new size. An offset of -300 in a view 736 high gives
    // -1036; in a new view 425 high the offset becomes -611, and the same row is still at the
    // upper edge.
    const float fromTop = scrollView_->getContentOffset().y - scrollView_->getViewSize().height;
    scrollView_->setViewSize({window.width, height});
    scrollView_->setPosition(0, bottom);
    HelperContentsLayer* shown = getSelectedTab() == kSocialNetwork ? snsContents_.get() : friendContents_.get();
    scrollView_->setContentSize({window.width, shown->getHeight()});
    scrollView_->setContentOffset({0, fromTop + height});
}

// ---- The choice

void SelectHelperLayer::thumb_Tapped(int index) {
    showDetail(friendLists_, index);
}

void SelectHelperLayer::snsThumb_Tapped(int index) {
    showDetail(snsLists_, index);
}

void SelectHelperLayer::showDetail(const TabLists& lists, int index) {
    // An index outside the list opens nothing.
    if (index < 0 || index >= static_cast<int>(lists.grimoires.size())) return;
    if (MonsterDetailLayer* detail = MonsterDetailLayer::openOverScreen(this)) {
        detail->showBookDetail(lists.grimoires[index].get(), true);
    }
}

void SelectHelperLayer::greetButton_Tapped(FriendSNSCellLayer* row) {
    FriendModel* person = row->getUserObject<FriendModel>();
    if (!person) return;
    chosenFriend_ = person;
    // The earlier choice is wiped before the search, so that a person without a matching helper
    // cannot keep the one chosen before.
    helperFound_ = false;
    chosenHelper_ = nullptr;
    for (HelperLayerModel* helper : helpers_) {
        if (helper->userId == static_cast<int>(person->getUserId())) {
            helperFound_ = true;
            chosenHelper_ = helper;
            break;
        }
    }
    const TabLists& lists = getSelectedTab() == kSocialNetwork ? snsLists_ : friendLists_;
    // Compares the objects themselves and not the user ids, so the place belongs to this very row.
    // A person who is not found gives an index one past the end, and the review then opens without
    // a helper's leader.
    const auto at = std::ranges::find(lists.friends, person, [](auto& each) { return each.get(); });
    const size_t index = static_cast<size_t>(at - lists.friends.begin());
    openReview(index < lists.grimoires.size() ? lists.grimoires[index].get() : nullptr);
}

void SelectHelperLayer::unSelectTapped() {
    // All three fields are cleared together: the request then carries kNoHelper for both helper
    // values, and buildBattle adds no helper's card.
    helperFound_ = false;
    chosenHelper_ = nullptr;
    chosenFriend_ = nullptr;
    openReview(nullptr);
}

void SelectHelperLayer::openReview(BookComModel* helperLeader) {
    PartySkillDialog* review = PartySkillDialog::create();
    review->setYesTappedHandler(bind(this, &SelectHelperLayer::outbreak));
    // The helper is shown only when both the leader and the record are known; otherwise the review
    // covers the player's own party alone.
    if (helperLeader && chosenHelper_) review->setHelperInfo(helperLeader, chosenHelper_->isFriend);
    openOver(review, kReviewZ);
}

// ---- The sortie

void SelectHelperLayer::outbreak() {
    const UserModel* user = UserModel::getInstance();
    const int helperId = chosenFriend_ ? static_cast<int>(chosenFriend_->getUserId()) : sortie::kNoHelper;
    const int helperSeq = chosenFriend_ && chosenHelper_ ? chosenHelper_->seq : sortie::kNoHelper;
    // Kept in a member and not only sent, because retryOutBreak sends the same choice again after
    // a refill of stamina.
    parameters_ = sortie::parameters(floor_->getDungeonId(), floor_->getDungeonLayerID(), user->getSelectedParty(),
                                     helperId, helperSeq);
    LoadingLayer::showLoadingLayer();
    NetworkManager::send(sortie::kRequestPath, parameters_, bind(this, &SelectHelperLayer::successRequest),
                         bind(this, &SelectHelperLayer::failRequest));
}

void SelectHelperLayer::retryOutBreak() {
    setEnableMapScene(false);
    LoadingLayer::showLoadingLayer();
    // Only the stamina has changed since the first attempt; the floor, party and helper stay as
    // they were sent.
    parameters_.set("current_stamina", std::to_string(UserModel::getInstance()->getCurrent_stamina()));
    NetworkManager::send(sortie::kRequestPath, parameters_, bind(this, &SelectHelperLayer::successRequest),
                         bind(this, &SelectHelperLayer::failRequest));
}

void SelectHelperLayer::successRequest(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // Arriving here means only that an answer came. Whether the sortie may start is decided by the
    // code in its header.
    const int code = reply->getHeader();
    switch (code) {
        // Leaves at once, because buildBattle clears the parameters itself and switches the tab
        // menu off for the way into battle; the last line here would switch it on again.
        case ResultCode::Success: return buildBattle(reply);
        case ResultCode::StaminaShortage: {
            // The kept parameters stay for the retry.
            StaminaRecoveryDialogLayer* refill = StaminaRecoveryDialogLayer::create();
            refill->setCallBack(bind(this, &SelectHelperLayer::retryOutBreak));
            openOver(refill, kRefillZ);
            refill->setEnableMapScene(false);
            break;
        }
        case ResultCode::BookshelfFull: showBoxFull(); break;
        case ResultCode::TooManySwords: showTooManySwords(); break;
        case kDropOverLimit: showFailDialog(CCLocalizedString("MESSAGE_DROP_OVERLIMIT")); break;
        default: showFailDialog(code);
    }
    // Every refusal except the lack of stamina ends the attempt, and the next one starts afresh in
    // outbreak.
    if (code != ResultCode::StaminaShortage) parameters_ = {};
    setTabMenuEnabled(true);
}

void SelectHelperLayer::failRequest() {
    LoadingLayer::hideLoadingLayer();
    showFailDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
    setTabMenuEnabled(true);
}

void SelectHelperLayer::showBoxFull() {
    modal::showBookshelfFull(this, bind(this, &SelectHelperLayer::overLimitBookTapped),
                             {.zOrder = kFailDialogZ, .size = kChoiceSize});
}

void SelectHelperLayer::showTooManySwords() {
    modal::showTooManySwords(this, bind(this, &SelectHelperLayer::overLimitArmsTapped),
                             {.zOrder = kFailDialogZ, .size = kChoiceSize});
}

void SelectHelperLayer::overLimitBookTapped(int button) {
    if (MapScene* home = MapScene::SearchMapScene(this)) home->openBookshelfRemedy(button, this);
}

void SelectHelperLayer::overLimitArmsTapped(int button) {
    MapScene* home = MapScene::SearchMapScene(this);
    // Only the second button leads to the sword list; any other answer leaves the player on this
    // screen.
    if (home && button == DialogButton::Second) home->openScreen(SwordListLayer::create());
}

void SelectHelperLayer::showFailDialog(const std::string& text) {
    setTabMenuEnabled(false);
    // The dialog hangs on the parent, so its order counts among the siblings of this layer and not
    // among its children.
    showModalMessage(text, bind(this, &SelectHelperLayer::failDialogTapCallBack),
                     {.parent = getParent(), .zOrder = kFailDialogZ, .tag = kDialogTag});
}

void SelectHelperLayer::showFailDialog(int resultCode) {
    showModalError(resultCode, bind(this, &SelectHelperLayer::failDialogTapCallBack),
                   {.parent = getParent(), .zOrder = kFailDialogZ, .tag = kDialogTag});
}

void SelectHelperLayer::failDialogTapCallBack() {
    setTabMenuEnabled(true);
}

// ---- The battle

void SelectHelperLayer::buildBattle(TransferDataModel* reply) {
    DaoParties* table = DaoParties::create();
    const RefVector<PartyModel> parties = table ? table->getPartyModels() : RefVector<PartyModel>{};
    // Parties are numbered from 1, the list from 0: party 3 is index 2. An unset party 0 gives -1,
    // and a missing table gives an empty list; the check below stops both.
    const int partyIndex = UserModel::getInstance()->getSelectedParty() - 1;
    if (partyIndex < 0 || partyIndex >= static_cast<int>(parties.size())) {
        parameters_ = {};
        return showFailDialog(ResultCode::Fatal);
    }
    const PartyModel& party = *parties[partyIndex];

    BattleModel::Party members = sortie::trainedMembers(party);
    // The helper comes last, after the player's own members.
    if (helperFound_ && chosenHelper_) members.push_back(helperCard(*chosenHelper_));
    // A missing sword is reported, but the report alone does not end the start of the battle.
    SwordModel* sword = party.getArms();
    if (!sword) {
        ErrorReportWrapper::create()->sendErrorToServer("SelectHelperLayer::successRequest", -1,
                                                        "装備している剣がありません。");
    }
    // The members are moved into the model, so the local list must not be read after this. A null
    // model means that the battle could not be built, and the attempt ends with an error.
    battleModel_ =
        sortie::createModel(*reply, *floor_, std::move(members), sword, "SelectHelperLayer::retrieveBlockOrderModel");
    if (!battleModel_) {
        parameters_ = {};
        return showFailDialog(ResultCode::Fatal);
    }
    battleModel_->setFieldId(fieldId_);
    battleModel_->setDungeonName(dungeonName_);
    // From here on nothing turns back, so only now does the floor stop being new and this screen
    // disappear. Earlier, a failure would have left the player with a changed floor.
    floor_->setIsNew(false);
    setVisible(false);
    // Has to happen before goToBattleScene, which forgets the chosen helper.
    if (helperFound_ && chosenHelper_) battleModel_->setHelperModel(helperRecord(*chosenHelper_));

    UserModel* user = UserModel::getInstance();
    user->battleStaminaCost = floor_->getStamina();
    user->setCanTimeout(false);
    parameters_ = {};
    setTabMenuEnabled(false);
    goToBattleScene();
}

void SelectHelperLayer::goToBattleScene() {
    chosenHelper_ = nullptr;
    CCAndroidLayer::setStopChocoFlag(true);
    // The id was looked up on entry, once no story was left to play before the choice.
    battleModel_->battleStoryScript = battleStoryId_;
    // Starts a chain in which each step calls the next: loading ends in sendOutbreak, its
    // transition ends in didFinishLoadingImage, and that one changes the scene.
    loader_ = LoadingManager::create(this, battleModel_, bind(this, &SelectHelperLayer::sendOutbreak));
    loader_->startLoading();
}

void SelectHelperLayer::sendOutbreak() {
    // Nothing is sent here, since the server has already agreed. The orientation is fixed before
    // the transition starts to play.
    DeviceScreenUtil::setScreenOrientationFixed(true);
    CCBManager::getInstance()->addLoader("game_over", CCBILayerLoader<CCBILayer>::loader());
    // Otherwise the back key could close this screen while the transition is still running.
    setKeypadEnabled(false);
    // The transition plays on the grandparent if there is one, so that it covers more than this
    // layer's own branch, and on the parent otherwise.
    Node* stage = getParent() && getParent()->getParent() ? getParent()->getParent() : getParent();
    SingletonCCBITransition::GetInstance()->play(stage, "in", bind(this, &SelectHelperLayer::didFinishLoadingImage));
}

void SelectHelperLayer::didFinishLoadingImage() {
    setKeypadEnabled(true);
    SingletonCCBITransition::GetInstance()->Release();
    director().replaceScene(BattleScene::scene(battleModel_));
}

// ---- Stories

void SelectHelperLayer::onEnter() {
    // The story check runs each time the screen enters the stage, not just when it is created.
    ZQCommonLayer::onEnter();
    scriptCheckAndPlay();
}

void SelectHelperLayer::onExit() {
    ZQCommonLayer::onExit();
    PartySkillDialog::clearCache();
}

void SelectHelperLayer::scriptCheckAndPlay() {
    // Plays the waiting stories one after another. The end of a story is reported to the server,
    // and the answer calls this method again until none is found. The tab menu stays off through
    // the whole round.
    setTabMenuEnabled(false);
    StorySelector* selector = StorySelector::create();
    const StoryHandler* handler = selector->StoryCheckAndRead(this, floor_);
    MapScene* home = MapScene::SearchMapScene(this);
    // Without a map to show it on, or a script that can be read, a story counts as absent and the
    // choice goes on.
    ScriptPlayer* player = handler && home ? selector->readStoryScript(handler, true) : nullptr;
    if (player) {
        storyId_ = handler->getStoryId();
        player->addEventCallback(SP_PLAYER_EVENT::End, bind(this, &SelectHelperLayer::scriptEndCallback));
        home->addChild(player, kStoryZ);
        // The back key is off while the story covers the screen; scriptEndCallback turns it on
        // again.
        home->setKeypadEnabled(false);
        return;
    }
    // Reached only when no story plays here. It looks up the story for the battle on this floor,
    // which goToBattleScene later hands to the model.
    battleStoryId_ = selector->getStoryId(
        selector->StoryCheckAndRead("BattleScene", floor_->getDungeonId(), floor_->getDungeonLayerID()));
    setTabMenuEnabled(true);
}

void SelectHelperLayer::scriptEndCallback() {
    if (MapScene* home = MapScene::SearchMapScene(this)) home->setKeypadEnabled(true);
    // The id is kept as text and turned into a number for the request; a text without leading
    // digits would give 0.
    StoryUtil::requestUpdateStoryStatus(this, std::atoi(storyId_.c_str()), StoryUtil::kStatusSeen,
                                        bind(this, &SelectHelperLayer::recvUpdateStoryId));
}

void SelectHelperLayer::recvUpdateStoryId(int code, TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    // If the server has not recorded the story, the screen closes and the choice does not go on.
    // The tab menu comes back first, since the story check left it off.
    if (code != ResultCode::Success) {
        setTabMenuEnabled(true);
        return closeScreen();
    }
    // The player's record has to be brought up to date before the next check, which reads the
    // story state anew.
    StoryUtil::applyStoryUpdate(std::atoi(storyId_.c_str()), reply, UserModel::getInstance());
    scriptCheckAndPlay();
}

// ---- Leaving

void SelectHelperLayer::keyBackClicked() {
    // A screen moved aside for another one leaves the back key alone. Any position less than one
    // unit short of the parking distance already counts as moved aside.
    if (ignoresBackKey() || getPositionX() > kParkingDistance - 1) return;
    closeScreen();
}

// ---- Signing in from the network's tab

void SelectHelperLayer::successLogin(int, const std::string&) {
    LoadingLayer::showLoadingLayer();
    // The children stay off while the account is converted, the map refreshed and the helpers
    // fetched, so that no row of the old list can be chosen in between.
    LayerUtill::setEnableChildLayers(this, false);
    conversion_ = AccountConversion::start(this, bind(this, &SelectHelperLayer::successConversion));
}

void SelectHelperLayer::successConversion() {
    MapScene* home = MapScene::SearchMapScene(this);
    if (!home) return;
    // A lost refresh shows its own message, whose answer gives the screen back.
    home->refleshMapLayer(this, bind(this, &SelectHelperLayer::successRefleshMap));
}

void SelectHelperLayer::successRefleshMap() {
    LayerUtill::setEnableChildLayers(this, false);
    // The account has changed, so the helpers for the same dungeon are asked for again and the old
    // lists are not reused.
    NetworkManager::sendBehindOverlay("map/helper", {{"dungeon_id", std::to_string(floor_->getDungeonId())}},
                                      bind(this, &SelectHelperLayer::successGetHelper),
                                      bind(this, &SelectHelperLayer::failGetHelper));
}

void SelectHelperLayer::successGetHelper(TransferDataModel* reply) {
    // Switched on before the code is looked at, because every refusal leaves the player on this
    // screen.
    LayerUtill::setEnableChildLayers(this, true);
    switch (reply->getHeader()) {
        case ResultCode::Success: {
            // Comes before the new screen opens, since that screen checks for stories as soon as
            // it enters.
            StoryUtil::retrieveStoryInfo(reply, UserModel::getInstance());
            MapScene* home = MapScene::SearchMapScene(this);
            if (!home) return;
            // A new screen is built from the new reply in place of refilling this one. Removing
            // this layer comes last, because it may destroy the object whose floor and names are
            // handed over here.
            home->openScreen(SelectHelperLayer::create(floor_, reply, fieldId_, dungeonName_),
                             MapScene::kHelperChoiceZ);
            removeFromParent();
            return;
        }
        case ResultCode::BookshelfFull: return showBoxFull();
        case ResultCode::TooManySwords: return showTooManySwords();
        default: showFailDialog(reply->getHeader());
    }
}

void SelectHelperLayer::failGetHelper() {
    // After a lost connection the old lists can be used again.
    LayerUtill::setEnableChildLayers(this, true);
    showFailDialog(CCLocalizedString("MESSAGE_NET_DISCONNECT"));
}

void SelectHelperLayer::failLogin(int kind, const std::string&) {
    // Every kind other than Facebook gets the text for Google Plus; cancelLogin chooses in the
    // same way.
    showFailDialog(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_FAIL_FACEBOOK_LOGIN" : "MESSAGE_FAIL_GOOGLEPLUS_LOGIN"));
}

void SelectHelperLayer::cancelLogin(int kind, const std::string&) {
    showFailDialog(
        CCLocalizedString(kind == Sns::Facebook ? "MESSAGE_CANCEL_FACEBOOK_LOGIN" : "MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"));
}
