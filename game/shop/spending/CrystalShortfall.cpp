#include "game/shop/spending/CrystalShortfall.h"

#include "game/data/player/UserModel.h"
#include "game/shop/review/ReviewDialogLayer.h"

using namespace engine;

void meetCrystalShortfall(Node* screen, int zOrder, const ShortfallOutcomes& outcomes) {
    if (UserModel::canReview()) {
        ReviewDialogLayer* review = ReviewDialogLayer::create();
        const Callback<> reviewed = outcomes.reviewed, offer = outcomes.offerPurchase;
        review->setReviewedTarget([reviewed] { reviewed(); });
        review->setRemindedTarget([offer] { offer(); });
        review->setCanceledTarget([offer] { offer(); });
        screen->addChild(review, zOrder);
        return;
    }
    if (UserModel::getInstance()->hasSnsConnected()) return outcomes.offerPurchase();
    // TODO(SnsConnectDialog): SnsConnectDialog::create(screen, outcomes.connected, "MESSAGE_SNS_LOGIN_DETAIL",
    // "snsconnectdialog", "", "") added to `screen` at `zOrder`, whose closing leads to outcomes.offerPurchase.
    // Until it exists the player who closes it is where this leads.
    outcomes.offerPurchase();
}
