/*
 * Spreads two server replies over the game's models, the user defaults and the local database. The
 * settings reply feeds the player state, the download revisions and the gacha banners. The user
 * information reply is checked for its shape first, then fills the map and the player, is written
 * to the local tables and finally starts the two monitors.
 */
#include "game/home/title/StartupReplies.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/data/database/DaoParties.h"
#include "game/data/database/LocalDBUtil.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/files/ImageStore.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/StaminaManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/map/MapLayerModel.h"
#include "game/home/village/MaterialSpotManager.h"
#include "game/script/story/StoryUtil.h"

using namespace engine;

namespace StartupReplies {
namespace {

/// Empty when the list names none.
std::string bannerFile(const Array& banners, const std::string& kind) {
    // An entry without a file is passed over, so a later one of the same kind can still be found.
    const auto found = std::find_if(banners.begin(), banners.end(), [&](const Value& banner) {
        return banner["type"].asString() == kind && !banner["banner_file"].isNull();
    });
    return found == banners.end() ? "" : (*found)["banner_file"].asString();
}

/// The user default of each kind names the file that is on the device, so one that did not arrive is asked for again.
void initGrimoireGachaBanners(const Array& banners) {
    // Each kind is also the key of its user default.
    for (const char* kind : {"rare", "eleven", "normal"}) {
        const std::string file = bannerFile(banners, kind);
        // An empty name never takes this way out, so a banner that the server has withdrawn loses
        // its image and its default below.
        if (!file.empty() && file == userDefaults().getString(kind)) continue;
        ImageStore::deleteGachaBannerImage(kind);
        const bool fetched = !file.empty() && fileUtils().exists(ImageStore::getGachaBannerImage(file, kind));
        userDefaults().set(kind, fetched ? file : "");
    }
}

// Only reports a difference and changes no result. Without a DAO the count is -1, which differs
// from what was sent even when that is 0.
void checkPartyCount(const TransferDataModel* reply) {
    DaoParties* parties = DaoParties::create();
    const int sent = static_cast<int>(reply->getValue("parties").asArray().size());
    const int stored = parties ? parties->getCount() : -1;
    if (sent == stored) return;
    ErrorReportWrapper::create()->sendErrorToServer(
        "LocalDBUtil::updatePartyInfo", -1,
        "party count is different.servers party count[%d]/localDB inserted data count[%d]", sent, stored);
}

}  // namespace

void applyServerSettings(const TransferDataModel* reply) {
    const Dictionary& detail = reply->getDictionary();
    UserModel::setCanInvitation(detail.getInt("invitation") == 1);
    UserModel::setReward(detail.getInt("reward") == 1);
    // A reply that does not mention the promotion leaves it on; only a value other than 1 turns it
    // off.
    UserModel::getInstance()->setPromotion(!detail.has("promotion") || detail.getInt("promotion") == 1);
    DownloadModel::getInstance()->init(detail["revisions"].asDictionary());

    UserModel::setDaysAfterReviewWrited(detail.getInt("review_writed"));
    UserModel::setDaysAfterReviewReminded(detail.getInt("review_after"));
    UserModel::setDaysAfterReviewCanceled(detail.getInt("review_cancel"));
    UserModel::setChocoCountsForReview(detail.getInt("review"));
    UserModel::setMessageForReview(detail.getString("review_message"));

    // Without this key the banners stay as they are, while an empty list removes all three.
    if (detail.has("gacha_banners")) initGrimoireGachaBanners(detail["gacha_banners"]["grimoires"].asArray());
}

bool isUserInformation(const TransferDataModel* reply) {
    // The shape is tested first, so the id is only looked up in an object.
    return reply->getDetail().isDictionary() && reply->getValue("user_id").asInt() > 0;
}

bool applyUserInformation(const TransferDataModel* reply) {
    if (!isUserInformation(reply)) return false;
    UserModel* user = UserModel::getInstance();
    MapLayerModel::getInstance()->init(reply);
    user->initWithData(reply->getDictionary());
    user->updateBeforeDate();
    user->setInviteCode(reply->getValue("invite_code").asString());

    // The party count reads back what this call has just written, so it has to follow it, and it
    // is skipped when the write failed.
    const bool stored = LocalDBUtil::updateUserInfo(reply);
    if (stored) checkPartyCount(reply);

    // The old stories go before those of the reply are taken in. This and the monitors below run
    // even after a failed write; the caller learns of it from the result.
    StoryUtil::clearStoryInfo(user);
    StoryUtil::retrieveStoryInfo(reply, user);
    MaterialSpotManager::sharedInstance()->startMonitoring();
    StaminaManager::sharedInstance()->startMonitoring();
    return stored;
}

}  // namespace StartupReplies
