/*
 * Leads a shortage of crystals to one of the caller's outcomes, either through a dialog or
 * directly. Putting off or closing the review prompt, and closing the connect dialog, all end in
 * the same purchase offer that is made when there is no dialog to show.
 */
#include "game/shop/spending/CrystalShortfall.h"

#include "game/data/player/UserModel.h"
#include "game/shop/review/ReviewDialogLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

void meetCrystalShortfall(Node* screen, int zOrder, const ShortfallOutcomes& outcomes) {
    if (UserModel::canReview()) {
        ReviewDialogLayer* review = ReviewDialogLayer::create();
        // Copied into the lambdas because the answer comes after this function has returned, when
        // `outcomes` may be gone.
        const Callback<> reviewed = outcomes.reviewed, offer = outcomes.offerPurchase;
        review->setReviewedTarget([reviewed] { reviewed(); });
        review->setRemindedTarget([offer] { offer(); });
        review->setCanceledTarget([offer] { offer(); });
        screen->addChild(review, zOrder);
        return;
    }
    if (UserModel::getInstance()->hasSnsConnected()) return outcomes.offerPurchase();
    SnsConnectDialog* connect = SnsConnectDialog::create({}, CCLocalizedString("MESSAGE_SNS_LOGIN_DETAIL"));
    connect->setConnectedTarget(outcomes.connected);
    connect->setClosedTarget(outcomes.offerPurchase);
    screen->addChild(connect, zOrder);
}
