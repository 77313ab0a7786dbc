#pragma once

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class CCCancelableMenu;

/// What a carousel does whatever its pages show: it turns them by drags and by two bouncing arrows.
class PagerSelectorBase : public CCAndroidLayer, public engine::PagedScrollDelegate {
public:
    bool init() override;

    /// The current page, from 0.
    unsigned getSelectedIndex() const { return pager ? pager->getCurrentPage() : 0; }
    unsigned getPageCount() const { return pager ? pager->getPageCount() : 0; }
    /// A page that does not exist is ignored.
    void setSelectedIndex(unsigned index, bool animated);
    /// Whether drags turn the pages. Switching off also ends a drag in progress.
    void setScrollEnabled(bool enabled);

    /// Brings the arrows up to date and reports the current page. This is not the frame's update.
    void update();
    using CCAndroidLayer::update;

    void fireSetPagerItemLayerPortraitLayout();
    void fireSetPagerItemLayerLandscapeLayout();

    void initPosition() override;
    void setPortraitLayout() override { placeArrows(); }
    void setLandscapeLayout() override { placeArrows(); }

    void scrollLayerTouchBegan() override;
    void scrollLayerScrollingStarted() override;
    void scrollLayerScrolledToPageNumber(unsigned page) override;
    void scrollLayerTapped(unsigned page) override;

protected:
    void showPages(const std::vector<engine::Node*>& pages);

    virtual void onNextButtonClick() { setSelectedIndex(getSelectedIndex() + 1, true); }
    virtual void onPreviousButtonClick();

    /// Pages 300 points narrower than the window, so that their neighbours show.
    virtual void setPagerPortraitLayout();
    virtual void setPagerLandscapeLayout();
    /// For an override of those two: pages that are `widthOffset` narrower than the window, in its middle.
    void layOutPager(float widthOffset, float margin, float indicatorY);

    virtual void setPagerItemLayerPortraitLayout(unsigned index, engine::Node* page, engine::Size pageSize) = 0;
    virtual void setPagerItemLayerLandscapeLayout(unsigned index, engine::Node* page, engine::Size pageSize) = 0;

    /// Null before the first `showPager`.
    engine::PagedScrollLayer* pager = nullptr;
    CCCancelableMenu* arrowMenu = nullptr;
    engine::MenuItem* nextArrow = nullptr;
    engine::MenuItem* previousArrow = nullptr;

private:
    static constexpr int kNeverNotified = -2;
    static constexpr int kAtRest = -1;

    virtual void reportSelection(unsigned page) = 0;

    void placeArrows();
    void layOutPages();

    /// The page at which the change in progress began.
    int startPage_ = kNeverNotified;
};

/// A horizontal carousel with one page for each model. A subclass makes the pages and lays them out.
template <class T>
class AbstPagerSelectorLayer : public PagerSelectorBase {
public:
    /// Builds the pages anew. Only the first call reports the page that shows.
    void showPager(engine::RefVector<T> models) {
        items = std::move(models);
        std::vector<engine::Node*> pages;
        for (unsigned index = 0; index < items.size(); ++index) pages.push_back(getPagerItemLayer(index, items[index]));
        showPages(pages);
    }

    const engine::RefVector<T>& getItems() const { return items; }
    /// Runs when the current page is tapped.
    void setTapTarget(engine::Callback<void(T*)> tapped) { tapped_ = std::move(tapped); }

    void scrollLayerTapped(unsigned page) override {
        tapped_(items[page]);
        PagerSelectorBase::scrollLayerTapped(page);
    }

protected:
    virtual engine::Node* getPagerItemLayer(unsigned index, T* model) = 0;
    virtual void onSelectedIndexChange(unsigned /*index*/, T* /*model*/) {}

    engine::RefVector<T> items;

private:
    void reportSelection(unsigned page) final { onSelectedIndexChange(page, items[page]); }

    engine::Callback<void(T*)> tapped_;
};
