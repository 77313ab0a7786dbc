#pragma once

#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/ui/screens/CCAndroidLayer.h"

class GrimoireModel;
class GrimoiresPagerSelectorLayer;
class TransferDataModel;

/// The choice of the starter: the server offers three, the carousel shows them under the opening's second script, and a
/// tap opens the one in front in `BookDetailLayerTutorial`.
class TutorialGrimoiresSelectionScene : public CCAndroidLayer {
public:
    /// The tag of the detail view beside the scene.
    static constexpr int kDetailTag = 9999;

    static engine::Scene* scene();
    static TutorialGrimoiresSelectionScene* create() { return engine::make<TutorialGrimoiresSelectionScene>(); }
    bool init() override;
    void onEnter() override;

    /// Does not hide the scene: only the carousel's drags are switched.
    void setVisible(bool visible) override;
    void keyBackClicked() override;

    /// The first three candidates of the reply, the second and third swapped as the carousel has always shown them.
    static engine::RefVector<GrimoireModel> retrieveGrimoires(const TransferDataModel* reply);

private:
    void sendRequestForGosanke();
    void onCompleteForGosanke(int code, TransferDataModel* reply);
    void onGrimoireSelect(GrimoireModel* model);

    GrimoiresPagerSelectorLayer* carousel_ = nullptr;
    bool requested_ = false;
};

/// The detail of the starter in front, which asks whether to take it. Yes sends "tutorial/create_party/", stores the
/// grimoires of the reply, reveals the starter and leads on to the first contact.
class BookDetailLayerTutorial : public MonsterDetailLayer {
public:
    static BookDetailLayerTutorial* create() { return engine::make<BookDetailLayerTutorial>(); }

    void onTouchEnded(const engine::Touch& touch) override;
    void keyBackClicked() override;

private:
    void next();
    void decidedGrimoire(int answer);
    void successCreateParty(TransferDataModel* reply);
    void failCreateParty();
    /// Stores the whole box in one transaction; false when nothing was stored.
    bool insertGrimoireListToLocalDB(const TransferDataModel* reply);
    void showFailDialog(const std::string& text);
    void showFailDialog(int code);
    void revealed(MonsterDetailLayer* detail);
    void nextScene();

    bool asking_ = false;
};
