#pragma once

#include <optional>
#include <string>

#include "game/data/network/ResultCode.h"
#include "game/ui/dialogs/DialogLayer.h"

/// The one-button dialog that tells the player what a result code means. Its button works above everything, the
/// loading overlay included. Like every dialog it is added and removed by its caller.
class ErrorDialogLayer : public DialogLayer {
public:
    static ErrorDialogLayer* createOneButtonDialog(int code, engine::MenuCallback tapped);
    using DialogLayer::init;
    bool init(int code, engine::MenuCallback tapped);

    /// The code's text in the player's language, followed by a line with the code.
    static std::string createErrorMessage(int code);
    static std::string createMessage(const std::string& text, int code);

    /// The text of a code that any request can meet; nothing for the others.
    static std::optional<std::string> createCommonErrorMessage(int code);
    // The texts of the codes of one group, the thousands of the code; a code that the group does not list gets the
    // text of an unknown error.
    static std::string createGrimoireErrorMessage(int code);
    static std::string createMapErrorMessage(int code);
    static std::string createGachaErrorMessage(int code);
    static std::string createShopErrorMessage(int code);
    static std::string createFriendErrorMessage(int code);
    /// Swords and materials.
    static std::string createPictureBookErrorMessage(int code);
    static std::string createOtherErrorMessage(int code);
    /// A group that lists no codes of its own.
    static std::string createDynamoErrorMessage(int code);
    /// The codes that the client sets itself.
    static std::string createAppErrorMessage(int code);

    /// Gives every menu below the node the highest touch priority there is.
    static void setTouchMaxPriorityToMenu(engine::Node* node);
};
