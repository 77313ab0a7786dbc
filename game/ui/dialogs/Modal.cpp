/*
 * Pairs two halves of a dialog's life: `show` switches the screen off and adds the dialog, and the
 * callback from `closing` undoes both. The other functions build one kind of dialog, give it such
 * a callback and pass it to `show`.
 */
#include "game/ui/dialogs/Modal.h"

#include "game/data/network/ErrorDialogLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace modal {

DialogLayer* show(Node* screen, DialogLayer* dialog, Options options) {
    // Returns before the screen is switched off, since without a dialog no button could switch it
    // on again.
    if (!dialog) return nullptr;
    // Must precede the adding: the screen is the parent by default, and the walk would then reach
    // the dialog's own buttons too.
    LayerUtill::setEnableChildLayers(screen, false);
    (options.parent ? options.parent : screen)->addChild(dialog, options.zOrder, options.tag);
    return dialog;
}

MenuCallback closing(Node* screen, Callback<void(int)> then) {
    // The dialog may hang elsewhere and outlive the screen, and must close even then.
    return [screen = Weak(screen), then](Node* button) {
        if (auto* dialog = button->findAncestor<DialogLayer>()) dialog->removeFromParent();
        // Enabled before `then` runs, so a callback that shows a second dialog keeps the screen
        // disabled beneath it.
        LayerUtill::setEnableChildLayers(screen, true);
        then(button->getTag());
    };
}

DialogLayer* showMessage(Node* screen, const std::string& text, Callback<> then, Options options) {
    return show(screen, DialogLayer::createOneButtonDialog(options.size, text, closing(screen, then)), options);
}

DialogLayer* showYesNo(Node* screen, const std::string& text, Callback<> yes, Callback<> no, Options options) {
    // Every tag but `Yes` counts as no. The back key taps the first button, 10001, and so answers
    // no.
    const auto answer = [yes, no](int button) { button == DialogButton::Yes ? yes() : no(); };
    return show(screen, DialogLayer::createYesNoDialog(options.size, text, closing(screen, answer)), options);
}

DialogLayer* showError(Node* screen, int resultCode, Callback<> then, Options options) {
    // `options.size` has no effect here; the parent, z order and tag still apply.
    return show(screen, ErrorDialogLayer::createOneButtonDialog(resultCode, closing(screen, then)), options);
}

DialogLayer* showChoice(Node* screen, const std::string& text, const std::array<ButtonPicture, 3>& buttons,
                        Callback<void(int)> chosen, Options options) {
    const auto localized = [&](int index) {
        return ButtonPicture{getLocaleImagePath(buttons[index].path), buttons[index].size};
    };
    return show(screen,
                DialogLayer::createThreeButtonsDialog(options.size, text, closing(screen, chosen), localized(0),
                                                      localized(1), localized(2)),
                options);
}

DialogLayer* showBookshelfFull(Node* screen, Callback<void(int)> chosen, Options options) {
    constexpr Size kButton{180, 62};
    return showChoice(
        screen, CCLocalizedString("MESSAGE_GACHA_FULL_BOOKSHELF") + CCLocalizedString("MESSAGE_OVERLIMIT_BOOK_GACHA"),
        {{{"Button/Expand.png", kButton}, {"Button/Powerup.png", kButton}, {"Button/Reduce.png", kButton}}},
        std::move(chosen), options);
}

DialogLayer* showTooManySwords(Node* screen, Callback<void(int)> chosen, Options options) {
    return showChoice(
        screen,
        CCLocalizedString("MESSAGE_TOO_MANY_ARMS") + CCLocalizedString("MESSAGE_TOO_MANY_ARMS_WHAT_YOU_SHOULD_DO"),
        {{{}, {"Button/ArmList.png", {280, 62}}, {}}}, std::move(chosen), options);
}

}  // namespace modal
