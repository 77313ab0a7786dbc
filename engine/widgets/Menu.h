#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A layer that turns touches into taps on the `MenuItem`s among its children. It starts at the window's centre,
/// swallows the touches that hit an item, and takes none while it is disabled or hidden.
class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    /// `Menu::create(yes, no)`. Null items are left out.
    template <class... Items>
    static Menu* create(Items*... items) {
        return createWithArray({items...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items = {});

    NodeKind getKind() const override { return NodeKind::Menu; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// These centre the items on the menu's position, the first at the top or on the left.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    /// Rows of so many items each, spread over the window's width.
    void alignItemsInColumns(const std::vector<int>& itemsPerRow);

    /// The item under the finger, while a touch is being followed.
    MenuItem* getSelectedItem() const { return selectedItem_; }
    bool isTracking() const { return touchId_.has_value(); }
    /// Lets go of the current touch: its item is released and does not fire.
    void cancelTracking();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void setTouchEnabled(bool enabled) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    /// The first visible, enabled item at a point in world coordinates.
    MenuItem* itemAt(Point point) const;

private:
    void select(MenuItem* item);

    Ref<MenuItem> selectedItem_;
    std::optional<int> touchId_;
    bool enabled_ = true;
};

}  // namespace engine
