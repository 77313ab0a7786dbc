/*
 * Passes a chat text and the visibility of the +1 button to the Java activity.
 */
#include "game/app/legacy/UnusedServices.h"

#include "game/app/bridge/JavaClass.h"

void openChatJni(const std::string& text) {
    java::activity.call("openChat", {text});
}

void PlusOneSupport::PlusOneWrapper::setButtonVisible(bool visible) {
    java::activity.call("setPlusButtonVisible", {visible});
}
