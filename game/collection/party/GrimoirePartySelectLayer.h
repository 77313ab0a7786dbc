#pragma once

#include "game/collection/records/GrimoireModel.h"
#include "game/ui/screens/ZQCommonLayer.h"

class ThumbImageLayer;
class ThumbPagingLayer;
class NumberLabelBMFont;
enum class PageChange;

/// Changes one slot of one party: the player ticks the grimoire that is to stand there, or unticks its member to take
/// it out, within the cost limit. The party page fills it before `showList`:
///
///     choice->setSelectedGrimoire(member);  // an empty grimoire for a free slot
///     choice->setSelectedPartySeq(party->getSeq());
///     choice->setPartyList(party->getGrimoires());
///     choice->showList(totalCost);
class GrimoirePartySelectLayer : public ZQCommonLayer {
public:
    static GrimoirePartySelectLayer* create();

    void setSelectedGrimoire(GrimoireModel* grimoire) { selected_ = grimoire; }
    GrimoireModel* getSelectedGrimoire() const { return selected_; }
    void setSelectedPartySeq(int seq) { partySeq_ = seq; }
    int getSelectedPartySeq() const { return partySeq_; }
    void setPartyList(const engine::RefVector<GrimoireModel>& members) { members_ = members; }
    const engine::RefVector<GrimoireModel>& getPartyList() const { return members_; }

    virtual void showList(int partyCost);
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    /// The members that Action would send, leader first: the party with the slot changed as chosen.
    engine::RefVector<GrimoireModel> composeMembers() const;

protected:
    void initialize() override;

    virtual void thumb_Tapped(int index);
    virtual void thumb_longPressed(int index);
    virtual void thumb_Swiped(PageChange change);
    virtual void actionMenu_Tapped();
    virtual void resetMenu_Tapped();
    virtual void successSetParty(TransferDataModel* reply);
    virtual void failSetParty();
    virtual void failSetPartyDialogTapped();

    bool isCostOver(int total) const;
    bool isPartyMember(int seq) const;
    static std::string createPartyString(const GrimoireModel* grimoire, bool comma);
    void setTotalCost(int total);
    void changeGrayout();
    void changeFavorite();
    void resetPartyMember();
    void requestChangeParty();
    bool updateToLocalDB(const engine::RefVector<GrimoireModel>& members);
    void showErrorDialog(int code);
    void showMessageDialog(const std::string& text);
    /// The tile's record, or null.
    GrimoireModel* recordAt(int index) const;
    /// Greys out the party's other members, which cannot be chosen, and ticks the chosen grimoire.
    void markPage();
    /// The buttons and the cost box share a middle, below the grid.
    void layOut(float centreY, float gridY);

    int partySeq_ = 0;
    /// The page's own list; the page keeps it alive.
    engine::RefVector<GrimoireModel> members_;
    /// The member being replaced, or an empty grimoire for a free slot.
    engine::Ref<GrimoireModel> selected_;
    /// What is to take the slot; null takes the member out.
    engine::Ref<GrimoireModel> chosen_;
    int partyCost_ = 0;
    int newTotal_ = 0;
    /// The members of the request under way, for the retry after a lost connection.
    std::string membersText_;
    engine::RefVector<GrimoireModel> sentMembers_;

    ThumbPagingLayer* grid_ = nullptr;
    engine::Node* costBox_ = nullptr;
    NumberLabelBMFont* costLabel_ = nullptr;
    engine::Menu* buttons_ = nullptr;
    engine::MenuItem* resetButton_ = nullptr;
    engine::MenuItem* actionButton_ = nullptr;
};
