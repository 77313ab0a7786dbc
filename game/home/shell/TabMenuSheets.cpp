// What the tabs and the buttons of their sheets open.

#include "game/app/Settings.h"
#include "game/app/platform/BrowserLauncher.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/collection/expansion/BookExpansionDialogLayer.h"
#include "game/collection/list/GrimoireDictionaryLayer.h"
#include "game/collection/list/GrimoireListLayer.h"
#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/collection/powerup/GrimoirePowerupLayer.h"
#include "game/collection/sale/GrimoireReduceManaLayer.h"
#include "game/collection/sale/MaterialSellShop.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/options/OptionDialogLayer.h"
#include "game/home/options/RenameDialogLayer.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/home/village/VillageLayer.h"
#include "game/shop/gacha/GachaSelectLayer.h"
#include "game/shop/gifts/PresentLayer.h"
#include "game/shop/promotion/SpecialFavorLayer.h"
#include "game/shop/spending/FriendsExpansionDialogLayer.h"
#include "game/shop/spending/StaminaRecoveryDialogLayer.h"
#include "game/shop/store/ShopLayer.h"
#include "game/social/accounts/BoastDialog.h"
#include "game/social/friends/FriendListLayer.h"
#include "game/social/friends/FriendRequestListLayer.h"
#include "game/social/friends/FriendSearchLayers.h"
#include "game/social/invitations/InvitationListLayer.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using GAISupport::GAIWrapper;
using LocalizedString::getLocaleCodeForOV;

namespace {

// Shared by the messages placed through messagePlace, both friend request errors and the sign-in
// notice for achievements.
constexpr int kMessageTag = -1982;
// Given to the special button alone; the other buttons built in these sheets keep kNoTag.
constexpr int kSpecialButtonTag = 200;

bool speaksJapanese() {
    return currentLanguage() == Language::Japanese;
}

// The path is joined to the site address as it stands and the query follows directly, so a path
// brings its own trailing slash: "help/" ends in "help/?lang=...". An empty path asks for the
// site's front page.
std::string webSitePage(const std::string& path) {
    return settings::webSite() + path +
           format("?lang=%s&id=%d&ver=%f", getLocaleCodeForOV(), UserModel::getInstance()->getUid(),
                  settings::clientVersion);
}

}  // namespace

// ---- The tabs without a sheet

void TabMenuLayer::showMapMenu() {
    // Screens are closed before the sheets fold and the tab light goes out. removeAllMenus also
    // thaws the map, which is then ready to be moved to the player's icon. Without a home scene
    // the menu is still reset and only the focus is left out.
    removeAllMenus();
    closeAllTab();
    setCurrentMenu(kZQMenuIndex::None);
    if (MapScene* home = getMapScene()) home->focusOnMyIcon(true);
}

/// A second tap on the tab of an open screen asks that screen to close. True when the screen is to be opened.
bool TabMenuLayer::readyForTabScreen(int screenTag, const char* closeNotice) {
    const MapScene* home = getMapScene();
    // While tapping is cancelled, or outside a home scene, the tap is dropped before anything is
    // folded or closed.
    if (tappedCancel_ || !home) return false;
    // Folding comes before the test for an open screen, so open sheets fold even when the tap only
    // closes that screen.
    closeAllTab();
    // The open screen is recognised by its tag among the home scene's children. The caller must
    // therefore pass the same tag to openScreen, or a second tap would not find the screen and
    // would open another one.
    if (home->getChildByTag(screenTag)) {
        notifications().post(closeNotice);
        return false;
    }
    // Reached only when the screen is not there yet. From here the other screens are gone and the
    // map is thawed, so a caller that gets true is expected to go on to openScreen, which freezes
    // the map again.
    removeAllMenus();
    return true;
}

void TabMenuLayer::gachaMenu_Tapped() {
    if (!readyForTabScreen(kGachaScreenTag, kCloseGacha)) return;
    openScreen(GachaSelectLayer::create(), kZQMenuIndex::Gacha, kGachaScreenTag);
}

// Works as gachaMenu_Tapped does, with its own tag and close notice. The screen belongs to
// kZQMenuIndex::Home, so the Home tab is the one that lights.
void TabMenuLayer::villageMenu_Tapped() {
    if (!readyForTabScreen(kVillageScreenTag, kCloseVillage)) return;
    openScreen(VillageLayer::create(this), kZQMenuIndex::Home, kVillageScreenTag);
}

