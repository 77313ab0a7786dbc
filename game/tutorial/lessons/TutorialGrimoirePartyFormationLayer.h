#pragma once

#include "game/collection/party/GrimoirePartyFormationLayer.h"
#include "game/tutorial/widgets/FingerPointerSprite.h"

class ScriptPlayer;

/// The party lesson's carousel: the first party alone, which cannot be turned away.
class TutorialPartiesPagerSelectorLayer : public PartiesPagerSelectorLayer {
public:
    /// The lesson's party page: only the fourth slot leads on; holding a member shows nothing.
    class TutorialPartyFormationLayer : public PartiesPagerSelectorLayer::PartyFormationLayer {
    public:
        static constexpr int kLessonSlot = 3;

        static TutorialPartyFormationLayer* create(PartyModel* party) {
            return engine::make<TutorialPartyFormationLayer>(party);
        }
        bool init(PartyModel* party);

        void setSwordInfo() override;
        void showPartySelect(int slot) override;
        void showBookDetail(int) override {}
        void showSwordDetail(int) override {}

        /// The five member tiles, leader first.
        const engine::RefVector<ThumbImageLayer>& getGrimoireThumbs() const { return members_; }
        ThumbImageLayer* getArmsThumb() const { return sword_; }

    protected:
        ThumbImageLayer* createPartyThumb(GrimoireModel* model, int slot) override;

    private:
        void lockAllButLessonSlot();

        engine::RefVector<ThumbImageLayer> members_;
        ThumbImageLayer* sword_ = nullptr;
    };

    static TutorialPartiesPagerSelectorLayer* create() { return engine::make<TutorialPartiesPagerSelectorLayer>(); }

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// The member tiles of the page, or none before the page is built.
    engine::RefVector<ThumbImageLayer> getGrimoireThumbs() const;
    ThumbImageLayer* getArmsThumb() const;

protected:
    engine::Node* getPagerItemLayer(unsigned index, PartyModel* model) override;
    void setPagerPortraitLayout() override;
    void setPagerLandscapeLayout() override;

private:
    void freeze();

    TutorialPartyFormationLayer* page_ = nullptr;
};

/// The party screen of the first map lesson. The lesson script (Demo_Tutorial_4) talks over it; its first call puts
/// the finger on the fourth slot, and its end, after the member has been changed, moves the tutorial on to the
/// powerup.
class TutorialGrimoirePartyFormationLayer : public GrimoirePartyFormationLayer {
public:
    static constexpr char kScript[] = "Scenario/script/Demo_Tutorial_4.plist";

    static TutorialGrimoirePartyFormationLayer* create() { return engine::make<TutorialGrimoirePartyFormationLayer>(); }

    void setLayers(const engine::RefVector<GrimoireModel>& members = {}) override;
    /// Called once the member choice has changed the party; the end of the script finishes the lesson.
    void setEditedPartyFormation(bool edited);
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

    TutorialPartiesPagerSelectorLayer* getTutorialPager() const;
    FingerPointerSprite* getFingerPointer() const { return finger_; }

protected:
    void initialize() override;
    PartiesPagerSelectorLayer* createPager() override { return TutorialPartiesPagerSelectorLayer::create(); }

private:
    void successGetParty();
    void pagingTappedEditParty();
    void onScriptEnd();

    engine::Ref<ScriptPlayer> player_;
    engine::Weak<FingerPointerSprite> finger_;
    int step_ = 0;
    bool ended_ = false;
};
