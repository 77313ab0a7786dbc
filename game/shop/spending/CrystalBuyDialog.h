#pragma once

#include "game/ui/dialogs/DialogLayer.h"

/// Says that crystals are short and offers the shop. Like every dialog it is removed by its caller:
///
///     modal::show(this, CrystalBuyDialog::create(modal::closing(this, buy), modal::closing(this, cancel)));
class CrystalBuyDialog : public DialogLayer {
public:
    /// The callbacks' targets live as long as the dialog. Each gets the tapped button; the back key calls `cancel`
    /// with null.
    static CrystalBuyDialog* create(const engine::MenuCallback& buy, const engine::MenuCallback& cancel) {
        return engine::make<CrystalBuyDialog>(buy, cancel);
    }
    using DialogLayer::init;
    bool init(const engine::MenuCallback& buy, const engine::MenuCallback& cancel);

    /// The message stands 20 above the centre until the window first turns, and then where every dialog has it.
    void initPosition() override;
    void orientationAnimation() override;
    void onBackKeyClicked() override;

private:
    engine::MenuCallback cancel_;
    bool turned_ = false;
};
