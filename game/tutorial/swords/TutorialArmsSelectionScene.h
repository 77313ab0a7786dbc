#pragma once

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class ArmsPagerSelectorLayer;
class DtoHolderArms;
class ScriptPlayer;
class SwordModel;
class TransferDataModel;

/// The starter-sword choice, pushed over the tutorial map: the server offers the swords, the carousel shows them under
/// the lesson's script, and a confirmed tap asks for one. The sword received is stored, the script goes on, and its end
/// pops the scene and posts `kFinishNotice`.
class TutorialArmsSelectionScene : public CCAndroidLayer {
public:
    static constexpr char kFinishNotice[] = "ARMS_SELECTION_FINISH";
    static constexpr char kScript[] = "Scenario/script/Demo_DL1_3.plist";
    static constexpr int kConfirmTag = 9999;

    static engine::Scene* scene();
    static TutorialArmsSelectionScene* create() { return engine::make<TutorialArmsSelectionScene>(); }
    bool init() override;
    void onEnter() override;
    void keyBackClicked() override;
    void keyMenuClicked() override {}

    /// The candidates of the reply that the master data knows, the second and third swapped as the carousel has
    /// always shown them.
    static engine::RefVector<SwordModel> retrieveArms(const TransferDataModel* reply);
    /// The owned sword of a successful choice; null when the reply lacks a part of it.
    static DtoHolderArms* retriveSelectedArm(const TransferDataModel* reply);

    /// -1 while none is chosen.
    int getChosenArmId() const { return chosenArmId_; }

protected:
    void sendRequestForArms();
    virtual void onCompleteForArms(int code, TransferDataModel* reply);
    virtual void onArmSelect(SwordModel* sword);
    void showConfirmDialog();
    virtual void onConfirmClicked(bool yes);
    void sendRequestForDeterminingArm();
    virtual void onCompleteForDeterminingArm(int code, TransferDataModel* reply);
    virtual void onScriptEnd();
    void finishTutorial();

    engine::Sprite* title_ = nullptr;
    ArmsPagerSelectorLayer* carousel_ = nullptr;
    engine::Ref<ScriptPlayer> player_;
    int chosenArmId_ = -1;

private:
    bool requested_ = false;
    /// The received sword is in the local table.
    bool stored_ = false;
    bool finished_ = false;
};
