#pragma once

#include "game/ui/screens/CCAndroidLayer.h"

class TransferDataModel;

/// After the naming, a guest may link the new account to Facebook or Google+, or go on without. A network account
/// that already has a game account takes that one over: the device leaves the first run at once, through the final
/// download, for the home map.
class TutorialSnsLoginScene : public CCAndroidLayer {
public:
    static engine::Scene* scene();
    static TutorialSnsLoginScene* create() { return engine::make<TutorialSnsLoginScene>(); }
    bool init() override;

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void setLayer();
    void layOut();

    void doFBLogin();
    void doGPLogin();
    void successFbLogin();
    void successGPLogin();
    void failFbLogin(const std::string& message);
    void failGPLogin(const std::string& message);
    void cancelFbLogin();
    void cancelGPLogin();
    void nextButtonCallback();
    void linked(int kind);

    // The conversion, and the take-over of an account that exists. Each step's success starts the next.
    void serverAccessForConvertUser();
    void successConvertUser(TransferDataModel* reply);
    void gearsDownload();
    void successGearsDownload(TransferDataModel* reply);
    void didLogin();
    void successLogin(TransferDataModel* reply);
    void serverAccessForGetUserInfo();
    void successGetUserInfo(TransferDataModel* reply);
    void didFinishDownload();
    void completeTutorialDownload();
    void successTutorialComplete(TransferDataModel* reply);

    /// The dialog of a failed step, whose button goes on with `retry`; a reply's code picks the text.
    void showRetryDialog(const TransferDataModel* reply, void (TutorialSnsLoginScene::*retry)());

    engine::Sprite* background_ = nullptr;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::LabelTTF* title_ = nullptr;
    engine::LabelTTF* detail_ = nullptr;
    engine::Menu* loginMenu_ = nullptr;
    engine::Menu* nextMenu_ = nullptr;
    /// Set once the account in the account file is another than the one that was named.
    bool takingOver_ = false;
};
