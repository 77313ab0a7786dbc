#pragma once

#include <string>

#include "engine/input/TextInput.h"
#include "engine/widgets/Control.h"

namespace engine {

class EditBox;
class LabelTTF;
class Scale9Sprite;

/// Follows the typing in an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string& /*text*/) {}
    /// The return key has ended the editing.
    virtual void editBoxReturn(EditBox*) {}
};

/// One line of text that the player types after tapping it. The return key and a touch elsewhere end the editing.
class EditBox : public Control, public TextReceiver {
public:
    /// `Number` takes digits, signs and the decimal point.
    enum class InputMode { Any, Number };

    static EditBox* create(Size size, Scale9Sprite* background) { return make<EditBox>(size, background); }
    EditBox(Size size, Scale9Sprite* background);

    NodeKind getKind() const override { return NodeKind::EditBox; }

    /// Not owned; as a rule it is the screen that holds the box.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    /// Shown while the box is empty.
    void setPlaceHolder(const std::string& text);
    /// Of the text and the placeholder.
    void setFont(const std::string& name, float size);
    /// White unless set; the placeholder is grey.
    void setFontColor(Color3 color);
    void setPlaceholderFontColor(Color3 color);
    /// In characters; it limits typing, not `setText`. 0 is no limit.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }

    void beginEditing();
    void endEditing() { textInput().detach(this); }
    bool isEditing() const { return textInput().getReceiver() == this; }

    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    void setContentSize(Size size) override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onKeyboardDetached() override;

private:
    bool accepts(std::string_view character) const;
    void typed(const std::string& text);
    void arrange();

    Ref<Scale9Sprite> background_;
    LabelTTF* label_;
    LabelTTF* placeholder_;
    Node* caret_;
    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::Any;
};

}  // namespace engine
