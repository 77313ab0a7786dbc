#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

class DialogLayer;
class GrimoireModel;

/// The kinds of account, as `UserModel::getSns` answers them and the server reads them.
namespace Sns {
constexpr int Guest = 0;
constexpr int Facebook = 1;
constexpr int GooglePlus = 2;
}  // namespace Sns

/// The notifications through which the header and the tab badges follow the player's state. None carries an object.
namespace UserNotice {
constexpr char Chocolate[] = "HeaderLayer::refreshChocolate";
constexpr char Mana[] = "HeaderLayer::refreshMana";
constexpr char PlayerName[] = "HeaderLayer::refreshPlayerName";
constexpr char RankExp[] = "HeaderLayer::refreshRankExp";
constexpr char Stamina[] = "HeaderLayer::refreshStamina";
constexpr char StaminaTime[] = "HeaderLayer::refreshStaminaTime";
constexpr char StaminaCaughtUp[] = "HeaderLayer::reflectStamina";
constexpr char AccUnread[] = "refreshAccUnread";
constexpr char DrawCount[] = "refreshDrawCount";
constexpr char PresentCount[] = "refreshPresentCount";
}  // namespace UserNotice

/// The player as the server last described them, with the few flags that the screens share.
/// The setters that are not inline post the `UserNotice`s of their value.
class UserModel : public engine::Object {
public:
    static UserModel* getInstance();

    /// Fills the record from the server's user dictionary. False, and without any notification, when that has no
    /// material spots, as in the reply that creates an account.
    bool initWithData(const engine::Dictionary& user);

    // ---- The account

    /// 0 before an account exists.
    int getUid() const { return uid_; }
    void setUid(int id) { uid_ = id; }
    std::string getGameUserId() const { return std::to_string(getUid()); }
    const std::string& getUser_name() const { return userName_; }
    void setUser_name(std::string name);
    const std::string& getPw() const { return pw_; }
    void setPw(std::string value) { pw_ = std::move(value); }
    /// Twelve characters from the system's secure random source.
    static std::string createPassword();
    /// The push token; null while there is none.
    const char* getDtid() const { return dtid_.empty() ? nullptr : dtid_.c_str(); }
    void setDtid(std::string token) { dtid_ = std::move(token); }
    const std::string& getInviteCode() const { return inviteCode_; }
    void setInviteCode(std::string value) { inviteCode_ = std::move(value); }
    int getIntroducer_id() const { return introducerId_; }
    void setIntroducer_id(int value) { introducerId_ = value; }
    const std::vector<std::string>& getInvited_users() const { return invitedUsers_; }
    void setInvited_users(std::vector<std::string> users) { invitedUsers_ = std::move(users); }
    const std::string& getGuerillaGroup() const { return guerillaGroup_; }
    void setGuerillaGroup(std::string value) { guerillaGroup_ = std::move(value); }
    int getLogin_count() const { return loginCount_; }
    void setLogin_count(int value) { loginCount_ = value; }

    // ---- Social networks

    /// One of `Sns`.
    int getSns() const { return sns_; }
    void setSns(int value) { sns_ = value; }
    std::string getSnsName() const;
    bool hasSnsConnected() const { return sns_ != Sns::Guest || fid_ != 0 || gid_ != 0; }
    /// The id and the token on the account's own network. Like the four getters below, "-1" stands for none.
    std::string getSnsId() const { return sns_ == Sns::Facebook ? getFbUserId() : getGplusUserId(); }
    std::string getSnsAccessToken() const { return sns_ == Sns::Facebook ? getFbAccessToken() : getGplusAccessToken(); }
    std::string getFbUserId() const { return credential(Sns::Facebook, fbUserId_); }
    std::string getFbAccessToken() const { return credential(Sns::Facebook, fbAccessToken_); }
    std::string getGplusUserId() const { return credential(Sns::GooglePlus, gplusUserId_); }
    std::string getGplusAccessToken() const { return credential(Sns::GooglePlus, gplusAccessToken_); }
    void setFbUserId(std::string value) { fbUserId_ = std::move(value); }
    void setFbAccessToken(std::string value) { fbAccessToken_ = std::move(value); }
    void setGplusUserId(std::string value) { gplusUserId_ = std::move(value); }
    void setGplusAccessToken(std::string value) { gplusAccessToken_ = std::move(value); }
    /// The server's links to a Facebook and a Google+ account; 0 for none.
    int getFid() const { return fid_; }
    void setFid(int value) { fid_ = value; }
    int getGid() const { return gid_; }
    void setGid(int value) { gid_ = value; }
    const std::string& getFbAppId() const { return fbAppId_; }
    void setFbAppId(std::string value) { fbAppId_ = std::move(value); }
    const std::string& getFbUserName() const { return fbUserName_; }
    void setFbUserName(std::string value) { fbUserName_ = std::move(value); }
    const std::string& getFbPhotoPath() const { return fbPhotoPath_; }
    void setFbPhotoPath(std::string value) { fbPhotoPath_ = std::move(value); }
    const std::string& getGplusUserName() const { return gplusUserName_; }
    void setGplusUserName(std::string value) { gplusUserName_ = std::move(value); }
    /// Whether the player is signed in to Google Play games.
    bool getGamecenterFlg() const { return gamecenterFlg_; }
    void setGamecenterFlg(bool value) { gamecenterFlg_ = value; }