// ---- Grimoire

void TabMenuLayer::showGrimoireMenu() {
    GAIWrapper::sendView("Grimoire");
    // Eight buttons at three to a row make rows of 3, 3 and 2. The last two take storyUnlocked_ as
    // their `enabled` value, so before the unlock they are in the sheet but faded and disabled.
    showSheet(Tab::Grimoire, {
                                 {"MenuParty.png", bind(this, &TabMenuLayer::partyMenu_Tapped)},
                                 {"MenuPowerup.png", bind(this, &TabMenuLayer::powerMenu_Tapped)},
                                 {"MenuEvolution.png", bind(this, &TabMenuLayer::evolutionMenu_Tapped)},
                                 {"MenuMana.png", bind(this, &TabMenuLayer::manaMenu_Tapped)},
                                 {"MenuBookShelf.png", bind(this, &TabMenuLayer::bookself_Tapped)},
                                 {"MenuDictionary.png", bind(this, &TabMenuLayer::book_Tapped)},
                                 {"MenuSwordList.png", bind(this, &TabMenuLayer::SwordList_Tapped), storyUnlocked_},
                                 {"MenuMaterial.png", bind(this, &TabMenuLayer::MaterialSell_Tapped), storyUnlocked_},
                             });
}

// The pattern of most sheet buttons: leaveSheet first, openScreen second. leaveSheet closes every
// listed screen, and a new screen lists itself once it is on stage, so in the opposite order it
// could be closed as soon as it appeared.
void TabMenuLayer::partyMenu_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(GrimoirePartyFormationLayer::create(), kZQMenuIndex::Grimoire);
}

// Also the second answer of the box-full dialog, so it may run while the Grimoire sheet is folded.
// The list is prepared before the screen joins the scene.
void TabMenuLayer::powerMenu_Tapped() {
    leaveSheet(grimoireTab);
    GrimoirePowerupLayer* screen = GrimoirePowerupLayer::create();
    screen->showList();
    openScreen(screen, kZQMenuIndex::Grimoire);
}

void TabMenuLayer::evolutionMenu_Tapped() {
    leaveSheet(grimoireTab);
    GrimoireEvolutionLayer* screen = GrimoireEvolutionLayer::create();
    screen->showList();
    openScreen(screen, kZQMenuIndex::Grimoire);
}

// Also the third answer of the box-full dialog, see overLimitBookTapped.
void TabMenuLayer::manaMenu_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(GrimoireReduceManaLayer::create(), kZQMenuIndex::Grimoire);
}

void TabMenuLayer::bookself_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(GrimoireListLayer::create(), kZQMenuIndex::Grimoire);
}

void TabMenuLayer::book_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(GrimoireDictionaryLayer::create(), kZQMenuIndex::Grimoire);
}

// Does not test storyUnlocked_ itself; the gate is the enabled state of the sheet's button. The
// same holds for MaterialSell_Tapped.
void TabMenuLayer::SwordList_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(SwordListLayer::create(), kZQMenuIndex::Grimoire);
}

void TabMenuLayer::MaterialSell_Tapped() {
    leaveSheet(grimoireTab);
    openScreen(MaterialSellShop::create(), kZQMenuIndex::Grimoire);
}

void TabMenuLayer::overLimitBookTapped(Node* sender) {
    const MapScene* home = getMapScene();
    // The sender is the tapped button, so the dialog itself is looked up by its tag. With no home
    // scene or no such dialog this step is skipped and the answer is still carried out.
    if (Node* dialog = home ? home->getChildByTag(kOverLimitDialogTag) : nullptr) {
        LayerUtill::setEnableChildLayers(dialog, false);
        dialog->removeFromParent();
    }
    // Makes the menu's own children answer again before the chosen handler runs, whichever button
    // was tapped.
    LayerUtill::setEnableChildLayers(this, true);
    // The button's tag is the answer. The first leads to the Shop tab's expansion screen, the
    // other two to Grimoire screens; with any other tag the dialog just closes. The handlers fold
    // their tab and open their screen as if tapped in the sheet.
    switch (sender->getTag()) {
        case DialogButton::First: return expandMenu_Tapped();
        case DialogButton::Second: return powerMenu_Tapped();
        case DialogButton::Third: return manaMenu_Tapped();
    }
}

