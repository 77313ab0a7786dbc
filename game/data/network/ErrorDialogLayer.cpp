/*
 * Turns a result code into a localized text and shows it in a dialog with one button.
 * `createErrorMessage` first tries the codes common to all requests, then picks a group function
 * by the thousands of the code, and `createMessage` adds the code itself. The group functions
 * mostly hand a short list of codes and text keys to `textOf`, which falls back to the text for
 * unknown errors, so each code yields some message.
 */
#include "game/data/network/ErrorDialogLayer.h"

#include <climits>
#include <map>

#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kFriendGachaPrice = 200;
constexpr int kFriendsPerExpansion = 5;
// Integer division by this gives the group: 7905 / 1000 is 7, which leads to
// `createOtherErrorMessage`.
constexpr int kCodesPerGroup = 1000;

constexpr char kUnknownErrorKey[] = "MESSAGE_ERROR_GACHI";

/// The text of the key listed for the code, or of the key for unknown errors.
std::string textOf(int code, std::initializer_list<std::pair<int, const char*>> keys) {
    // The first match wins, so a code listed twice would get the earlier key. An empty list goes
    // straight to the fallback.
    for (const auto& [listed, key] : keys) {
        if (listed == code) return CCLocalizedString(key);
    }
    return CCLocalizedString(kUnknownErrorKey);
}

}  // namespace

// An empty result is no error: it tells `createErrorMessage` to go on to the group of the code. A
// code handled here never reaches its group function, so listing it there as well would have no
// effect.
std::optional<std::string> ErrorDialogLayer::createCommonErrorMessage(int code) {
    using namespace ResultCode;
    switch (code) {
        case Fatal:
        case LoginRequired: return CCLocalizedString(kUnknownErrorKey);
        case Maintenance: return CCLocalizedString("MESSAGE_TITLE_MAINTENANCE");
        case ServerError: return CCLocalizedString("MESSAGE_NET_SERVER_ERROR");
        default: return std::nullopt;
    }
}

std::string ErrorDialogLayer::createGrimoireErrorMessage(int code) {
    using namespace ResultCode;
    return textOf(code, {{ManaShortage, "MESSAGE_SHORTAGE_MANA"},
                         {NoSuchGrimoire, "MESSAGE_NOT_EXSITS_GRIMOIRE"},
                         {CannotPowerUp, "MESSAGE_ERROR_POWERUP_CAN_NOT"},
                         {GrimoireShortage, "MESSAGE_SHORTAGE_GRIMOIRE"}});
}

std::string ErrorDialogLayer::createMapErrorMessage(int code) {
    using namespace ResultCode;
    // The refill question belongs to the refill screen; a dialog with only OK says what is wrong.
    return textOf(code, {{StaminaShortage, "MESSAGE_MAP_LESS_STAMINA"},
                         {GuerrillaDungeonEnded, "MESSAGE_END_GUERRILLA_DUNGEON"},
                         {MaxStaminaTooLow, "MESSAGE_UNDER_REQ_STAMINA"},
                         {NoSuchEvent, "MESSAGE_MAP_EVENT_NOT_EXISTS"}});
}

std::string ErrorDialogLayer::createGachaErrorMessage(int code) {
    using namespace ResultCode;
    // Only the codes whose text is joined from two parts or takes numbers need a case of their
    // own; the others go through the list.
    switch (code) {
        case BookshelfFull:
            return CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF") +
                   CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA");
        case FriendPointShortage:
            // The text receives the price, 200, and then the player's points, so each translation
            // must expect two numbers in this order. The points are read now and do not follow
            // later changes.
            return localizedFormat("MESSAGE_GACHA_LESS_PAIR_GACHA_TICKET", kFriendGachaPrice,
                                   UserModel::getInstance()->getFriend_point());
        default: return textOf(code, {{PeriodEnded, "MESSAGE_ERROR_PERIOD_ALREADY_FINISHED"}});
    }
}

std::string ErrorDialogLayer::createShopErrorMessage(int code) {
    using namespace ResultCode;
    return textOf(code, {{ChocoShortage, "MESSAGE_GACHA_BUY_CHOCO"},
                         {BookshelfAtMaximum, "MESSAGE_MAX_BOOKSHELF"},
                         {StaminaAlreadyFull, "MESSAGE_MAX_STAMINA"}});
}

std::string ErrorDialogLayer::createFriendErrorMessage(int code) {
    using namespace ResultCode;
    // The player's own full list gets two paragraphs: the limit, then the offer to expand, filled
    // with the 5 places of one expansion and the present maximum. A full list on the other side is
    // `OtherFriendLimit` and has a plain text below.
    if (code == OwnFriendLimit) {
        return CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND") + "\n\n" +
               localizedFormat("MESSAGE_START_EXPAND_FRIENDS", kFriendsPerExpansion,
                               UserModel::getInstance()->getMax_friend());
    }
    return textOf(code, {{AlreadyRequested, "MESSAGE_APP_ALREADY_APPLICATION"},
                         {AlreadyFriends, "MESSAGE_APP_ALREADY_FRIEND"},
                         {OtherFriendLimit, "MESSAGE_OVERLIMIT_DETECTION"},
                         {InvalidInvitation, "MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL"}});
}