    // ---- Progress

    int getRank() const { return rank_; }
    void setRank(int value) { rank_ = value; }
    int getExperience() const { return experience_; }
    void setExperience(int experience, bool notify = true);
    int getNeed_exp() const { return needExp_; }
    void setNeed_exp(int value) { needExp_ = value; }
    int getCurrent_dungeon() const { return currentDungeon_; }
    void setCurrent_dungeon(int value) { currentDungeon_ = value; }
    int getCurrent_scenario() const { return currentScenario_; }
    void setCurrent_scenario(int value) { currentScenario_ = value; }
    /// "0" when the tutorial is done, else its step, "1" to "8".
    const std::string& getTutorial_flg() const { return tutorialFlg_; }
    void setTutorial_flg(std::string value) { tutorialFlg_ = std::move(value); }
    /// The ids of the stories that the player has yet to see, in the server's order.
    std::vector<std::string>& getPendingStoryIds() { return pendingStoryIds_; }
    /// Removes the first pending story with that id.
    void removePendingStory(int storyId);

    // ---- Balances

    /// The premium currency.
    int getChoco() const { return choco_; }
    void setChoco(int value);
    int getMana() const { return mana_; }
    void setMana(int value);
    int getFriend_point() const { return friendPoint_; }
    void setFriend_point(int value);

    // ---- Stamina

    int getCurrent_stamina() const { return currentStamina_; }
    void setCurrent_stamina(int value);
    int getMax_stamina() const { return maxStamina_; }
    void setMax_stamina(int value) { maxStamina_ = value; }
    /// The points recovered while the player was away.
    int getRecovery_stamina() const { return recoveryStamina_; }
    void setRecovery_stamina(int value);
    /// Seconds per point.
    int getRecovery_speed() const { return recoverySpeed_; }
    void setRecovery_speed(int value) { recoverySpeed_ = value; }
    /// Seconds spent towards the next point.
    int getElapsed_time() const { return elapsedTime_; }
    void setElapsed_time(int value) { elapsedTime_ = value; }
    void addElapsed_time() { ++elapsedTime_; }
    int getRemainingTime() const { return recoverySpeed_ - elapsedTime_; }

    /// What the battle being started costs: the sortie sets it and the battle pays it.
    int battleStaminaCost = 0;

    // ---- The collection

    int getMax_cost() const { return maxCost_; }
    void setMax_cost(int value) { maxCost_ = value; }
    /// Room for grimoires.
    int getBookshelf_size() const { return bookshelfSize_; }
    void setBookshelf_size(int value) { bookshelfSize_ = value; }
    /// Room for swords.
    int getArm_size() const { return armSize_; }
    /// The number of the party that goes to battle, from 1.
    int getSelectedParty() const { return selectedParty_; }
    void setSelectedParty(int value) { selectedParty_ = value; }
    int getEquippedSword() const { return equippedSword_; }
    void setEquippedSword(int value) { equippedSword_ = value; }

    // ---- Material spots, in the order of their ids

    /// Seconds charged; -1 for a spot that is not open.
    std::vector<int> getMaterialElapsedTimeList() const { return materialElapsedTimes_; }
    void setMaterialElapsedTimeList(std::vector<int> seconds) { materialElapsedTimes_ = std::move(seconds); }
    /// Seconds of a full charge.
    std::vector<int> getMaterialElapsedMaxTimeList() const { return materialElapsedMaxTimes_; }
    void setMaterialElapsedMaxTimeList(std::vector<int> seconds) { materialElapsedMaxTimes_ = std::move(seconds); }
    float getMaterialMagnification() const { return materialMagnification_; }

    // ---- Friends, gifts and gacha

