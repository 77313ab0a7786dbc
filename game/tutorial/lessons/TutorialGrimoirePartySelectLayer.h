#pragma once

#include "game/collection/party/GrimoirePartySelectLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The member choice of the party lesson: only the grimoire at list position 6 can be chosen, and then only Action.
/// The lesson script's next call puts the finger on that tile.
class TutorialGrimoirePartySelectLayer : public GrimoirePartySelectLayer {
public:
    static constexpr int kLessonTile = 6;

    static TutorialGrimoirePartySelectLayer* create(ScriptPlayer* player) {
        return engine::make<TutorialGrimoirePartySelectLayer>(player);
    }
    explicit TutorialGrimoirePartySelectLayer(ScriptPlayer* player);

    void showList(int partyCost) override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

    FingerPointerSprite* getFingerPointer() const { return finger_; }

protected:
    void thumb_Tapped(int index) override;
    void thumb_longPressed(int) override {}
    void thumb_Swiped(PageChange) override {}
    void resetMenu_Tapped() override {}
    void successSetParty(TransferDataModel* reply) override;

private:
    void pagingTappedEditParty();
    void setTutoiralStatusEditParty();

    engine::Ref<ScriptPlayer> player_;
    engine::Weak<FingerPointerSprite> finger_;
    int step_ = 0;
};
