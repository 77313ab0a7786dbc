/*
 * Carries one draw at a time from the request to the reveal. sendGachaInfo notes the draw's terms
 * in pending_ and blocks further draws through busy_; recvGachaInfo lifts the block and picks a
 * dialog, a refresh or the processing of the drawn items. On success the grimoires are stored
 * first, and only then are they revealed and the local balance reduced. The remaining methods find
 * dialogs and covering layers by tag, so that the owning tab can close them on its back key or
 * exit.
 */
#include "game/shop/gacha/GachaSystemLogic.h"

#include "engine/core/Saturating.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/database/DaoHolderGrimoires.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/gacha/PremiumGachaLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

using namespace engine;
using GAISupport::GAIWrapper;

GachaSystemLogic::~GachaSystemLogic() {
    deleteErrorDialog();
}

void GachaSystemLogic::setMainLayer(ZQCommonLayer* layer) {
    mainLayer_ = layer;
}

// ---- The request

void GachaSystemLogic::sendGachaInfo(Node* host, GachaType tab, GachaGrade grade, GachaUseItem useItem, int cost,
                                     int drawCount, const std::string& configId, int configSubId, Callback<> finished) {
    // A call during an open draw, or without a host, is dropped, and its finished callback is not
    // called.
    if (busy_ || !host) return;
    busy_ = true;
    finished_ = finished.retained();
    host_ = host;
    // Keeps what the reply does not have to repeat: playGachaAnimation reads tab and grade,
    // payForDraw reads useItem and cost. The cost is not among the request's parameters.
    pending_ = SendDrawGachaModel::create();
    *pending_ = {};
    pending_->tab = tab;
    pending_->grade = grade;
    pending_->useItem = useItem;
    pending_->cost = cost;
    pending_->drawCount = drawCount;
    pending_->configId = configId;
    pending_->configSubId = configSubId;

    const SendRecvManager::ResultCallback answered = bind(this, &GachaSystemLogic::recvGachaInfo);
    SendRecvManager::request(host, "gacha/draw_gacha/",
                             {{"config_id", configId},
                              {"config_sub_id", std::to_string(configSubId)},
                              {"draw_count", std::to_string(drawCount)}},
                             answered.retained(),
                             {ResultCode::ChocoShortage, ResultCode::FriendPointShortage, ResultCode::BookshelfFull});
}

void GachaSystemLogic::recvGachaInfo(int code, TransferDataModel* reply) {
    busy_ = false;
    // Drops the previous draw's share target before the code is looked at, so a failed draw, or
    // one without a target, leaves none behind.
    UserModel::getInstance()->setViewGachaGrimoire(nullptr);
    switch (code) {
        case ResultCode::Success:
            // Achievements are unlocked before the grimoires are stored, and so do not depend on
            // that succeeding.
            for (const Value& achievement : reply->getValue("achieves").asArray()) {
                GPlusSupport::GPlusWrapper::sharedInstance()->unlockAchievement(achievement.asString());
            }
            // Grimoires that the device cannot keep end the draw here: nothing is revealed, nothing paid locally.
            if (!analysisGachaInfo(reply->getValue("get_gears").asArray())) onGachaDrawFinisid();
            return;
        case ResultCode::BookshelfFull: return showMonsterListOverDialog();
        case ResultCode::FriendPointShortage: return showFriendPointDialog();
        case ResultCode::ChocoShortage: return showCrystalShortage();
        case ResultCode::PeriodEnded: notifications().post(kRefreshGachaLayout); return onGachaDrawFinisid();
        default:
            // The request's error dialog has been shown and closed: the draw is over.
            return onGachaDrawFinisid();
    }
}

// ---- Applying a draw

bool GachaSystemLogic::analysisGachaInfo(const Array& gears) {
    UserModel* user = UserModel::getInstance();
    // Each draw tells of its own grimoires only.
    giftBoxFlag_ = false;
    int giftCount = user->getPresent_count();
    RefVector<GrimoireModel> revealed;
    // These plain pointers rely on the references in revealed, so the rows must be stored before
    // selectGrimoiresToLocalDB may replace that list's objects.
    std::vector<std::pair<GrimoireModel*, float>> inserted;
    int shareId = 0;
    bool hasShareTarget = false;
    for (const Value& item : gears) {
        GrimoireModel* grimoire = GrimoireModel::createWidthData(item.asDictionary());
        // An entry that yields no grimoire is skipped and counts neither as a gift nor as a row.
        if (!grimoire) continue;
        revealed.push_back(grimoire);
        if (item["rare_view"].asInt() > 0) {
            // If several items are marked, the last one wins.
            shareId = grimoire->getTargetId();
            hasShareTarget = true;
        }
        if (item["is_present"].asInt() != 0) {
            giftBoxFlag_ = true;
            ++giftCount;
        } else {
            inserted.emplace_back(grimoire, item["coefficient"].asFloat());
        }
    }
    user->setPresent_count(giftCount);
    if (!insertGrimoireListToLocalDB(inserted)) return false;

    selectGrimoiresToLocalDB(revealed);
    if (hasShareTarget) {
        // The target is looked up again by id because the list may now hold other objects than
        // those built from the reply.
        const auto target = std::ranges::find(revealed, shareId, [](const auto& g) { return g->getTargetId(); });
        if (target != revealed.end()) user->setViewGachaGrimoire(*target);
    }

    playGachaAnimation(revealed);
    payForDraw();
    return true;
}

