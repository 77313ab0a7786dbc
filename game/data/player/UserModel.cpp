/*
 * Keeps the one shared record of the player and tells the screens when parts of it change. A
 * server reply enters through `initWithData`, which writes the fields directly and posts its
 * notifications once they are all read; later changes come through the setters, which store first
 * and post afterwards. The rest answers questions from that state, such as whether a campaign is
 * running or the review prompt is due, and tracks the open dialogs for the back key.
 */
#include "game/data/player/UserModel.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "game/collection/records/GrimoireModel.h"

using namespace engine;

namespace {

constexpr long kSecondsPerDay = 86400;
constexpr size_t kPasswordLength = 12;
constexpr std::string_view kPasswordCharacters =
    "1234567890abcdefghijklmnopqstuvwrxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789<>?_*{}|~=-^[]/";

void post(std::initializer_list<const char*> names) {
    for (const char* name : names) notifications().post(name);
}

/// Uniform, because the bytes that would favour the first choices are drawn again.
size_t secureRandomBelow(size_t count) {
    // With a count of 100 the limit is 200, so bytes 200 to 255 are redrawn and each result comes
    // from exactly two bytes. The count must be 1 to 256: zero would divide by zero, and a larger
    // one would make the limit 0 and the loop endless.
    const size_t limit = 256 - 256 % count;
    unsigned char byte;
    do {
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("The system has no secure random source.");
    } while (byte >= limit);
    return byte % count;
}

bool isNowBetween(int64_t start, int64_t end) {
    // Written from year down to second, a later time is a larger number, so plain comparison
    // works. Fourteen digits need 64 bits. Both bounds are exclusive, and an end of 0 means never.
    const int64_t now = parseInteger(Clock::formatTime("%Y%m%d%H%M%S"));
    return start < now && now < end;
}

}  // namespace

UserModel* UserModel::getInstance() {
    // Never destroyed: dialogs that die as the process ends still take themselves off its stack.
    static auto* const instance = new UserModel;
    return instance;
}

bool UserModel::initWithData(const Dictionary& user) {
    // Pairs each key of the reply with the member that it fills, so another plain int needs only a
    // row. `uid_` is atomic, which this pointer type cannot address, and is read in `readAccount`.
    static constexpr std::pair<const char*, int UserModel::*> kNumbers[] = {
        {"fid", &UserModel::fid_},
        {"gid", &UserModel::gid_},
        {"choco", &UserModel::choco_},
        {"mana", &UserModel::mana_},
        {"experience", &UserModel::experience_},
        {"rank", &UserModel::rank_},
        {"current_scenario", &UserModel::currentScenario_},
        {"current_dungeon", &UserModel::currentDungeon_},
        {"friend_point", &UserModel::friendPoint_},
        {"SEQ", &UserModel::selectedParty_},
        {"arm_size", &UserModel::armSize_},
        {"bookshelf_size", &UserModel::bookshelfSize_},
        {"max_cost", &UserModel::maxCost_},
        {"max_friend", &UserModel::maxFriend_},
        {"need_exp", &UserModel::needExp_},
        {"login_count", &UserModel::loginCount_},
        {"introduce_id", &UserModel::introducerId_},
        {"recovery_stamina", &UserModel::recoveryStamina_},
        {"max_stamina", &UserModel::maxStamina_},
        {"recovery_speed", &UserModel::recoverySpeed_},
        {"elapsed_time", &UserModel::elapsedTime_},
        {"friend_qty", &UserModel::friendQty_},
        {"gacha_cost", &UserModel::friendGachaCost_},
        {"draw_count", &UserModel::drawCount_},
        {"acc_unread", &UserModel::accUnread_},
        {"present_count", &UserModel::presentCount_},
        {"starter_benefit", &UserModel::starterBenefit_},
    };
    for (const auto& [key, field] : kNumbers) this->*field = user.getInt(key);
    // Needs the loop above to have filled `recoveryStamina_`: 12 points and 3 recovered while away
    // make 15.
    currentStamina_ = user.getInt("current_stamina") + recoveryStamina_;
    readAccount(user);
    readCampaigns(user);
    equippedSword_ = 1;
    canTimeout_ = false;

    // By now the numbers, account and campaigns are already replaced, even when this answers
    // false. Only the pending stories, the material values and the notifications are held back.
    if (!readMaterialSpots(user)) return false;
    pendingStoryIds_.clear();

    using namespace UserNotice;
    post({AccUnread, Chocolate, Stamina, DrawCount, RankExp, RankExp, Mana, Stamina, PlayerName, PresentCount});
    return true;
}

