/*
 * Builds the review prompt with its three answers and carries each one to its end. Later and close
 * go straight to answer(), while writing a review first sends a request and counts only when the
 * server accepts it. answer() is the common exit: it stores the time under the key of that answer,
 * calls the matching target and removes the prompt. A failed request puts an error dialog over the
 * prompt instead, and the player can choose again.
 */
#include "game/shop/review/ReviewDialogLayer.h"

#include "game/app/Settings.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr Size kBoardSize{560, 430};
constexpr Size kWriteSize{270, 62};
constexpr Size kLaterSize{200, 62};
constexpr int kFailDialogTag = 100, kFailDialogZ = 100;

// Names under which the times lie in the device's settings. Keep the spelling: under a changed
// key, the times already stored would no longer be found.
constexpr char kWrittenKey[] = "latestReviewWrited";
constexpr char kRemindedKey[] = "latestReviewReminded";
constexpr char kCanceledKey[] = "latestReviewCanceled";

}  // namespace

bool ReviewDialogLayer::init() {
    initEmpty(kBoardSize, Color4());
    board = add(SpriteUtil::createScalableSprite(FrameType::BBlack, kBoardSize), winCenter(), kBoardZ);
    board->add(LabelFactory::create(UserModel::getMessageForReview(), 37, {kBoardSize.width, 100}),
               kBoardSize.at(0.5f, 0.6f));

    addButton(CCMenuItemSpriteWithTapSE::createLocalized("Button/ButtonReviewWrite.png", kWriteSize,
                                                         bind(this, &ReviewDialogLayer::onReview)),
              kBoardSize.at(0.7f, 0.2f));
    addButton(CCMenuItemSpriteWithTapSE::createLocalized("Button/ButtonLater.png", kLaterSize,
                                                         bind(this, &ReviewDialogLayer::onRemind)),
              kBoardSize.at(0.25f, 0.2f));
    Sprite* close = Sprite::create("stateless/Map/CloseNoticeButton.png");
    Sprite* closePressed = Sprite::create("stateless/Map/CloseNoticeButton.png");
    // Without its picture the prompt simply has no close button; the back key still gives the same
    // answer through onClose.
    if (close && closePressed) {
        const Size closeSize = close->getContentSize();
        // One picture's width and height in from the board's far corner: a picture of 60 by 60 is
        // placed at (500, 370).
        addButton(MenuItemSprite::create(close, closePressed, bind(this, &ReviewDialogLayer::onClose)),
                  {kBoardSize.width - closeSize.width, kBoardSize.height - closeSize.height});
    }
    return true;
}

/// On the board, so that it follows the board wherever the layout puts it.
void ReviewDialogLayer::addButton(MenuItem* button, Point position) {
    if (!button) return;
    Menu* menu = board->add(Menu::create(button), position);
    // Each button has a menu of its own, so the priority has to be set on each.
    menu->setTouchPriority(kMenuPriority);
}

// The user id goes out with its check digit appended. The failure callback gets no code, so the
// lambda supplies Disconnected, and both kinds of failure meet in failSendReview.
void ReviewDialogLayer::sendReview() {
    NetworkManager::sendBehindOverlay("shop/thx4review/",
                                      {{"user_id", addCheckDigit(UserModel::getInstance()->getGameUserId())}},
                                      bind(this, &ReviewDialogLayer::successSendReview),
                                      bind(this, [this] { failSendReview(ResultCode::Disconnected); }));
}

// The store opens only after the server has accepted, and only then is the review recorded as
// written.
void ReviewDialogLayer::successSendReview(TransferDataModel* reply) {
    if (!reply->succeeded()) return failSendReview(reply->getHeader());
    NativeKit::BrowserLauncher::launchUrl(targetPlatform() == Platform::Android ? settings::storePage()
                                                                                : settings::appStoreReviewPage());
    answer(kWrittenKey, reviewed_);
}

/// The prompt stays, and nothing is remembered.
void ReviewDialogLayer::failSendReview(int code) {
    // The tag marks the error dialog, so a second failure does not stack another one on top, and
    // closeFailDialog can find it.
    if (getChildByTag(kFailDialogTag)) return;
    ErrorDialogLayer* dialog =
        ErrorDialogLayer::createOneButtonDialog(code, bind(this, &ReviewDialogLayer::closeFailDialog));
    if (dialog) addChild(dialog, kFailDialogZ, kFailDialogTag);
}

void ReviewDialogLayer::closeFailDialog() {
    removeChildByTag(kFailDialogTag);
}

void ReviewDialogLayer::onRemind() {
    answer(kRemindedKey, reminded_);
}

void ReviewDialogLayer::onClose() {
    answer(kCanceledKey, canceled_);
}

// The target runs while the prompt is still on the screen. It may drop the last other reference to
// the prompt, so `alive` holds one until removeFromParent has returned.
void ReviewDialogLayer::answer(const char* key, const Answered& target) {
    const Ref<ReviewDialogLayer> alive = this;
    writeCurrentTime(key);
    target(this);
    removeFromParent();
}

void ReviewDialogLayer::writeCurrentTime(const char* key) {
    userDefaults().set(key, static_cast<int>(Clock::time()));
    // Writes the time out at once, so that it is not lost if the game ends soon after the answer.
    userDefaults().flush();
}

// Positions count from the right, so the last digit has weight 3 whatever the length. For "12345"
// the odd sum is 5 + 3 + 1 = 9 and the even sum 4 + 2 = 6; 3 * 9 + 6 = 33 leaves 3, so 7 is
// appended and the result is "123457". An empty text gives "0".
std::string ReviewDialogLayer::addCheckDigit(const std::string& text) {
    int odd = 0, even = 0;
    for (size_t position = 1; position <= text.size(); ++position) {
        const char letter = text[text.size() - position];
        const int digit = letter >= '0' && letter <= '9' ? letter - '0' : 0;
        (position % 2 == 1 ? odd : even) += digit;
    }
    const int remainder = (3 * odd + even) % 10;
    // A remainder of 0 needs its own case, as 10 - 0 would append two digits: "55" sums to 20 and
    // becomes "550".
    return text + std::to_string(remainder == 0 ? 0 : 10 - remainder);
}
