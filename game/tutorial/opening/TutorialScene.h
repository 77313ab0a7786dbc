#pragma once

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class ScriptPlayer;
class TransferDataModel;

/// The first scene of the first run: under the opening's first script the player types a name and, where the server
/// allows invitations, the code of whoever invited them. "tutorial/create_name/" takes both.
class TutorialScene : public CCAndroidLayer, public engine::EditBoxDelegate {
public:
    static engine::Scene* scene();
    static TutorialScene* create() { return engine::make<TutorialScene>(); }
    bool init() override;

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    void initAnimation() override;

    /// Digits whose last is a check digit weighted 3 and 1, as in an EAN. No screen uses it.
    static bool isCorrectModulus10Weight3(const std::string& text);

private:
    void setLayer();
    void layOut();
    engine::LabelTTF* addRowLabel(const std::string& key, float size, engine::Size box);

    void nextButtonCallback();
    void inputCheck();
    void sendNameAndId();
    void successCreateName(int code, TransferDataModel* reply);
    /// A refusal hides the name box until its dialog is closed.
    void refuse(const std::string& message);
    void showDialog();

    engine::Sprite* background_ = nullptr;
    engine::Scale9Sprite* frame_ = nullptr;
    engine::LabelTTF* nameTitle_ = nullptr;
    engine::LabelTTF* nameLengthNote_ = nullptr;
    engine::LabelTTF* nameInfo_ = nullptr;
    engine::LabelTTF* invitationTitle_ = nullptr;
    engine::LabelTTF* invitationInfo_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    engine::EditBox* invitationBox_ = nullptr;
    engine::Menu* nextMenu_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
};