void UserModel::readAccount(const Dictionary& user) {
    uid_ = user.getInt("user_id");
    userName_ = user.getString("user_name");
    // A reply without a password keeps the one already known.
    if (std::string password = user.getString("pw"); !password.empty()) pw_ = std::move(password);
    guerillaGroup_ = user.getString("guerilla_group");
    tutorialFlg_ = user.getString("tutorial_flg");
    const std::string invited = user.getString("invited_users");
    // `split` turns an empty text into one empty piece, which would count as an invited user,
    // hence the separate case.
    invitedUsers_ = invited.empty() ? std::vector<std::string>() : split(invited, ",");
}

void UserModel::readCampaigns(const Dictionary& user) {
    pairCampaignType_ = user.getInt("cpn_type_normal");
    rareCampaignStart_ = user.getInt64("cpn_sdate_rare");
    rareCampaignEnd_ = user.getInt64("cpn_edate_rare");
    elevenCampaignStart_ = user.getInt64("cpn_sdate_eleven");
    elevenCampaignEnd_ = user.getInt64("cpn_edate_eleven");
}

bool UserModel::readMaterialSpots(const Dictionary& user) {
    const Value& spots = user["my_materials_spots"];
    // Checked before the list is cleared, so a reply without spots leaves the previous times in
    // place.
    if (!spots.isDictionary()) return false;
    materialElapsedTimes_.clear();
    // Looks the ids up by number, "1", "2" and so on up to the size, because keys sorted as text
    // would put "10" before "2".
    for (size_t id = 1; id <= spots.size(); ++id) {
        const Value& seconds = spots[std::to_string(id)];
        if (seconds.isString()) materialElapsedTimes_.push_back(seconds.asInt());
    }
    const float magnification = user.getFloat("material_magnification");
    // Zero would wipe out whatever is multiplied by it, so it becomes the neutral 1.
    materialMagnification_ = magnification == 0 ? 1 : magnification;
    return true;
}

void UserModel::setUser_name(std::string name) {
    userName_ = std::move(name);
    post({UserNotice::PlayerName});
}

// The draw badge is told as well, as it is for friend points and the gacha cost.
void UserModel::setChoco(int value) {
    choco_ = value;
    post({UserNotice::Chocolate, UserNotice::DrawCount});
}

void UserModel::setMana(int value) {
    mana_ = value;
    post({UserNotice::Mana});
}

void UserModel::setFriend_point(int value) {
    friendPoint_ = value;
    post({UserNotice::DrawCount});
}

void UserModel::setCurrent_stamina(int value) {
    currentStamina_ = value;
    post({UserNotice::Stamina});
}

void UserModel::setRecovery_stamina(int value) {
    recoveryStamina_ = value;
    post({UserNotice::Stamina});
}

void UserModel::setAcc_unread(int value) {
    accUnread_ = value;
    post({UserNotice::AccUnread});
}

void UserModel::setPresent_count(int value) {
    presentCount_ = value;
    post({UserNotice::PresentCount});
}

void UserModel::setDraw_count(int value) {
    drawCount_ = value;
    post({UserNotice::DrawCount});
}

void UserModel::setFriendGachaCost(int value) {
    friendGachaCost_ = value;
    post({UserNotice::DrawCount});
}

// Without `notify` the value changes silently, and the caller must post RankExp itself if the
// header is to follow.
void UserModel::setExperience(int experience, bool notify) {
    experience_ = experience;
    if (notify) post({UserNotice::RankExp});
}