void GachaSystemLogic::selectGrimoiresToLocalDB(RefVector<GrimoireModel>& grimoires) {
    // The stored rows carry the master's facts; the reply's records serve when any row is missing.
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    if (!table) return;
    // Rows are gathered in a separate list, so an early return leaves the caller's list whole and
    // a reveal never mixes stored and reply records.
    RefVector<GrimoireModel> stored;
    for (const GrimoireModel* grimoire : grimoires) {
        const auto rows = table->getHolderGrimoires(grimoire->getTargetId(), grimoire->getSeqNo());
        if (rows.empty()) return;
        stored.push_back(rows.front()->convGrimoireModel());
    }
    grimoires = std::move(stored);
}

bool GachaSystemLogic::insertGrimoireListToLocalDB(const std::vector<std::pair<GrimoireModel*, float>>& rows) {
    // A draw made up of gifts alone has nothing to store and counts as a success.
    if (rows.empty()) return true;
    DaoHolderGrimoires* table = DaoHolderGrimoires::create();
    const bool stored = table && table->transaction([&] {
        // The first row that cannot be inserted ends the loop and makes the whole transaction
        // report failure. A missing table counts as a failure too.
        return std::ranges::all_of(rows, [&](const auto& row) {
            DtoHolderGrimoires* record = DtoHolderGrimoires::create();
            record->convDto(row.first);
            record->coefficient = row.second;
            return table->insertNewHolderGrimoire(record);
        });
    });
    if (!stored) {
        ErrorReportWrapper::create()->sendErrorToServer("GachaSystemLogic::insertGrimoireListToLocalDB", -1,
                                                        "drawn grimoires not stored [%d]",
                                                        static_cast<int>(rows.size()));
    }
    return stored;
}

// Adjusts only the balances held in the player model, using the cost noted when the draw was sent.
// Without a pending draw the case is Free, and nothing is taken.
void GachaSystemLogic::payForDraw() {
    UserModel* user = UserModel::getInstance();
    const int cost = pending_ ? pending_->cost : 0;
    switch (pending_ ? pending_->useItem : GachaUseItem::Free) {
        case GachaUseItem::Crystal: user->setChoco(saturatingSubtract(user->getChoco(), cost)); break;
        case GachaUseItem::FriendPoint: user->setFriend_point(saturatingSubtract(user->getFriend_point(), cost)); break;
        case GachaUseItem::Mana: user->setMana(saturatingSubtract(user->getMana(), cost)); break;
        case GachaUseItem::Free: break;
    }
}

void GachaSystemLogic::playGachaAnimation(const RefVector<GrimoireModel>& grimoires) {
    MapScene* home = MapScene::SearchMapScene(host());
    BaseGachaLayer* reveal = nullptr;
    // A reveal needs a grimoire draw, a home scene to cover and at least one grimoire; home is
    // therefore never null where the reveal is added below.
    if (pending_ && pending_->tab == GachaType::Grimoires && home && !grimoires.empty()) {
        const BaseGachaLayer::Closed closed = bind(this, &GachaSystemLogic::showBookDetail);
        const bool single = grimoires.size() == 1;
        if (pending_->grade == GachaGrade::Premium) {
            // Every premium draw of two or more grimoires is counted as "Gacha/ElevenPlay",
            // whatever its exact number.
            GAIWrapper::sendView(single ? "Gacha/PremiumPlay" : "Gacha/ElevenPlay");
            reveal = single ? PremiumGachaLayer::createWithGrimoireModel(closed, grimoires.front())
                            : PremiumGachaLayer::createWithGrimoireList(closed, grimoires);
        } else {
            reveal = single ? BaseGachaLayer::createWithGrimoireModel(closed, grimoires.front())
                            : BaseGachaLayer::createWithGrimoireList(closed, grimoires);
        }
    }
    if (!reveal) {
        // Nothing to reveal (a sword draw): the draw ends here, and the home stays usable.
        onGachaDrawFinisid();
        return;
    }
    // The tab's menus and the tab bar are both switched off, so nothing behind the reveal can be
    // tapped while it plays.
    setMainWindowEnable(false);
    home->addChild(reveal, kRevealZ, kRevealTag);
    TabMenuLayer* tabs = TabMenuLayer::getInstance();
    tabs->setEnableAllTabMenu(false);
    tabs->closeAllTab();
}

// ---- The owner's exit and back key

void GachaSystemLogic::deleteErrorDialog() {
    Node* node = host();
    if (!node) return;
    if (auto* error = dynamic_cast<DialogLayer*>(node->getChildByTag(SendRecvManager::kErrorDialogTag))) {
        error->onBackKeyClicked();
    }
    removeDialog();
}

void GachaSystemLogic::removeDialog() {
    if (Node* node = host()) {
        if (Node* dialog = node->getChildByTag(kDialogTag)) dialog->removeFromParent();
    }
}

// The reveal and the detail screen must match by type as well as by tag, while any node under the
// shop's tag counts. Without a home scene nothing is showing.
bool GachaSystemLogic::isSubLayerShowing() const {
    const MapScene* home = MapScene::SearchMapScene(host());
    if (!home) return false;
    return dynamic_cast<BaseGachaLayer*>(home->getChildByTag(kRevealTag)) || home->getChildByTag(kShopTag) ||
           dynamic_cast<MonsterDetailLayer*>(home->getChildByTag(kDetailTag));
}

void GachaSystemLogic::closeSubLayer() {
    // Holds the scene, since the back key handlers below run while its children are still being
    // looked up.
    const Ref<MapScene> home = MapScene::SearchMapScene(host());
    if (!home) return;
    // Each tag is looked up only when its turn comes, so a detail screen opened by closing the
    // reveal is still found and closed in the same pass.
    for (const int tag : {kRevealTag, kShopTag, kDetailTag}) {
        if (auto* layer = dynamic_cast<Layer*>(home->getChildByTag(tag))) layer->keyBackClicked();
    }
}
