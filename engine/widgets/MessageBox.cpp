/*
 * Hands a message to the handler that was set, or logs it as a warning while there is none.
 */
#include "engine/widgets/MessageBox.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Built on first use, so it is ready for the earliest caller.
MessageBoxHandler& platformHandler() {
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

void showMessageBox(const std::string& text, const std::string& title) {
    if (platformHandler()) {
        platformHandler()(text, title);
    } else {
        logWarning("%s: %s", title, text);
    }
}

void setMessageBoxHandler(MessageBoxHandler handler) {
    platformHandler() = std::move(handler);
}

}  // namespace engine
