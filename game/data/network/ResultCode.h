#pragma once

/// The result codes of the game server's replies. The thousands of a feature's code name its group.
namespace ResultCode {

constexpr int Success = 0;

// Any request can meet these.
constexpr int ServerError = -1000;
constexpr int Maintenance = -2000;
constexpr int InvalidAccessToken = -3000;
/// A list that would be empty.
constexpr int NothingFound = -5000;
constexpr int LoginRequired = -9000;
constexpr int Fatal = -9999;

// Grimoires.
constexpr int ManaShortage = 1901;
constexpr int NoSuchGrimoire = 1902;
constexpr int CannotPowerUp = 1932;
constexpr int GrimoireShortage = 1942;

// The map.
constexpr int StaminaShortage = 2901;
constexpr int GuerrillaDungeonEnded = 2902;
constexpr int MaxStaminaTooLow = 2903;
constexpr int NoSuchEvent = 2904;

// Gacha.
constexpr int BookshelfFull = 3903;
constexpr int TooManySwords = 3904;
constexpr int FriendPointShortage = 3911;
constexpr int PeriodEnded = 3998;

// The shop.
constexpr int ChocoShortage = 4901;
constexpr int BookshelfAtMaximum = 4931;
constexpr int StaminaAlreadyFull = 4941;

// Friends.
constexpr int AlreadyRequested = 5901;
constexpr int AlreadyFriends = 5902;
constexpr int OwnFriendLimit = 5903;
constexpr int OtherFriendLimit = 5904;
constexpr int InvalidInvitation = 5905;

// Swords and materials.
constexpr int NoEquippedSword = 6901;
constexpr int NoSuchSword = 6902;
constexpr int SwordLevelOverLimit = 6903;
constexpr int MaterialShortage = 6904;
constexpr int SpotNotCharged = 6905;
constexpr int SwordNotCombinable = 6906;
constexpr int SwordNotSellable = 6907;
constexpr int SwordBelowMaxLevel = 6908;
constexpr int SwordAlreadyProvided = 6909;

// The profile.
constexpr int NameTooLong = 7901;

/// Set by the client when a request gets no reply; the server never sends it.
constexpr int Disconnected = 10901;

}  // namespace ResultCode
