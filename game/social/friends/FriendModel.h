#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

/// Another player as the friend lists, the requests, the search and the helper list describe them. Each entry of such
/// a list is also read as the player's leader grimoire (`BookComModel::createWidthData`), kept in a parallel array.
class FriendModel : public engine::Object {
public:
    static FriendModel* create() { return engine::make<FriendModel>(); }
    /// A missing number reads as 0, a missing text as empty.
    static FriendModel* createWithDictionary(const engine::Dictionary& entry);
    bool initWithDictionary(const engine::Dictionary& entry);

    /// What every friend request sends as "friend_id".
    std::uint32_t getUserId() const { return userId_; }
    void setUserId(std::uint32_t value) { userId_ = value; }
    std::string getUserName() const { return userName_; }
    void setUserName(std::string value) { userName_ = std::move(value); }
    /// Of the leader grimoire.
    std::uint32_t getGrimoireId() const { return grimoireId_; }
    void setGrimoireId(std::uint32_t value) { grimoireId_ = value; }
    std::uint32_t getRank() const { return rank_; }
    void setRank(std::uint32_t value) { rank_ = value; }
    std::uint32_t getLevel() const { return level_; }
    void setLevel(std::uint32_t value) { level_ = value; }
    std::uint32_t getColor() const { return color_; }
    void setColor(std::uint32_t value) { color_ = value; }
    std::uint32_t getMaxFriend() const { return maxFriend_; }
    void setMaxFriend(std::uint32_t value) { maxFriend_ = value; }
    std::uint32_t getFriendQty() const { return friendQty_; }
    void setFriendQty(std::uint32_t value) { friendQty_ = value; }
    std::uint32_t getMaxLevel() const { return maxLevel_; }
    void setMaxLevel(std::uint32_t value) { maxLevel_ = value; }
    /// Nothing reads it.
    std::uint32_t getInvited() const { return invited_; }
    void setInvited(std::uint32_t value) { invited_ = value; }
    /// The kind of entry, which the helper choice sets.
    int getType() const { return type_; }
    void setType(int value) { type_ = value; }

    /// The address of the profile photo on the network.
    std::string getSnsImagePath() const { return snsImagePath_; }
    void setSnsImagePath(std::string value) { snsImagePath_ = std::move(value); }
    /// Whom a greeting goes to on the network.
    std::string getSnsId() const { return snsId_; }
    void setSnsId(std::string value) { snsId_ = std::move(value); }
    std::string getSnsName() const { return snsName_; }
    void setSnsName(std::string value) { snsName_ = std::move(value); }
    /// 1 once the player has greeted this friend; the greet button hides then.
    int getAisatsuFlg() const { return aisatsuFlg_; }
    void setAisatsuFlg(int value) { aisatsuFlg_ = value; }
    int getSeq() const { return seq_; }
    void setSeq(int value) { seq_ = value; }
    std::string getLastLoginDate() const { return lastLoginDate_; }
    void setLastLoginDate(std::string value) { lastLoginDate_ = std::move(value); }
    /// As the server words it; shown after "MESSAGE_LAST_PLAY".
    std::string getLastPlay() const { return lastPlay_; }
    void setLastPlay(std::string value) { lastPlay_ = std::move(value); }

private:
    std::uint32_t userId_ = 0;
    std::string userName_;
    std::uint32_t grimoireId_ = 0;
    std::uint32_t rank_ = 0;
    std::uint32_t level_ = 0;
    std::uint32_t color_ = 0;
    std::uint32_t maxFriend_ = 0;
    std::uint32_t friendQty_ = 0;
    std::uint32_t maxLevel_ = 0;
    std::uint32_t invited_ = 0;
    int type_ = 0;
    std::string snsImagePath_;
    std::string snsId_;
    std::string snsName_;
    int aisatsuFlg_ = 0;
    int seq_ = 0;
    std::string lastLoginDate_;
    std::string lastPlay_;
};