// ---- Shop

void TabMenuLayer::showShopMenu() {
    GAIWrapper::sendView("Shop");
    // The badge count is read as the sheet is built, and with 0 presents no badge shows. Five
    // buttons make rows of 3 and 2.
    showSheet(Tab::Shop, {
                             {.picture = "MenuPresent.png",
                              .tapped = bind(this, &TabMenuLayer::presentMenu_Tapped),
                              .badge = UserModel::getInstance()->getPresent_count()},
                             {"MenuBuy.png", bind(this, &TabMenuLayer::buyMenu_Tapped)},
                             {"MenuRecoveryStamina.png", bind(this, &TabMenuLayer::staminaMenu_Tapped)},
                             {"MenuExpandBookshelf.png", bind(this, &TabMenuLayer::expandMenu_Tapped)},
                             {"MenuExpandfriendlimit.png", bind(this, &TabMenuLayer::friendExpandMenu_Tapped)},
                         });
}

void TabMenuLayer::presentMenu_Tapped() {
    leaveSheet(shopTab);
    openScreen(PresentLayer::create(this), kZQMenuIndex::Shop);
}

// Unlike the other shop buttons, this one reports the tap to analytics, and it turns the shop's
// banner on before the screen goes on stage.
void TabMenuLayer::buyMenu_Tapped() {
    GAIWrapper::sendEvent("Crystal_View", "tap", "TabMenu");
    leaveSheet(shopTab);
    ShopLayer* shop = ShopLayer::create();
    shop->enableBanner();
    openScreen(shop, kZQMenuIndex::Shop);
}

void TabMenuLayer::staminaMenu_Tapped() {
    leaveSheet(shopTab);
    openScreen(StaminaRecoveryDialogLayer::create(), kZQMenuIndex::Shop);
}

// Also the first answer of the box-full dialog, so it may be called with the Shop sheet folded.
void TabMenuLayer::expandMenu_Tapped() {
    leaveSheet(shopTab);
    openScreen(BookExpansionDialogLayer::create(this), kZQMenuIndex::Shop);
}

void TabMenuLayer::friendExpandMenu_Tapped() {
    leaveSheet(shopTab);
    openScreen(FriendsExpansionDialogLayer::create(), kZQMenuIndex::Shop);
}

// ---- Friend

void TabMenuLayer::showFriendMenu() {
    GAIWrapper::sendView("Friend");
    std::vector<SheetButton> buttons{
        {"MenuFriendList.png", bind(this, &TabMenuLayer::friendListMenu_Tapped)},
        {"MenuFriendApplying.png", bind(this, &TabMenuLayer::pendingMenu_Tapped)},
        {.picture = "MenuFriendApproval.png",
         .tapped = bind(this, &TabMenuLayer::approvalMenu_Tapped),
         .badge = UserModel::getInstance()->getAcc_unread()},
        {"MenuFriendSearch.png", bind(this, &TabMenuLayer::friendSearchMenu_Tapped)},
    };
    // Players who can invite get two more buttons, so the sheet grows from four to six and fills
    // two whole rows.
    if (UserModel::getCanInvitation()) {
        buttons.push_back({"MenuFriendInvitation.png", bind(this, &TabMenuLayer::invitationMenu_Tapped)});
        buttons.push_back({"MenuFriendCodeinput.png", bind(this, &TabMenuLayer::invitationCodeMenu_Tapped)});
    }
    showSheet(Tab::Friend, buttons);
}

// The only friend button that does not begin with leaveSheet. Open screens close at once, but the
// sheet stays unfolded under the loading layer until one of the three callbacks runs
// endFriendRequest.
void TabMenuLayer::friendListMenu_Tapped() {
    removeAllMenus();
    LoadingLayer::showLoadingLayer();
    NetworkManager* request = NetworkManager::create();
    // The order is success, failure, invalid token. Each of these callbacks has to call
    // endFriendRequest first, because nothing else here takes the loading layer away.
    request->setTarget(bind(this, &TabMenuLayer::successGetFriendList), bind(this, &TabMenuLayer::failGetFriendList),
                       bind(this, &TabMenuLayer::invalidAccessToken));
    request->asyncConnection("friend/get_friend_list/");
}

