#include "game/data/network/ErrorDialogLayer.h"

#include <climits>

#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr int kStaminaRefillPrice = 10;
constexpr int kFriendGachaPrice = 200;
constexpr int kFriendsPerExpansion = 5;

/// The codes whose text is one key as it stands.
const char* messageKey(int code) {
    using namespace ResultCode;
    switch (code) {
        case Maintenance: return "MESSAGE_TITLE_MAINTENANCE";
        case ServerError: return "MESSAGE_NET_SERVER_ERROR";
        case Disconnected: return "MESSAGE_NET_DISCONNECT";

        case ManaShortage: return "MESSAGE_SHORTAGE_MANA";
        case NoSuchGrimoire: return "MESSAGE_NOT_EXSITS_GRIMOIRE";
        case CannotPowerUp: return "MESSAGE_ERROR_POWERUP_CAN_NOT";
        case GrimoireShortage: return "MESSAGE_SHORTAGE_GRIMOIRE";

        case GuerrillaDungeonEnded: return "MESSAGE_END_GUERRILLA_DUNGEON";
        case MaxStaminaTooLow: return "MESSAGE_UNDER_REQ_STAMINA";
        case NoSuchEvent: return "MESSAGE_MAP_EVENT_NOT_EXISTS";

        case PeriodEnded: return "MESSAGE_ERROR_PERIOD_ALREADY_FINISHED";

        case ChocoShortage: return "MESSAGE_GACHA_BUY_CHOCO";
        case BookshelfAtMaximum: return "MESSAGE_MAX_BOOKSHELF";
        case StaminaAlreadyFull: return "MESSAGE_MAX_STAMINA";

        case AlreadyRequested: return "MESSAGE_APP_ALREADY_APPLICATION";
        case AlreadyFriends: return "MESSAGE_APP_ALREADY_FRIEND";
        case OtherFriendLimit: return "MESSAGE_OVERLIMIT_DETECTION";
        case InvalidInvitation: return "MESSAGE_TUTORIAL_INPUT_INVITATION_FAIL";

        case NoEquippedSword: return "MESSAGE_ERROR_NO_EQUIPPED_ARM";
        case NoSuchSword: return "MESSAGE_ERROR_ARMS_NOT_EXISTS";
        case SwordLevelOverLimit: return "MESSAGE_ERROR_ARM_LEVEL_OVERLIMIT";
        case MaterialShortage: return "MESSAGE_ERROR_MATERIAL_SHORTAGE";
        case SpotNotCharged: return "MESSAGE_ERROR_MATERIAL_SPOT_CHARGE_YET";
        case SwordNotCombinable: return "MESSAGE_ERROR_UNCONBINABLE_ARM";
        case SwordNotSellable: return "MESSAGE_ERROR_IRREDUCIBLE_ARM";
        case SwordBelowMaxLevel: return "MESSAGE_ERROR_NOT_REACHED_MAX_LEVEL";
        case SwordAlreadyProvided: return "MESSAGE_ERROR_ALREADY_PROVIDED_ARM";

        case NameTooLong: return "MESSAGE_PROF_OVER_CHAR";
        case 7902: return "MESSAGE_ERROR_7902";
        case 7903: return "MESSAGE_ERROR_7903";
        case 7904: return "MESSAGE_ERROR_7904";
        case 7905: return "MESSAGE_ERROR_7095";  // The text files spell it so.
        case 7906: return "MESSAGE_ERROR_7906";

        default: return "MESSAGE_ERROR_GACHI";
    }
}

std::string messageOf(int code) {
    const UserModel* user = UserModel::getInstance();
    switch (code) {
        case ResultCode::StaminaShortage: return localizedFormat("MESSAGE_START_RECOVERY_STAMINA", kStaminaRefillPrice);
        case ResultCode::BookshelfFull:
            return CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF") +
                   CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA");
        case ResultCode::FriendPointShortage:
            return localizedFormat("MESSAGE_GACHA_LESS_PAIR_GACHA_TICKET", kFriendGachaPrice, user->getFriend_point());
        case ResultCode::OwnFriendLimit:
            return CCLocalizedString("MESSAGE_OVERLIMIT_FRIEND") + "\n\n" +
                   localizedFormat("MESSAGE_START_EXPAND_FRIENDS", kFriendsPerExpansion, user->getMax_friend());
        default: return CCLocalizedString(messageKey(code));
    }
}

}  // namespace

ErrorDialogLayer* ErrorDialogLayer::createOneButtonDialog(int code, MenuCallback tapped) {
    return make<ErrorDialogLayer>(code, std::move(tapped));
}

bool ErrorDialogLayer::init(int code, MenuCallback tapped) {
    if (!DialogLayer::init(kStandardSize, createErrorMessage(code), std::move(tapped), ZQDialogType::OneButton))
        return false;
    setTouchMaxPriorityToMenu(this);
    return true;
}

std::string ErrorDialogLayer::createErrorMessage(int code) {
    return createMessage(messageOf(code), code);
}

std::string ErrorDialogLayer::createMessage(const std::string& text, int code) {
    return text + format("\n(ERROR=%d)", code);
}

void ErrorDialogLayer::setTouchMaxPriorityToMenu(Node* node) {
    for (Node* child : node->getChildren()) {
        if (auto* menu = dynamic_cast<Menu*>(child)) menu->setTouchPriority(INT_MIN);
        setTouchMaxPriorityToMenu(child);
    }
}
