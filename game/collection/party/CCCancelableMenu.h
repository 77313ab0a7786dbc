#pragma once

#include "engine/Engine.h"

/// A menu above something that is dragged. It shares its touches, and can give up the one that it is following.
class CCCancelableMenu : public engine::Menu {
public:
    /// Switching a screen's menus off passes this one by and reaches its items.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    template <class... Items>
    static CCCancelableMenu* create(Items*... items) {
        return createWithArray({items...});
    }
    static CCCancelableMenu* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::make<CCCancelableMenu>(items);
    }

    explicit CCCancelableMenu(const std::vector<engine::MenuItem*>& items) : Menu(items) { setSwallowsTouches(false); }

    /// The item under the finger does not fire, and the menu takes no touch until it is enabled again.
    void cancel() {
        cancelTracking();
        setEnabled(false);
    }
};
