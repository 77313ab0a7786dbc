#pragma once

#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The evolution list of the evolution lesson. It brings the owned grimoires up to date, shows the page of the newest
/// grimoire 107 that can evolve, and when the lesson script calls, lets only that one be chosen, with a finger on it.
/// The lesson ends with the script, or at once when there is no such grimoire.
class TutorialGrimoireEvolutionLayer : public GrimoireEvolutionLayer {
public:
    static constexpr char kScript[] = "Scenario/script/Demo_Tutorial_6.plist";
    /// Posted each time the list is built, and when the lesson is over.
    static constexpr char kListShownNotice[] = "EVOLUTION_SEND_FINISH_FLAG";
    static constexpr char kFinishNotice[] = "EVOLUTION_FINISH";
    static constexpr int kTargetGrimoireId = 107;

    static TutorialGrimoireEvolutionLayer* create() { return engine::make<TutorialGrimoireEvolutionLayer>(); }

    void showList() override;
    void successGetGrimoireList(TransferDataModel* reply = nullptr) override;
    void showEvolutionDetail(const engine::RefVector<GrimoireModel>& materials, GrimoireModel* result) override;
    void longTapThumbnailcallback(int) override {}
    void resetThumbPagingLayer() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void setCurrentTutoiralStatus(int flag);

    /// The serial of the grimoire that the lesson evolves; -1 before one is found.
    int getTargetSerial() const { return targetSerial_; }
    FingerPointerSprite* getFingerPointer() const { return finger_; }

protected:
    void initialize() override;
    void tapThumbnailcallback(int index) override;
    void successGetGears(int code, TransferDataModel* reply);
    bool updateLocalGears(TransferDataModel* reply);
    void showGachiErrorDialog(int code);
    void failConnectonDialog_Tapped();
    void changeThumbPage();
    void disableThumbnail();
    void enableThumbnail();
    void pagingTappedEvolution();
    void finishTutorial();

    engine::Ref<ScriptPlayer> player_;
    int targetSerial_ = -1;
    engine::Weak<FingerPointerSprite> finger_;
    int step_ = 0;

private:
    int targetIndex() const;
    void relock();
    void removeFinger();

    bool finished_ = false;
};
