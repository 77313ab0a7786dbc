#pragma once

#include "engine/Engine.h"

/// A menu for an `OVScrollMenuView`: its item does not fire when the finger has scrolled the view.
class OVScrollMenu : public engine::Menu {
public:
    template <class... Items>
    static OVScrollMenu* create(Items*... items) {
        return createWithArray({items...});
    }
    static OVScrollMenu* createWithItem(engine::MenuItem* item) { return create(item); }
    /// `item` first, then the others in their order.
    static OVScrollMenu* createWithItems(engine::MenuItem* item, const std::vector<engine::MenuItem*>& others) {
        std::vector<engine::MenuItem*> items{item};
        items.insert(items.end(), others.begin(), others.end());
        return createWithArray(items);
    }
    static OVScrollMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::make<OVScrollMenu>(items);
    }
    /// It swallows no touch, so that a drag that begins on an item reaches the view.
    explicit OVScrollMenu(const std::vector<engine::MenuItem*>& items) : Menu(items) { setSwallowsTouches(false); }

    /// Switching a screen's menus off passes this one by and reaches its items.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    void markMoved() { moved_ = true; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool moved_ = false;
};

/// A scroll view that tells the `OVScrollMenu`s in it when a touch has become a drag.
class OVScrollMenuView : public engine::ScrollView {
public:
    static OVScrollMenuView* create(engine::Size viewSize = kDefaultViewSize, engine::Node* container = nullptr) {
        return engine::make<OVScrollMenuView>(viewSize, container);
    }
    using ScrollView::ScrollView;

    /// Marks the scroll menus among the nodes and below them.
    static void setMovedFlag(const engine::RefVector<engine::Node>& children);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    bool movedFlagSent_ = false;
};