/// False when the home scene has gone while the request was under way.
bool TabMenuLayer::endFriendRequest() {
    // Hiding the loading layer and folding the sheet come before the scene test, so both happen
    // even when there is no scene left to show a result in.
    LoadingLayer::hideLoadingLayer();
    friendTab->foldSheet();
    return getMapScene() != nullptr;
}

// The parent is null outside a home scene, so callers check first, through endFriendRequest or
// getMapScene.
modal::Options TabMenuLayer::messagePlace() const {
    return {.parent = getMapScene(), .zOrder = MapScene::kMenuDialogZ, .tag = kMessageTag};
}

void TabMenuLayer::successGetFriendList(TransferDataModel* reply) {
    if (!endFriendRequest()) return;
    // A reply can arrive and still carry a refusal; its header then supplies the error text.
    // Requests that bring no usable reply end in failGetFriendList instead.
    if (!reply->succeeded()) {
        showModalError(reply->getHeader(), {}, messagePlace());
        return;
    }
    FriendListLayer* screen = FriendListLayer::create(this);
    // Both lists, the game's own friends and those from social networks, are filled from the one
    // reply before the screen is shown.
    screen->createVelquorFriendLayer(FriendEntries::read(reply->getValue("friends")));
    screen->createSnsFriendLayer(FriendEntries::read(reply->getValue("sns")));
    openScreen(screen, kZQMenuIndex::Friend);
}

void TabMenuLayer::failGetFriendList() {
    if (endFriendRequest()) showModalMessage(CCLocalizedString("MESSAGE_NET_DISCONNECT"), {}, messagePlace());
}

void TabMenuLayer::invalidAccessToken() {
    if (!endFriendRequest()) return;
    // The title screen comes only when the message is answered, through returnTitleFriendList, so
    // the player can read why the session ends.
    showModalMessage(CCLocalizedString("MESSAGE_INVALID_ACCESSTOKEN"), bind(this, &TabMenuLayer::returnTitleFriendList),
                     messagePlace());
}

void TabMenuLayer::pendingMenu_Tapped() {
    leaveSheet(friendTab);
    // The list gets this menu twice, as the argument of create and as its footer.
    // approvalMenu_Tapped does the same.
    FriendDemandListLayer* screen = FriendDemandListLayer::create(this);
    screen->setFooter(this);
    openScreen(screen, kZQMenuIndex::Friend);
}

void TabMenuLayer::approvalMenu_Tapped() {
    leaveSheet(friendTab);
    FriendApprovalLayer* screen = FriendApprovalLayer::create(this);
    screen->setFooter(this);
    openScreen(screen, kZQMenuIndex::Friend);
}

void TabMenuLayer::friendSearchMenu_Tapped() {
    leaveSheet(friendTab);
    openScreen(FriendSearchEnterLayer::create(this), kZQMenuIndex::Friend);
}

void TabMenuLayer::invitationMenu_Tapped() {
    leaveSheet(friendTab);
    openScreen(InvitationListLayer::create(), kZQMenuIndex::Friend);
}

// This page lies under the API address rather than the web site, so it builds its own query
// instead of using webSitePage. `device` is the numeric value of the platform enum, so renumbering
// that enum would change what the server receives.
void TabMenuLayer::invitationCodeMenu_Tapped() {
    openWebPage(friendTab, settings::apiBase() + format("user/invite_code_view/?id=%d&lang=%s&device=%d",
                                                        UserModel::getInstance()->getUid(), getLocaleCodeForOV(),
                                                        static_cast<int>(targetPlatform())));
}

// ---- Menu

void TabMenuLayer::showOtherMenu() {
    std::vector<SheetButton> buttons{
        {"MenuNotice.png", bind(this, &TabMenuLayer::noticeMenu_Tapped)},
        {"MenuHelp.png", bind(this, &TabMenuLayer::helpMenu_Tapped)},
        {"MenuOption.png", bind(this, &TabMenuLayer::optionMenu_Tapped)},
        {"MenuSNS.png", bind(this, &TabMenuLayer::snsMenu_Tapped)},
        {"MenuRename.png", bind(this, &TabMenuLayer::renameMenu_Tapped)},
    };
    // The sheet shows buttons in the order they are added, which keeps the return to the title
    // last. Without the promotion and walkthrough buttons there are seven, in rows of 3, 3 and 1;
    // with both there are nine, three full rows.
    if (UserModel::getInstance()->getPromotion()) {
        buttons.push_back({.picture = "MenuSpecial.png",
                           .tapped = bind(this, &TabMenuLayer::specialMenu_Tapped),
                           .tag = kSpecialButtonTag});
    }
    buttons.push_back({"MenuAchievement_Android.png", bind(this, &TabMenuLayer::achievementsMenu_Tapped)});
    if (speaksJapanese()) buttons.push_back({"MenuWalkthrough.png", bind(this, &TabMenuLayer::walkthroughMenu_Tapped)});
    buttons.push_back({"MenuReturnTitle.png", bind(this, &TabMenuLayer::returnTitleMenu_Tapped)});
    showSheet(Tab::Menu, buttons);
}

