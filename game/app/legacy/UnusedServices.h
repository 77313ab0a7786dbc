#pragma once

#include <string>

// Services of the Java side that no screen uses.

namespace TellmarSupport {

/// The chat service, which is switched off.
class TellmarWrapper {
public:
    static void openChat(const std::string& /*text*/) {}
};

}  // namespace TellmarSupport

/// Opens the chat service with a text.
void openChatJni(const std::string& text);

namespace PlusOneSupport {

/// The +1 button.
class PlusOneWrapper {
public:
    static void setButtonVisible(bool visible);
};

}  // namespace PlusOneSupport
