#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace engine {

/// Something that the keyboard can type into. It gives up the keyboard when it dies.
class TextReceiver {
public:
    virtual ~TextReceiver();
    /// UTF-8; the return key arrives as "\n".
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// The keyboard has closed or gone to another receiver.
    virtual void onKeyboardDetached() {}
};

/// Connects the platform's keyboard with the one receiver that has it.
class TextInput {
public:
    void attach(TextReceiver* receiver);
    /// Does nothing unless the receiver has the keyboard.
    void detach(const TextReceiver* receiver);
    TextReceiver* getReceiver() const { return receiver_; }

    void insertText(std::string_view text);
    void deleteBackward();
    /// The platform's way to open (true) and close its keyboard.
    void setKeyboardHandler(Callback<void(bool)> handler) { showKeyboard_ = std::move(handler); }

private:
    TextReceiver* receiver_ = nullptr;
    Callback<void(bool)> showKeyboard_;
};

TextInput& textInput();

}  // namespace engine
