#pragma once

#include "game/ui/dialogs/SingleButtonDialogScene.h"

/// The older dialog with Yes and No in place of OK. Neither closes it: the callback does.
class YesNoDialogScene : public SingleButtonDialogScene {
public:
    /// The tags of the buttons.
    static constexpr int kYesButton = 0, kNoButton = 1;

    static YesNoDialogScene* create(const std::string& message, engine::MenuCallback tapped) {
        return engine::make<YesNoDialogScene>(message, std::move(tapped));
    }

    /// Enables or disables every menu below the node.
    static void setModal(engine::Node* node, bool enable);

protected:
    void setButton(engine::MenuCallback tapped) override;
};
