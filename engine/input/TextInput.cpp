/*
 * Routes typed text to the one receiver that has the keyboard, and tells the previous receiver
 * when it loses it.
 */
#include "engine/input/TextInput.h"

#include "engine/core/Immortal.h"

namespace engine {

TextReceiver::~TextReceiver() {
    textInput().detach(this);
}

void TextInput::attach(TextReceiver* receiver) {
    // Stored before the handler and the previous receiver are called, so that `getReceiver`
    // already gives the new one to both. Attaching the same receiver again calls neither.
    TextReceiver* previous = std::exchange(receiver_, receiver);
    if (previous == receiver) return;
    showKeyboard_(receiver != nullptr);
    if (!previous) return;
    const Ref<Object> alive = dynamic_cast<Object*>(previous);
    previous->onKeyboardDetached();
}

void TextInput::detach(const TextReceiver* receiver) {
    if (receiver == receiver_) attach(nullptr);
}

void TextInput::insertText(std::string_view text) {
    const Ref<Object> alive = dynamic_cast<Object*>(receiver_);
    if (receiver_) receiver_->insertText(text);
}

void TextInput::deleteBackward() {
    const Ref<Object> alive = dynamic_cast<Object*>(receiver_);
    if (receiver_) receiver_->deleteBackward();
}

TextInput& textInput() {
    return immortal<TextInput>();
}

}  // namespace engine
