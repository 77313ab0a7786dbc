#pragma once

#include "game/collection/records/SwordModel.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/ui/dialogs/SortOrders.h"
#include "game/ui/screens/ZQCommonLayer.h"

class SwordContentsLayer;

/// Every owned sword, as the local database has them, in rows of a scrolling list, fifteen to a page and in the order
/// that the player chose. A row opens the sword's detail, from which it can be powered up, have its limit broken or be
/// sold; whatever changes a sword posts `kRefreshNotice`, and every sword list reloads, on the page it was on.
class SwordListLayer : public ZQCommonLayer {
public:
    static constexpr char kRefreshNotice[] = "SwordListLayer::refreshSwordList";
    static constexpr int kSwordsPerPage = 15;
    static constexpr int kScrollViewTag = 102;

    static SwordListLayer* create() { return engine::make<SwordListLayer>(); }

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    int getPage() const { return page; }
    int getPageCount() const { return pageCount; }
    const engine::RefVector<SwordModel>& getSwords() const { return swords; }

protected:
    void initialize() override;
    /// Every owned sword from the local table, and the number of pages.
    virtual void readLocalData();
    /// Sorts by the stored order and shows the page.
    virtual void showSwordList();
    virtual void refreshSwordList(const engine::Value& sender = {});
    virtual void btnPrevCallback(engine::Node* sender);
    virtual void btnNextCallback(engine::Node* sender);
    virtual void refreshPageMenu();
    virtual void showSortDialog();
    /// Stores the order, sorts by it and shows the page again.
    virtual void sortOrder(SortOrders order);
    /// Replaces the rows by those of these swords.
    virtual void createSwordLayer(const engine::RefVector<SwordModel>& pageSwords);
    /// Builds the page's rows and the scroll view that holds them.
    virtual void setSwordListScroll();

    engine::Ref<DaoHolderArms> ownedSwords;
    engine::RefVector<SwordModel> swords;
    /// From 1.
    int page = 1;
    int pageCount = 1;
    SortOrders order = SortOrders::Registration;

    engine::Menu* pageMenu = nullptr;
    engine::MenuItem* previousArrow = nullptr;
    engine::MenuItem* nextArrow = nullptr;
    engine::LabelTTF* pageLabel = nullptr;
    engine::Menu* sortMenu = nullptr;
    engine::MenuItemSprite* sortButton = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::Ref<SwordContentsLayer> contents;
    engine::Weak<engine::Node> sortDialog;
    engine::Weak<engine::Node> noSwordDialog;

private:
    void layOut();
    void refreshSortButton();
};