// A web page is no screen of the home scene, so no tab stays lit for it: the current menu goes
// back to None after the sheet is left.
void TabMenuLayer::openWebPage(TabMenuItemLayer* tab, const std::string& url) {
    leaveSheet(tab);
    setCurrentMenu(kZQMenuIndex::None);
    NativeKit::BrowserLauncher::showWebView(url);
}

void TabMenuLayer::noticeMenu_Tapped() {
    openWebPage(otherTab, webSitePage(""));
}

void TabMenuLayer::helpMenu_Tapped() {
    // Japanese has a help folder of its own; the other languages share "help/" and are told apart
    // by the `lang` value.
    openWebPage(otherTab, webSitePage(speaksJapanese() ? "user_help/" : "help/"));
}

void TabMenuLayer::optionMenu_Tapped() {
    leaveSheet(otherTab);
    openScreen(OptionDialogLayer::create(), kZQMenuIndex::Menu);
}

void TabMenuLayer::snsMenu_Tapped() {
    leaveSheet(otherTab);
    const UserModel* user = UserModel::getInstance();
    // Three cases: a player signed in with any network gets the logout text, a guest for whom
    // hasSnsConnected is true gets the second text, and any other guest gets the login details.
    const char* text = user->getSns() != Sns::Guest ? "MESSAGE_SNS_LOGOUT"
                       : user->hasSnsConnected()    ? "MESSAGE_BRAG_NO_FACEBOOK_LOGIN"
                                                    : "MESSAGE_SNS_LOGIN_DETAIL";
    // The dialog goes straight to the scene at message height instead of through this class's
    // openScreen. That call would have lit the tab, so setCurrentMenu does it by hand below.
    if (MapScene* home = getMapScene())
        home->openScreen(SnsConnectDialog::create({}, CCLocalizedString(text)), MapScene::kMessageZ);
    setCurrentMenu(kZQMenuIndex::Menu);
}

void TabMenuLayer::renameMenu_Tapped() {
    leaveSheet(otherTab);
    openScreen(RenameDialogLayer::create(), kZQMenuIndex::Menu);
}

void TabMenuLayer::specialMenu_Tapped() {
    leaveSheet(otherTab);
    openScreen(SpecialFavorLayer::create(this), kZQMenuIndex::Menu);
}

void TabMenuLayer::achievementsMenu_Tapped() {
    leaveSheet(otherTab);
    setCurrentMenu(kZQMenuIndex::None);
    // The achievements need a Google Plus account; a guest or a player on another network gets a
    // message instead. Only the message needs the home scene as its parent, hence the second test.
    if (UserModel::getInstance()->getSns() == Sns::GooglePlus) {
        GPlusSupport::GPlusWrapper::sharedInstance()->showAchievement();
    } else if (getMapScene()) {
        showModalMessage(CCLocalizedString("MESSAGE_ERROR_NOT_SIGNING_IN_GOOGLE_PLUS"), {}, messagePlace());
    }
}

// Hands the address to launchUrl, not to showWebView, so it repeats the folding and the tab reset
// of openWebPage.
void TabMenuLayer::walkthroughMenu_Tapped() {
    leaveSheet(otherTab);
    setCurrentMenu(kZQMenuIndex::None);
    NativeKit::BrowserLauncher::launchUrl(settings::walkthroughSite() + format("?lang=%s", getLocaleCodeForOV()));
}

void TabMenuLayer::returnTitleMenu_Tapped() {
    // Raised before leaveSheet, so that whatever runs as the sheet folds already sees it. This
    // handler does not call returnTitle itself.
    returnsToTitle_ = true;
    leaveSheet(otherTab);
    setCurrentMenu(kZQMenuIndex::Menu);
}
