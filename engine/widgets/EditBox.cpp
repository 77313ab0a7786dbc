/*
 * Lets the player type a line of text. A tap attaches the box to the shared `textInput()`, whose
 * receiver is the sole record of whether the box is being edited. Insertions and deletions pass
 * through `typed`, which tells the delegate about real changes; `setText` called directly does
 * not. After a change of text, font or size, `arrange` fits the labels and the caret to the box
 * again.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/LabelTTF.h"

namespace engine {
namespace {

constexpr const char* kDefaultFont = "Arial";
constexpr float kDefaultFontShare = 0.6f;
constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretShare = 0.7f;
constexpr float kBlinkTime = 1;

// Continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters.
bool beginsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Takes the first UTF-8 character off a text that is not empty.
std::string_view takeCharacter(std::string_view& text) {
    // The search starts at the second byte, so at least one byte is taken and a loop over the text
    // always ends.
    const std::string_view character(text.begin(), std::find_if(text.begin() + 1, text.end(), beginsCharacter));
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

EditBox::EditBox(Size size, Scale9Sprite* background)
    : background_(background),
      label_(LabelTTF::create("", kDefaultFont, size.height * kDefaultFontShare)),
      placeholder_(LabelTTF::create("", kDefaultFont, size.height * kDefaultFontShare)),
      caret_(LayerColor::create(color::White)) {
    addChild(background);
    for (LabelTTF* label : {placeholder_, label_}) {
        label->setAnchorPoint(anchor::Left);
        addChild(label);
    }
    placeholder_->setColor(color::Gray);
    caret_->setVisible(false);
    addChild(caret_);
    // Has to come last, because it calls `arrange`, which uses the labels and the caret.
    setContentSize(size);
}

void EditBox::setText(const std::string& text) {
    text_ = text;
    label_->setString(text);
    arrange();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_->setString(text);
    arrange();
}

void EditBox::setFont(const std::string& name, float size) {
    for (LabelTTF* label : {placeholder_, label_}) {
        label->setFontName(name);
        label->setFontSize(size);
    }
    arrange();
}

void EditBox::setFontColor(Color3 color) {
    label_->setColor(color);
    caret_->setColor(color);
}

void EditBox::setPlaceholderFontColor(Color3 color) {
    placeholder_->setColor(color);
}

void EditBox::beginEditing() {
    // A second tap must not attach the box again or start a second blinking action.
    if (isEditing()) return;
    textInput().attach(this);
    caret_->runAction(repeatForever(sequence(show(), delay(kBlinkTime / 2), hide(), delay(kBlinkTime / 2))));
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) endEditing();
}

void EditBox::setVisible(bool visible) {
    Control::setVisible(visible);
    if (!visible) endEditing();
}

void EditBox::setContentSize(Size size) {
    Control::setContentSize(size);
    arrange();
}

void EditBox::onExit() {
    endEditing();
    Control::onExit();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    if (isHit(touch)) return true;
    // A touch elsewhere ends the editing but is not claimed by the box.
    endEditing();
    return false;
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (isHit(touch)) beginEditing();
}

void EditBox::insertText(std::string_view text) {
    // The delegate may drop the box during a callback; this reference keeps it alive until the
    // method returns.
    const Ref<EditBox> alive = this;
    const size_t lineEnd = text.find('\n');
    std::string result = text_;
    for (std::string_view rest = text.substr(0, lineEnd); !rest.empty();) {
        // Tested before each character, so a long insertion is cut rather than refused: with a
        // limit of 5, "abc" and "defg" give "abcde".
        if (maxLength_ > 0 && std::count_if(result.begin(), result.end(), beginsCharacter) >= maxLength_) break;
        const std::string_view character = takeCharacter(rest);
        // A character that is not accepted is skipped and the rest goes on: "1a2" leaves "12" in
        // `Number` mode.
        if (accepts(character)) result += character;
    }
    typed(result);

    if (lineEnd == std::string_view::npos) return;
    endEditing();
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::deleteBackward() {
    const auto last = std::find_if(text_.rbegin(), text_.rend(), beginsCharacter);
    // `last.base()` lies one past the byte found, so one less is where the last character begins:
    // "aé" becomes "a". An empty text stays empty, and `typed` ignores it.
    typed(last == text_.rend() ? std::string() : std::string(text_.begin(), last.base() - 1));
}

void EditBox::onKeyboardDetached() {
    caret_->stopAllActions();
    caret_->setVisible(false);
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

bool EditBox::accepts(std::string_view character) const {
    if (inputMode_ == InputMode::Number) return character.find_first_not_of("0123456789+-.") == std::string_view::npos;
    // Without the cast, bytes above 0x7f could be negative, and characters outside ASCII would be
    // refused.
    return static_cast<unsigned char>(character.front()) >= ' ';
}

void EditBox::typed(const std::string& text) {
    if (text == text_) return;
    setText(text);
    if (delegate_) delegate_->editBoxTextChanged(this, text);
}

void EditBox::arrange() {
    const Size size = getContentSize();
    if (background_) {
        background_->setContentSize(size);
        background_->setPosition(size.center());
    }
    // A text that is too long for the box shrinks, so that all of it can be read.
    const float room = std::max(size.width - 2 * kPadding, 1.f);
    for (LabelTTF* label : {placeholder_, label_}) {
        // The scale never exceeds 1. A box 224 wide has room for 200, so a label of 400 is halved
        // and one of 100 is left alone.
        label->setScale(room / std::max(room, label->getContentSize().width));
        label->setPosition(kPadding, size.height / 2);
    }
    placeholder_->setVisible(text_.empty());
    caret_->setContentSize({kCaretWidth, size.height * kCaretShare});
    // Needs the label's new scale, so it follows the loop. A box 40 high has a caret 28 high that
    // starts 6 above the bottom.
    caret_->setPosition(kPadding + label_->getScaledSize().width, size.height * (1 - kCaretShare) / 2);
}

}  // namespace engine
