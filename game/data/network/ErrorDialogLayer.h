#pragma once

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

    /// Gives every menu below the node the highest touch priority there is.
    static void setTouchMaxPriorityToMenu(engine::Node* node);
};
