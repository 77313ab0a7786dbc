#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace engine {

using MessageBoxHandler = Callback<void(const std::string& text, const std::string& title)>;

/// Has the platform show a message of its own over the game. It does not wait for the player.
void showMessageBox(const std::string& text, const std::string& title);
/// The platform's way to show one. Without it the message goes to the log.
void setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace engine
