// The members of the screen base that belong to dialogs which no screen shows any more.

#include "game/ui/legacy/YesNoDialogScene.h"
#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/screens/LayerUtill.h"

using namespace engine;

namespace {

// getChildByTag finds the dialog by this number, so whatever adds the dialog has to give it the
// same tag.
constexpr int kNetworkErrorDialogTag = 1869;
constexpr int kEndGameDialogTag = 1000;

}  // namespace

void CCAndroidLayer::networkErrorDialogButton_Tapped() {
    // Without a dialog under that tag, the controls are still enabled and the connection is still
    // started.
    if (auto* dialog = getChildByTag<SingleButtonDialogScene>(kNetworkErrorDialogTag)) dialog->funcClosing();
    SingleButtonDialogScene::setEnable(this, true);
    connectForGetChoco();
}

void CCAndroidLayer::btnEndGameDialog(Node* sender) {
    if (sender->getTag() == YesNoDialogScene::kYesButton) {
        endGame();
    } else if (sender->getTag() == YesNoDialogScene::kNoButton) {
        // The dialog goes first, so it is no longer among the children that btnCloseEndGameDialog
        // enables.
        removeChildByTag(kEndGameDialogTag);
        btnCloseEndGameDialog();
    }
}

void CCAndroidLayer::btnCloseEndGameDialog() {
    LayerUtill::setEnableChildLayers(this, true);
}
