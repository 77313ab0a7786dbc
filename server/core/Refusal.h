#pragma once

namespace server {

/// The result codes of the protocol. The game picks its error dialog's text by them.
enum class Code {
    Success = 0,
    ServerError = -1000,
    Maintenance = -2000,
    InvalidToken = -3000,
    NothingFound = -5000,
    LoginRequired = -9000,
    BadRequest = -9999,

    NotEnoughMana = 1901,
    NoSuchGrimoire = 1902,
    CannotPowerUp = 1932,
    NotEnoughGrimoires = 1942,

    NotEnoughStamina = 2901,
    DungeonClosed = 2902,
    StaminaLimitTooLow = 2903,
    NoEvents = 2904,

    BoxFull = 3903,
    SwordBoxFull = 3904,
    NotEnoughFriendPoints = 3911,
    PeriodOver = 3998,

    NotEnoughCrystals = 4901,
    BoxAtMaximum = 4931,
    StaminaFull = 4941,

    AlreadyApplied = 5901,
    AlreadyFriends = 5902,
    OwnFriendsFull = 5903,
    OtherFriendsFull = 5904,
    BadInvitationCode = 5905,

    NoEquippedSword = 6901,
    NoSuchSword = 6902,
    SwordAtLimit = 6903,
    NotEnoughMaterials = 6904,
    SpotNotCharged = 6905,
    SwordsDoNotCombine = 6906,
    SwordNotForSale = 6907,
    SwordBelowLimit = 6908,
    SwordAlreadyGiven = 6909,

    NameTooLong = 7901,

    NoRoomForDrops = 8903,
};

/// Thrown by a handler to answer with a code. Whatever the request had changed is rolled back.
struct Refusal {
    Code code;
};

/// Refuses the request with `code` unless `condition` holds.
inline void require(bool condition, Code code = Code::BadRequest) {
    if (!condition) throw Refusal{code};
}

}  // namespace server
