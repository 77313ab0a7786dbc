#pragma once

#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

class DrawNode;

/// Follows a `PagedScrollLayer`. Every touch that begins ends in a tap or in a page being reached.
class PagedScrollDelegate {
public:
    virtual ~PagedScrollDelegate() = default;
    virtual void scrollLayerTouchBegan() {}
    /// The touch has become a drag.
    virtual void scrollLayerScrollingStarted() {}
    /// The pages have come to rest after a drag or `moveToPage`.
    virtual void scrollLayerScrolledToPageNumber(unsigned /*page*/) {}
    /// The current page has been tapped.
    virtual void scrollLayerTapped(unsigned /*page*/) {}
};

/// A row of pages that a drag anywhere in the window turns, with a dot for each. It sees touches just before the
/// menus do, and swallows none. A change to its geometry shows after `updatePages`.
class PagedScrollLayer : public Layer {
public:
    static PagedScrollLayer* create(const std::vector<Node*>& pages) { return make<PagedScrollLayer>(pages); }
    explicit PagedScrollLayer(const std::vector<Node*>& pages);

    /// Not owned; as a rule it is the layer's parent.
    void setDelegate(PagedScrollDelegate* delegate) { delegate_ = delegate; }

    const RefVector<Node>& getPages() const { return pages_; }
    unsigned getPageCount() const { return static_cast<unsigned>(pages_.size()); }
    /// During a slide, the page at which it ends.
    unsigned getCurrentPage() const { return current_; }
    /// Slides there and then tells the delegate. Like `selectPage`, it ignores a page that does not exist.
    void moveToPage(unsigned page);
    /// At once, and without telling the delegate.
    void selectPage(unsigned page);
    /// Lets go of the current touch and slides back.
    void cancelScroll();

    /// How much narrower than the layer a page is, so that its neighbours show.
    void setPagesWidthOffset(float offset) { widthOffset_ = offset; }
    Size getPageSize() const;
    /// Where the lower left corner of the current page rests.
    void setOrigin(Point origin) { origin_ = origin; }
    /// How far a drag across the whole window pulls the first or the last page from its rest.
    void setMarginOffset(float margin) { margin_ = margin; }
    void setPagesIndicatorPosition(Point position);
    /// Sizes and places the pages, with the current one at rest.
    void updatePages();

    /// Whether a drag cancels the touch for the controls on the pages. On at first.
    void setStealTouches(bool steals) { stealsTouches_ = steals; }
    /// 100 points at first.
    void setMinimumTouchLengthToChangePage(float length) { turnLength_ = length; }

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    Point restPosition() const;
    void setCurrentPage(unsigned page);
    void beginDrag(const Touch& touch);
    void reportPage();

    Node* strip_;
    DrawNode* dots_;
    RefVector<Node> pages_;
    PagedScrollDelegate* delegate_ = nullptr;
    unsigned current_ = 0;
    Point origin_;
    float widthOffset_ = 0;
    float margin_;
    float turnLength_ = 100;
    bool stealsTouches_ = true;
    std::optional<int> touchId_;
    /// While dragging: the strip's x minus the finger's.
    std::optional<float> grip_;
};

}  // namespace engine
