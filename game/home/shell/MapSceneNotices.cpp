// The notices of a new visit to the home scene. Each leads to the next, and holds the home still while it shows.

#include "game/app/Settings.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/shop/bonus/TotalLoginDialogLayer.h"
#include "game/shop/bonus/TotalLoginModel.h"
#include "game/shop/gacha/DailyDialogLayer.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

// closeDailyGachaDialog finds the dialog by this tag, so no pointer to it is kept.
constexpr int kDailyGachaTag = 94;
constexpr char kDailyGachaDaysKey[] = "DailyGacha_TotalDays";

}  // namespace

void MapScene::showNews() {
    presentCheck();
}

// The home is not released when the message closes: the chain runs on to showInfomation, which
// decides that.
void MapScene::presentCheck() {
    const int presents = UserModel::getInstance()->getPresent_count();
    if (presents < 1) return dispLoginBounas();
    setEnableHome(false);
    showModalMessage(localizedFormat("MESSAGE_LOGIN_EXIST_PRESENT_TITLE", presents) +
                         CCLocalizedString("MESSAGE_LOGIN_EXIST_PRESENT"),
                     bind(this, &MapScene::dispLoginBounas));
}

void MapScene::dispLoginBounas() {
    // An empty message means there is no bonus to show, and the chain moves on.
    if (TotalLoginModel::getInstance()->getGetMessage().empty()) return showDailyGachaDialog();
    loginBonusDialog_ = TotalLoginDialogLayer::create(this);
    loginBonusDialog_->setDidOkSelector(bind(this, &MapScene::showDailyGachaDialog));
    addChild(loginBonusDialog_, kLoginBonusZ);
    setEnableHome(false);
}

// Offers the dialog once per total of login days. With 6 saved and a total of 7 it shows and saves
// 7; on the next visit 7 >= 7 skips it.
void MapScene::showDailyGachaDialog() {
    const int totalDays = TotalLoginModel::getInstance()->getTotalDays();
    const int offeredDays = userDefaults().getInt(kDailyGachaDaysKey);
    // Saved before the dialog opens, so quitting while it shows does not bring it back for the
    // same total.
    userDefaults().set(kDailyGachaDaysKey, totalDays);
    userDefaults().flush();
    if (offeredDays >= totalDays) return closeDailyGachaDialog();

    Node* dialog = DailyDialogLayer::create(bind(this, &MapScene::closeDailyGachaDialog));
    // The chain must go on without a dialog, or the notices would stop here.
    if (!dialog) return closeDailyGachaDialog();
    addChild(dialog, kDailyGachaZ, kDailyGachaTag);
    setEnableHome(false);
}

void MapScene::closeDailyGachaDialog() {
    // Finds nothing when the dialog was skipped, which is fine.
    if (Node* dialog = getChildByTag(kDailyGachaTag)) dialog->removeFromParent();
    showInfomation();
}

void MapScene::showInfomation() {
    UserModel* user = UserModel::getInstance();
    // Read before the next line sets the flag, so a false value skips the page for this visit
    // only.
    const bool shows = user->canDisplayWebView();
    user->setDisplayWebView(true);
    // With no page to show, this is where the home is released.
    setEnableHome(!shows);
    if (!shows) return;
    NativeKit::BrowserLauncher::showWebView(
        settings::webSite() + format("?lang=%s&id=%d", LocalizedString::getLocaleCodeForOV(), user->getUid()));
}

void MapScene::setEnableHome(bool enable) {
    tabMenu->setEnableAllTabMenu(enable);
    setEnableAllMapObject(enable);
}
