#pragma once

#include <string>

#include "game/ui/dialogs/DialogLayer.h"

/// The whole life of a dialog in one call: the screen's menus and thumbnails are disabled and the dialog is added; a
/// button, or the back key, removes it and enables them again; only then does the callback run.
namespace modal {

struct Options {
    /// What the dialog is added to; null for the screen itself.
    engine::Node* parent = nullptr;
    int zOrder = 99999;
    int tag = 100;
    engine::Size size = DialogLayer::kStandardSize;
};

DialogLayer* showMessage(engine::Node* screen, const std::string& text, engine::Callback<> then = {},
                         Options options = {});
DialogLayer* showYesNo(engine::Node* screen, const std::string& text, engine::Callback<> yes,
                       engine::Callback<> no = {}, Options options = {});
/// The error dialog of a server result code. It has a size of its own.
DialogLayer* showError(engine::Node* screen, int resultCode, engine::Callback<> then = {}, Options options = {});
/// Three buttons, by their localized pictures, and a close button. The callback gets the `DialogButton` tapped.
DialogLayer* showChoice(engine::Node* screen, const std::string& text, const std::array<ButtonPicture, 3>& buttons,
                        engine::Callback<void(int button)> chosen, Options options = {});
/// The choice when the bookshelf has no room: expand it (`DialogButton::First`), power grimoires up (`Second`) or
/// reduce them to mana (`Third`).
DialogLayer* showBookshelfFull(engine::Node* screen, engine::Callback<void(int button)> chosen, Options options = {});
/// The choice when the player holds too many swords: the sword list is `DialogButton::Second`.
DialogLayer* showTooManySwords(engine::Node* screen, engine::Callback<void(int button)> chosen, Options options = {});

// The two halves, for any other dialog:
//
//     modal::show(this, CrystalBuyDialog::create(modal::closing(this, buy), modal::closing(this, cancel)));

/// Disables the screen and adds the dialog.
DialogLayer* show(engine::Node* screen, DialogLayer* dialog, Options options = {});
/// A button callback that removes the button's dialog, enables the screen and passes the button's tag on.
engine::MenuCallback closing(engine::Node* screen, engine::Callback<void(int button)> then = {});

}  // namespace modal
