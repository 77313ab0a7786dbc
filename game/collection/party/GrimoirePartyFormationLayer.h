#pragma once

#include "game/collection/party/AbstPagerSelectorLayer.h"
#include "game/collection/records/PartyModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ThumbImageLayer;

/// The player's parties, one page each, on the party screen.
class PartiesPagerSelectorLayer : public AbstPagerSelectorLayer<PartyModel> {
public:
    /// One party: its five slots, the leader's party skill, its totals and its sword. A tap on a slot changes the
    /// member, a tap on the sword changes the sword; holding either shows it.
    class PartyFormationLayer : public engine::Layer {
    public:
        static PartyFormationLayer* create(PartyModel* party) { return engine::make<PartyFormationLayer>(party); }
        bool init(PartyModel* party);

        void setOwner(PartiesPagerSelectorLayer* owner) { owner_ = owner; }
        PartyModel* getParty() const { return party_; }
        /// The members' cost, as of the latest `setPartyStatus`.
        int getTotalCost() const { return totalCost_; }

        virtual void setPartyInfo();
        virtual void setPartyStatus();
        virtual void setSwordInfo();
        virtual void showPartySelect(int slot);
        virtual void showBookDetail(int slot);
        virtual void showSwordSelect(int);
        virtual void showSwordDetail(int slot) { showSwordSelect(slot); }
        /// Puts the sword on the party, through the server.
        virtual void swordSelected(int swordSeq);
        virtual void setPortraitLayout();
        virtual void setLandscapeLayout();

    protected:
        /// A slot's tile, empty without a model.
        virtual ThumbImageLayer* createPartyThumb(GrimoireModel* model, int slot);
        void successEquip(TransferDataModel* reply);
        void failEquip();
        void showDialog(const std::string& text);
        /// The screen that the page stands on, which a screen opened from the page covers.
        ZQCommonLayer* getScreen() const;
        /// Stops the pages from turning while another screen is open above them.
        void freezePager(bool cancelScroll);
        void layOut(float scale, float viewY, float swordY);

        engine::Ref<PartyModel> party_;
        engine::Weak<PartiesPagerSelectorLayer> owner_;
        engine::Node* partyView_ = nullptr;
        engine::Node* swordRow_ = nullptr;
        /// Holds the parts that `setSwordInfo` replaces.
        engine::Node* swordParts_ = nullptr;
        int totalCost_ = 0;
        /// The sword whose equipping is under way.
        int equipSeq_ = 0;
    };

    static PartiesPagerSelectorLayer* create() { return engine::make<PartiesPagerSelectorLayer>(); }

    /// Runs with the page and the page count whenever a page has been reached.
    void setScrolledCallback(engine::Callback<void(int page, int count)> scrolled) { scrolled_ = std::move(scrolled); }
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
    void placeArrows();

    engine::Callback<void(int, int)> scrolled_;
};

/// The party screen of the tab menu.
class GrimoirePartyFormationLayer : public ZQCommonLayer {
public:
    static GrimoirePartyFormationLayer* create();

    /// Builds the carousel anew from the local database, on the current party.
    virtual void setLayers(const engine::RefVector<GrimoireModel>& members = {});
    void updatePage(int page, int count);
    void onActivated() override;
    void keyBackClicked() override;

    PartiesPagerSelectorLayer* getPager() const { return pager_; }

protected:
    void initialize() override;
    /// A new, empty carousel; the tutorial's shows its own pages.
    virtual PartiesPagerSelectorLayer* createPager() { return PartiesPagerSelectorLayer::create(); }

    PartiesPagerSelectorLayer* pager_ = nullptr;
};