    int getFriend_qty() const { return friendQty_; }
    void setFriend_qty(int value) { friendQty_ = value; }
    int getMax_friend() const { return maxFriend_; }
    void setMax_friend(int value) { maxFriend_ = value; }
    /// The badges: friend requests received, gifts waiting, and draws to be had.
    int getAcc_unread() const { return accUnread_; }
    void setAcc_unread(int value);
    int getPresent_count() const { return presentCount_; }
    void setPresent_count(int value);
    int getDraw_count() const { return drawCount_; }
    void setDraw_count(int value);
    int getFriendGachaCost() const { return friendGachaCost_; }
    void setFriendGachaCost(int value);
    int getStarter_benefit() const { return starterBenefit_; }
    void setStarter_benefit(int value) { starterBenefit_ = value; }
    /// The grimoire offered for sharing after a draw, or null.
    GrimoireModel* getViewGachaGrimoire() const { return viewGachaGrimoire_; }
    void setViewGachaGrimoire(GrimoireModel* grimoire);

    // ---- Campaigns. The numeric bounds are local times written as YYYYMMDDhhmmss.

    int getCpn_type_pair() const { return pairCampaignType_; }
    void setCpn_type_pair(int value) { pairCampaignType_ = value; }
    const std::string& getCpn_sdate_pair() const { return pairCampaignStart_; }
    void setCpn_sdate_pair(std::string value) { pairCampaignStart_ = std::move(value); }
    const std::string& getCpn_edate_pair() const { return pairCampaignEnd_; }
    void setCpn_edate_pair(std::string value) { pairCampaignEnd_ = std::move(value); }
    int64_t getCpn_sdate_rare() const { return rareCampaignStart_; }
    void setCpn_sdate_rare(int64_t value) { rareCampaignStart_ = value; }
    int64_t getCpn_edate_rare() const { return rareCampaignEnd_; }
    void setCpn_edate_rare(int64_t value) { rareCampaignEnd_ = value; }
    int64_t getCpn_sdate_eleven() const { return elevenCampaignStart_; }
    void setCpn_sdate_eleven(int64_t value) { elevenCampaignStart_ = value; }
    int64_t getCpn_edate_eleven() const { return elevenCampaignEnd_; }
    void setCpn_edate_eleven(int64_t value) { elevenCampaignEnd_ = value; }
    bool isRareCampaign() const;
    bool isElevenCampaign() const;

    // ---- Offers, from the version check

    bool getPromotion() const { return promotion_; }
    void setPromotion(bool value) { promotion_ = value; }
    static bool getReward() { return reward_; }
    static void setReward(bool value) { reward_ = value; }
    static bool canShowReward();
    static bool getCanInvitation() { return canInvitation_; }
    static void setCanInvitation(bool value) { canInvitation_ = value; }
    static bool canChocoBanner() { return canInvitation_; }
    static int getForegroundImageRevision() { return foregroundImageRevision_; }
    static void setForegroundImageRevision(int value) { foregroundImageRevision_ = value; }
    static int getBackgroundImageRevision() { return backgroundImageRevision_; }
    static void setBackgroundImageRevision(int value) { backgroundImageRevision_ = value; }

    // ---- The store-review prompt

    /// A wait of this many days switches the prompt off.
    static constexpr int kNeverReview = 999;
    static int getDaysAfterReviewWrited() { return daysAfterReviewWrited_; }
    static void setDaysAfterReviewWrited(int value) { daysAfterReviewWrited_ = value; }
    static int getDaysAfterReviewReminded() { return daysAfterReviewReminded_; }
    static void setDaysAfterReviewReminded(int value) { daysAfterReviewReminded_ = value; }
    static int getDaysAfterReviewCanceled() { return daysAfterReviewCanceled_; }
    static void setDaysAfterReviewCanceled(int value) { daysAfterReviewCanceled_ = value; }
    static int getChocoCountsForReview() { return chocoCountsForReview_; }
    static void setChocoCountsForReview(int value) { chocoCountsForReview_ = value; }
    static const std::string& getMessageForReview() { return messageForReview_; }
    static void setMessageForReview(std::string message) { messageForReview_ = std::move(message); }
    /// Whether the prompt is offered and all three waits are over.
    static bool canReview();
    /// Whole days between two times in seconds; without `to`, until now.
    static long dateBetween(long from, long to);
    static long dateBetween(long from);

    // ---- The change of day

    /// The date of the server's latest reply.
    const std::string& getLastCommDate() const { return lastCommDate_; }
    void setLastCommDate(std::string value) { lastCommDate_ = std::move(value); }
    /// Whether `isOverDate` looks at the date at all.
    bool getCanTimeout() const { return canTimeout_; }
    void setCanTimeout(bool value) { canTimeout_ = value; }
    void updateBeforeDate() { beforeDate_ = lastCommDate_; }
    /// True once for each change of the server's date since the previous check.
    bool isOverDate();

