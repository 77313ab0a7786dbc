/*
 * Forwards analytics calls to methods of the same name on the Java activity, without keeping state
 * or waiting for an answer.
 */
#include "game/app/social/GAIWrapper.h"

#include "game/app/bridge/JavaClass.h"

using GAISupport::GAIWrapper;

void GAIWrapper::setUserDimension(UserDimention dimension) {
    java::activity.call("setUserDimension", {dimension == UserDimention::Facebook ? "Facebook" : "Guest"});
}

void GAIWrapper::sendView(const std::string& name) {
    java::activity.call("sendView", {name});
}

void GAIWrapper::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                           std::optional<int64_t> value) {
    java::activity.call("sendEvent", {category, action, label, BoxedLong{value}});
}

// Java takes the description before the flag, the reverse of the order here.
void GAIWrapper::sendException(bool fatal, const std::string& description) {
    java::activity.call("sendException", {description, BoxedBoolean{fatal}});
}
