#pragma once

#include "game/collection/party/AbstPagerSelectorLayer.h"
#include "game/collection/records/PartyModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ThumbImageLayer;

/// The parties as the last screen before a dungeon shows them: one page each, with the helper's leader beside the
/// members when a helper comes along.
class PartySkillPagerSelectorLayer : public AbstPagerSelectorLayer<PartyModel> {
public:
    /// One party's page: its members, the leader's party skill, the helper's, and the sword.
    class PartySkillLayer : public engine::Layer {
    public:
        static PartySkillLayer* create(PartyModel* party) { return engine::make<PartySkillLayer>(party); }
        bool init(PartyModel* party);

        void setOwner(PartySkillPagerSelectorLayer* owner) { owner_ = owner; }
        virtual void setPartyInfo();
        virtual void setSwordInfo();
        /// Null, the default, shows no helper.
        virtual void setHelperInfo(BookComModel* helperLeader, bool isFriend);
        virtual void setPortraitLayout();
        virtual void setLandscapeLayout();
        /// Whether the helper's party skill counts in the battle: a stranger's does not.
        bool isHelperSkillBlocked() const;

    protected:
        /// `slot` -1 is the helper.
        virtual ThumbImageLayer* createPartyThumb(BookComModel* model, int slot, bool isHelper);
        virtual void showBookDetail(int slot);
        void layOut(float scale, float viewY, float swordY);

        engine::Ref<PartyModel> party_;
        engine::Ref<BookComModel> helper_;
        bool helperIsFriend_ = false;
        engine::Weak<PartySkillPagerSelectorLayer> owner_;
        engine::Node* partyView_ = nullptr;
        engine::Node* swordRow_ = nullptr;
    };

    static PartySkillPagerSelectorLayer* create() { return engine::make<PartySkillPagerSelectorLayer>(); }

    /// Runs with the page and the page count whenever a page has been reached.
    void setScrolledCallback(engine::Callback<void(int page, int count)> scrolled) { scrolled_ = std::move(scrolled); }
    void setHelperInfo(BookComModel* helperLeader, bool isFriend);
    void cancelScroll();

    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void scrollLayerScrolledToPageNumber(unsigned page) override;

protected:
    engine::Node* getPagerItemLayer(unsigned index, PartyModel* model) override;
    void setPagerPortraitLayout() override;
    void setPagerLandscapeLayout() override;
    void setPagerItemLayerPortraitLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;
    void setPagerItemLayerLandscapeLayout(unsigned index, engine::Node* page, engine::Size pageSize) override;

private:
    void placeArrowMenu();

    engine::Callback<void(int, int)> scrolled_;
};

/// The party review before a sortie: the player picks the party that goes, and the start button hands the choice back
/// to the helper choice, which this screen covers.
///
///     PartySkillDialog* review = PartySkillDialog::create();
///     review->setYesTappedHandler(bind(this, &HelperChoice::startSortie));
///     review->setHelperInfo(leader, isFriend);  // not when going alone
///     openOver(review, kReviewZ);
class PartySkillDialog : public ZQCommonLayer {
public:
    static PartySkillDialog* create() { return engine::make<PartySkillDialog>(); }

    /// Runs with the start button once the chosen party is the current one.
    void setYesTappedHandler(engine::Callback<void(engine::Node*)> handler) { goTapped_ = std::move(handler); }
    /// The helper's leader, whose party skill counts when the helper is a friend.
    void setHelperInfo(BookComModel* helperLeader, bool isFriend);
    /// Lets go of the grimoires kept for all reviews.
    static void clearCache() { cachedGrimoires().clear(); }

    void updatePage(int page, int count);
    virtual void onGoTapped(engine::Node* sender);
    void onActivated() override;
    void keyBackClicked() override;
    void setPortraitLayout() override { placeStartButton(1, 0.22f); }
    void setLandscapeLayout() override { placeStartButton(0.87f, 0.15f); }

    PartySkillPagerSelectorLayer* getPager() const { return pager_; }

protected:
    void initialize() override;
    void placeStartButton(float scale, float heightShare);
    static engine::RefVector<GrimoireModel>& cachedGrimoires();

    PartySkillPagerSelectorLayer* pager_ = nullptr;
    engine::Menu* startMenu_ = nullptr;
    engine::MenuItem* startButton_ = nullptr;
    engine::Callback<void(engine::Node*)> goTapped_;
};