    // ---- The back key

    /// The open dialogs, which add and remove themselves; the stack does not own them.
    void pushDialog(DialogLayer* dialog) { dialogStack_.push_back(dialog); }
    /// Null when no dialog is open.
    DialogLayer* popDialog();
    /// Answers whether the dialog was on the stack.
    bool eraseDialogStack(DialogLayer* dialog);
    int getDialogStackCount() const { return static_cast<int>(dialogStack_.size()); }

    /// Lowered by the home scene before it offers the key to its screens, raised by the screen that takes it.
    bool backKeyTaken = false;

    // ---- Other values

    /// Whether the home scene may open the information page.
    bool canDisplayWebView() const { return displayWebView_; }
    void setDisplayWebView(bool allowed) { displayWebView_ = allowed; }
    const std::string& getLinkUrl() const { return linkUrl_; }
    void setLinkUrl(std::string value) { linkUrl_ = std::move(value); }
    const std::string& getSoundName() const { return soundName_; }
    void setSoundName(std::string value) { soundName_ = std::move(value); }
    int getUpdate_date() const { return updateDate_; }
    void setUpdate_date(int value) { updateDate_ = value; }
    int getLast_login_date() const { return lastLoginDate_; }
    void setLast_login_date(int value) { lastLoginDate_ = value; }
    int getLast_helper_id() const { return lastHelperId_; }
    void setLast_helper_id(int value) { lastHelperId_ = value; }
    int getDiff_time() const { return diffTime_; }
    void setDiff_time(int value) { diffTime_ = value; }

    /// The pieces between separators; an empty text is one empty piece.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);

    static void clearArray(engine::Array& array) { array.clear(); }

private:
    UserModel() = default;

    std::string credential(int network, const std::string& value) const;
    void readAccount(const engine::Dictionary& user);
    void readCampaigns(const engine::Dictionary& user);
    bool readMaterialSpots(const engine::Dictionary& user);

    /// The Java side reads it from a thread of its own.
    std::atomic<int> uid_ = 0;
    std::string userName_, pw_, dtid_, inviteCode_, guerillaGroup_;
    int introducerId_ = 0, loginCount_ = 0;
    std::vector<std::string> invitedUsers_;

    int sns_ = Sns::Guest;
    int fid_ = 0, gid_ = 0;
    std::string fbAppId_, fbUserId_, fbAccessToken_, fbUserName_, fbPhotoPath_;
    std::string gplusUserId_, gplusAccessToken_, gplusUserName_;
    bool gamecenterFlg_ = false;

    int rank_ = 0, experience_ = 0, needExp_ = 0;
    int currentDungeon_ = 0, currentScenario_ = 0;
    std::string tutorialFlg_;
    std::vector<std::string> pendingStoryIds_;

    int choco_ = 0, mana_ = 0, friendPoint_ = 0;
    int currentStamina_ = 0, maxStamina_ = 0, recoveryStamina_ = 0, recoverySpeed_ = 0, elapsedTime_ = 0;
    int maxCost_ = 0, bookshelfSize_ = 0, armSize_ = 0, selectedParty_ = 0, equippedSword_ = 0;

    std::vector<int> materialElapsedTimes_, materialElapsedMaxTimes_;
    float materialMagnification_ = 1;

    int friendQty_ = 0, maxFriend_ = 0;
    int accUnread_ = 0, presentCount_ = 0, drawCount_ = 0;
    int friendGachaCost_ = 0, starterBenefit_ = 0;
    engine::Ref<GrimoireModel> viewGachaGrimoire_;

    int pairCampaignType_ = 0;
    std::string pairCampaignStart_, pairCampaignEnd_;
    int64_t rareCampaignStart_ = 0, rareCampaignEnd_ = 0, elevenCampaignStart_ = 0, elevenCampaignEnd_ = 0;

    bool promotion_ = false;
    static inline bool reward_ = false, canInvitation_ = false;
    static inline int foregroundImageRevision_ = 0, backgroundImageRevision_ = 0;

    static inline int daysAfterReviewWrited_ = kNeverReview;
    static inline int daysAfterReviewReminded_ = kNeverReview;
    static inline int daysAfterReviewCanceled_ = kNeverReview;
    static inline int chocoCountsForReview_ = 0;
    static inline std::string messageForReview_;

    std::string lastCommDate_, beforeDate_;
    bool canTimeout_ = false;

    std::vector<DialogLayer*> dialogStack_;

    bool displayWebView_ = true;
    std::string linkUrl_, soundName_;
    int updateDate_ = 0, lastLoginDate_ = 0, lastHelperId_ = 0, diffTime_ = 0;
};
