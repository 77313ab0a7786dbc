#pragma once

#include <future>
#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"

class BattleModel;
class CCBITitleAnimation;
class CCMenuItemSpriteWithTapSE;
class DownloadLayer;
class LoadingManager;
class UserModel;

/// The title screen. A login button starts the chain of requests that brings the device up to date and ends in the
/// tutorial, a resumed battle or the home scene:
///
///     version check, account (create, convert), tutorial flag, download, login, grimoires, user information
///
/// The screen is in TitleScene2.cpp and the chain in TitleScene2Chain.cpp.
class TitleScene2 : public CCAndroidLayer {
public:
    static engine::Scene* scene();
    /// The way back to the title from anywhere. From an overlay it also ends the battle underneath.
    static void returnTo();
    static TitleScene2* create() { return engine::make<TitleScene2>(); }
    TitleScene2();
    ~TitleScene2() override;
    bool init() override;

    /// Makes the player's id and password the only account of the account file. It needs no title.
    static bool chageUserIdFromLocalDB(const UserModel* player);
    /// Reads the account file into the player state: id 0 and no password when it has no account, and also when it
    /// cannot be asked, which answers false.
    static bool getSystemInfoFromLocalDB();

    void onEnter() override;
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    using Step = void (TitleScene2::*)();
    using ReplyStep = void (TitleScene2::*)(TransferDataModel*);

    // ---- The screen

    void addLoginButtons();
    CCMenuItemSpriteWithTapSE* addButton(const std::string& picture, engine::MenuCallback tapped);
    /// Shows `background`, and has the picture of the other orientation, `turned`, ready for a turn.
    void layOut(const std::string& background, const std::string& turned, float logoRise);
    /// The information button and the ad banner come and go with them.
    void setVisibleLoginButtons(bool visible);
    void infoTapped();
    void callBackMetapsAppEnd() { endGame(); }
    void callBackMetapsShowError();

    // ---- The choice of login

    void doStartLogin(engine::MenuItem* sender);
    void doFBLogin();
    void doGPLogin();
    void doGuestLogin();
    void successFbLogin();
    void failFbLogin(const std::string& error);
    void cancelFbLogin() { offerLoginAgain("MESSAGE_CANCEL_FACEBOOK_LOGIN"); }
    void successGPLogin();
    void failGPLogin(const std::string& error);
    void cancelGPLogin() { offerLoginAgain("MESSAGE_CANCEL_GOOGLEPLUS_LOGIN"); }
    void startAs(int accountKind);
    /// Explains why, and brings the login buttons back.
    void offerLoginAgain(const std::string& messageKey);

    // ---- The dialogs of the chain

    void showVersionupAlert();
    /// No reply came, or one with this code. The button starts the chain again.
    void showGachiErrorDialog();
    void showGachiErrorDialog(int resultCode);
    void failConnectonDialog_Tapped();
    /// Shows the dialog of a reply that is no success, and answers whether it did.
    bool refused(const TransferDataModel* reply);

    // ---- The chain

    void start();
    void send(const std::string& path, engine::Dictionary parameters, ReplyStep success, Step failure);

    void confirmVersion();
    void successConnectonForConfirmVersion(TransferDataModel* reply);
    void failConnectonForConfirmVersion() { showGachiErrorDialog(); }
    void startApplication(TransferDataModel* reply);
    void failApplication();
    void identifyAccount();

    void createUser();
    void successCreateUser(TransferDataModel* reply);
    void failCreateUser() { createUser(); }
    /// Answers once the account is in its file.
    std::future<bool> setSystemInfoFromLocalDB();
    void didSetSystemInfo();
    void failSetSystemInfo();

    void convertUser();
    void successConvertUser(TransferDataModel* reply);
    void failConvertUser() { showGachiErrorDialog(); }

    void getTutorialFlag();
    void successGetTutorialFlag(TransferDataModel* reply);
    void failGetTutorialFlag() { getTutorialFlag(); }

    void startDownload();
    void didFinishDownload();

    void login();
    void successLogin(TransferDataModel* reply);
    void failLogin() { getTutorialFlag(); }

    void gearsDownload();
    void successGearsDownload(TransferDataModel* reply);
    void failGearsDownload();

    void getUserInfo();
    void successGetUserInfo(TransferDataModel* reply);
    void failGetUserInfo() { offerLoginAgain("MESSAGE_NET_DISCONNECT"); }

    void finishTutorialDownload();
    void completeTutorial();
    void successTutorialComplete(TransferDataModel* reply);
    void failTutorialComplete();
    void offerCompletionAgain(DialogLayer* dialog);
    engine::MenuCallback completionRetry();

    /// Goes on with `next` once `writes` answer true, and with `failed` once they answer false. Writes that wait for
    /// the disk run beside the frames while the loading overlay stays.
    void afterWrites(std::future<bool> writes, Step next, Step failed);
    void lookAtWrites(float seconds);

    // ---- Where it leads

    void navigateTutorial(int flag);
    void offerSavedBattle();
    void moveToNextScene(engine::MenuItem* answer);
    void moveToBattle();
    void openBattle();
    void moveToMap();

    UserModel* user_;
    engine::Node* background_ = nullptr;
    engine::Ref<engine::Texture> turnedBackground_;
    CCBITitleAnimation* logo_ = nullptr;
    /// The login buttons and the information button.
    std::vector<engine::MenuItem*> buttons_;
    bool showsButtons_ = true;

    int tutorialFlag_ = 0;
    /// The download is a layer of the title, or a scene pushed over it.
    DownloadLayer* downloadLayer_ = nullptr;
    bool pushedDownload_ = false;
    engine::Ref<BattleModel> savedBattle_;
    engine::Ref<LoadingManager> preloader_;
    std::future<bool> writes_;
    Step afterWrites_ = nullptr;
    Step failedWrites_ = nullptr;
};