std::string UserModel::createPassword() {
    std::string password(kPasswordLength, ' ');
    for (char& character : password) character = kPasswordCharacters[secureRandomBelow(kPasswordCharacters.size())];
    return password;
}

std::string UserModel::getSnsName() const {
    switch (sns_) {
        case Sns::Facebook: return "Facebook";
        case Sns::GooglePlus: return "Google+";
        default: return "Guest";
    }
}

// Answers a value only for the account's own network. On a Facebook account the Google+ getters
// give "-1" even when a Google+ id is stored.
std::string UserModel::credential(int network, const std::string& value) const {
    return sns_ == network && !value.empty() ? value : "-1";
}

void UserModel::removePendingStory(int storyId) {
    // The list holds ids as text, so each is parsed for the comparison. An id that is not pending
    // changes nothing.
    const auto story = std::find_if(pendingStoryIds_.begin(), pendingStoryIds_.end(),
                                    [&](const std::string& id) { return parseInteger(id) == storyId; });
    if (story != pendingStoryIds_.end()) pendingStoryIds_.erase(story);
}

void UserModel::setViewGachaGrimoire(GrimoireModel* grimoire) {
    viewGachaGrimoire_ = grimoire;
}

bool UserModel::isRareCampaign() const {
    return isNowBetween(rareCampaignStart_, rareCampaignEnd_);
}

bool UserModel::isElevenCampaign() const {
    return isNowBetween(elevenCampaignStart_, elevenCampaignEnd_);
}

// With rewards switched on, Android shows them in any language and other platforms only in
// Japanese.
bool UserModel::canShowReward() {
    return reward_ && (targetPlatform() == Platform::Android || currentLanguage() == Language::Japanese);
}

bool UserModel::canReview() {
    const auto waited = [](const char* key, int days) {
        // The wait must be exceeded, not just reached: with 3 days, the prompt returns once 4
        // whole days have passed. The waits start out as `kNeverReview`, so one that has not been
        // set blocks the prompt.
        return days != kNeverReview && dateBetween(userDefaults().getInt(key)) > days;
    };
    return canInvitation_ && chocoCountsForReview_ > 0 && waited("latestReviewWrited", daysAfterReviewWrited_) &&
           waited("latestReviewReminded", daysAfterReviewReminded_) &&
           waited("latestReviewCanceled", daysAfterReviewCanceled_);
}

long UserModel::dateBetween(long from, long to) {
    // Part days are dropped: 172799 seconds count as 1 day, 172800 as 2.
    return (to - from) / kSecondsPerDay;
}

long UserModel::dateBetween(long from) {
    return dateBetween(from, Clock::time());
}

bool UserModel::isOverDate() {
    // Leaves `beforeDate_` alone, so a change of date that arrives while checking is off is still
    // reported by the first check after it is on again.
    if (!canTimeout_) return false;
    // Stores the latest date while taking the previous one, so the same change is not reported
    // twice. The first check has no previous date and only sets the starting point.
    const std::string previous = std::exchange(beforeDate_, lastCommDate_);
    return !previous.empty() && previous != lastCommDate_;
}

// Takes the dialog off the stack but does not close it; that is left to the caller.
DialogLayer* UserModel::popDialog() {
    if (dialogStack_.empty()) return nullptr;
    DialogLayer* top = dialogStack_.back();
    dialogStack_.pop_back();
    return top;
}

bool UserModel::eraseDialogStack(DialogLayer* dialog) {
    // Every entry goes: a dialog that has pushed itself twice must not stay behind as a dangling pointer.
    return std::erase(dialogStack_, dialog) > 0;
}

std::vector<std::string> UserModel::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // "3,5" gives "3" and "5", and "3," gives "3" and an empty piece. An empty separator would be
    // found at `start` each time without moving on, so it skips the loop and the whole text is one
    // piece.
    for (size_t end; !separator.empty() && (end = text.find(separator, start)) != std::string::npos;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}
