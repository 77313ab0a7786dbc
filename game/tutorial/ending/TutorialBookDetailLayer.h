#pragma once

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/ui/dialogs/Modal.h"

class ScriptPlayer;
class TransferDataModel;

/// The detail view of the tutorial's drawn grimoire, which ends the first run when the player closes it: the closing
/// words, the player's state afresh from the server, the assets, the server's word that the tutorial is over, and the
/// home scene. Every request that fails shows a dialog whose button asks again; nothing else moves meanwhile.
class TutorialBookDetailLayer : public MonsterDetailLayer {
public:
    static constexpr int kCodeDialogTag = 500, kDisconnectedDialogTag = 1000, kCompletionDialogTag = 100;

    static TutorialBookDetailLayer* create() { return engine::make<TutorialBookDetailLayer>(); }

    bool hasStartedEnd() const { return ending_; }

    void onTouchEnded(const engine::Touch& touch) override;
    void keyBackClicked() override;

private:
    /// Once, from the first closing touch or back key.
    void startEnd();
    void showMessageEndTutorial();
    void pagingTappedEditParty();
    void successGetUserInfo(TransferDataModel* reply);
    void failGetUserInfo();
    void errorDialogTapped();
    /// On the tutorial gacha's scene, above this view.
    modal::Options userInfoFailureOptions(int tag) const;
    void downloadComplete();
    void completeTutorialDownload();
    void successTutorialComplete(TransferDataModel* reply);
    void failTutorialComplete();
    void errorTutorialCompleteDialogTapped();
    /// On whatever scene runs then: this view's, or the download's.
    engine::Callback<> completionRetry();
    static modal::Options completionOptions();

    bool ending_ = false;
    engine::Ref<ScriptPlayer> player_;
};