std::string ErrorDialogLayer::createPictureBookErrorMessage(int code) {
    using namespace ResultCode;
    return textOf(code, {{NoEquippedSword, "MESSAGE_ERROR_NO_EQUIPPED_ARM"},
                         {NoSuchSword, "MESSAGE_ERROR_ARMS_NOT_EXISTS"},
                         {SwordLevelOverLimit, "MESSAGE_ERROR_ARM_LEVEL_OVERLIMIT"},
                         {MaterialShortage, "MESSAGE_ERROR_MATERIAL_SHORTAGE"},
                         {SpotNotCharged, "MESSAGE_ERROR_MATERIAL_SPOT_CHARGE_YET"},
                         {SwordNotCombinable, "MESSAGE_ERROR_UNCONBINABLE_ARM"},
                         {SwordNotSellable, "MESSAGE_ERROR_IRREDUCIBLE_ARM"},
                         {SwordBelowMaxLevel, "MESSAGE_ERROR_NOT_REACHED_MAX_LEVEL"},
                         {SwordAlreadyProvided, "MESSAGE_ERROR_ALREADY_PROVIDED_ARM"}});
}

std::string ErrorDialogLayer::createOtherErrorMessage(int code) {
    return textOf(code, {{ResultCode::NameTooLong, "MESSAGE_PROF_OVER_CHAR"},
                         {7902, "MESSAGE_ERROR_7902"},
                         {7903, "MESSAGE_ERROR_7903"},
                         {7904, "MESSAGE_ERROR_7904"},
                         {7905, "MESSAGE_ERROR_7095"},  // The text files spell it so.
                         {7906, "MESSAGE_ERROR_7906"}});
}

std::string ErrorDialogLayer::createDynamoErrorMessage(int code) {
    // With nothing listed, a code from 8000 to 8999 gets the unknown text, unless it is a common
    // one. A first code for this group goes into this list.
    return textOf(code, {});
}

std::string ErrorDialogLayer::createAppErrorMessage(int code) {
    // Reached through group 10, the codes from 10000 to 10999.
    return textOf(code, {{ResultCode::Disconnected, "MESSAGE_NET_DISCONNECT"}});
}

ErrorDialogLayer* ErrorDialogLayer::createOneButtonDialog(int code, MenuCallback tapped) {
    return make<ErrorDialogLayer>(code, std::move(tapped));
}

bool ErrorDialogLayer::init(int code, MenuCallback tapped) {
    // The base class has to build the dialog first, because the next step changes only menus that
    // are already among its children.
    if (!DialogLayer::init(kStandardSize, createErrorMessage(code), std::move(tapped), ZQDialogType::OneButton))
        return false;
    setTouchMaxPriorityToMenu(this);
    return true;
}

std::string ErrorDialogLayer::createErrorMessage(int code) {
    using Maker = std::string (*)(int);
    // Built at the first call and kept. A new group needs an entry here, or its codes get the
    // unknown text, as those of group 9 and those below 1000 do now.
    static const std::map<int, Maker> kMakers = {
        {1, createGrimoireErrorMessage}, {2, createMapErrorMessage},    {3, createGachaErrorMessage},
        {4, createShopErrorMessage},     {5, createFriendErrorMessage}, {6, createPictureBookErrorMessage},
        {7, createOtherErrorMessage},    {8, createDynamoErrorMessage}, {10, createAppErrorMessage},
    };
    // The common codes come first, so they keep their text whichever group their number falls
    // into.
    if (std::optional<std::string> common = createCommonErrorMessage(code)) return createMessage(*common, code);
    const auto maker = kMakers.find(code / kCodesPerGroup);
    return createMessage(maker != kMakers.end() ? maker->second(code) : CCLocalizedString(kUnknownErrorKey), code);
}

std::string ErrorDialogLayer::createMessage(const std::string& text, int code) {
    // For code 7903 the text ends in a new line with (ERROR=7903), which lets even an unknown
    // error be told apart.
    return text + format("\n(ERROR=%d)", code);
}

// Walks the whole tree below the node, through menus as well, but leaves the node itself alone.
// Menus added after the call keep the priority they come with, so call it once the tree is
// complete.
void ErrorDialogLayer::setTouchMaxPriorityToMenu(Node* node) {
    for (Node* child : node->getChildren()) {
        // Lower numbers are served first, so INT_MIN comes before the loading overlay's -10128.
        if (auto* menu = dynamic_cast<Menu*>(child)) menu->setTouchPriority(INT_MIN);
        setTouchMaxPriorityToMenu(child);
    }
}
