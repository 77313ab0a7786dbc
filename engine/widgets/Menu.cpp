/*
 * Follows one finger over a set of items and activates the item on which it is lifted. `touchId_`
 * names that finger until it ends or is cancelled, and touches with another id are ignored.
 * `selectedItem_` is the item under the finger, and `select` pairs each `selected` with an
 * `unselected`. The align methods place the children around the menu's origin, which the
 * constructor puts at the centre of the window.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kRowPadding = 5;

/// The middles of boxes of these lengths that stand in a line centred on 0.
std::vector<float> centredRun(const std::vector<float>& lengths, float padding) {
    // Lengths 10, 20 and 10 with padding 5 take up 50 in all, so the run starts at -25 and the
    // middles are -20, 0 and 20.
    const float gaps = padding * (static_cast<float>(lengths.size()) - 1);
    float edge = -std::accumulate(lengths.begin(), lengths.end(), gaps) / 2;
    std::vector<float> middles;
    for (const float length : lengths) {
        middles.push_back(edge + length / 2);
        edge += length + padding;
    }
    return middles;
}

std::vector<float> centredRun(const RefVector<Node>& items, float Size::*side, float padding) {
    std::vector<float> lengths;
    for (const Node* item : items) lengths.push_back(item->getScaledSize().*side);
    return centredRun(lengths, padding);
}

}  // namespace

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(winCenter());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    enableTouch(kTouchPriority);
    int zOrder = 0;
    for (MenuItem* item : items) addChild(item, zOrder++);
}

void Menu::alignItemsVertically(float padding) {
    const RefVector<Node> items = getChildren();
    const std::vector<float> middles = centredRun(items, &Size::height, padding);
    // The sign is turned because y grows upwards: the first item goes to the top.
    for (size_t i = 0; i < items.size(); ++i) items[i]->setPosition(0, -middles[i]);
}

void Menu::alignItemsHorizontally(float padding) {
    const RefVector<Node> items = getChildren();
    const std::vector<float> middles = centredRun(items, &Size::width, padding);
    for (size_t i = 0; i < items.size(); ++i) items[i]->setPosition(middles[i], 0);
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow) {
    const RefVector<Node> items = getChildren();
    const float width = winSize().width;
    std::vector<float> rowHeights;
    std::vector<size_t> rowOfItem;
    for (const int columns : itemsPerRow) {
        float height = 0;
        // The size of `rowOfItem` is also the index of the next item to place. Items left over
        // when the rows run out keep their position.
        for (int column = 1; column <= columns && rowOfItem.size() < items.size(); ++column) {
            Node* item = items[rowOfItem.size()];
            // Columns divide the window evenly: two items in a width of 960 stand at -160 and 160.
            item->setPositionX(width * column / (columns + 1) - width / 2);
            height = std::max(height, item->getScaledSize().height);
            rowOfItem.push_back(rowHeights.size());
        }
        rowHeights.push_back(height);
    }
    const std::vector<float> middles = centredRun(rowHeights, kRowPadding);
    // Heights have to wait until each row's tallest item is known, hence the second pass.
    for (size_t i = 0; i < rowOfItem.size(); ++i) items[i]->setPositionY(-middles[rowOfItem[i]]);
}

void Menu::cancelTracking() {
    touchId_.reset();
    select(nullptr);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A finger that comes down again has been lifted, even if its end never arrived.
    if (touchId_ == touch.id) cancelTracking();
    // A second finger is refused while the first is being followed.
    if (isTracking() || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch.location);
    if (!item) return false;
    touchId_ = touch.id;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    // The finger may slide from item to item, or off them all, and is still followed.
    if (touchId_ == touch.id) select(enabled_ ? itemAt(touch.location) : nullptr);
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touchId_ != touch.id) return;
    // `cancelTracking` clears `selectedItem_`, so the item is held here. Tracking ends before
    // `activate`, which may change or remove the menu; no member is used after it.
    const Ref<MenuItem> item = selectedItem_;
    cancelTracking();
    if (item && enabled_) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touchId_ == touch.id) cancelTracking();
}

void Menu::setTouchEnabled(bool enabled) {
    // Ends the tracking first, so that no item stays selected while touches are off.
    if (!enabled) cancelTracking();
    Layer::setTouchEnabled(enabled);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // A removed item must not stay selected. The finger is still followed and can select another.
    if (child == selectedItem_.get()) select(nullptr);
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    cancelTracking();
    Layer::onExit();
}

// Where items overlap, the first in child order wins. Children that are not menu items are passed
// over.
MenuItem* Menu::itemAt(Point point) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // An item without an area covers nothing, not even the one point on which it stands.
        if (!item || item->getContentSize().empty()) continue;
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selectedItem_) return;
    // The new item is already stored when the old one is told, and the local reference keeps the
    // old one alive through that call.
    if (const Ref<MenuItem> previous = std::exchange(selectedItem_, item)) previous->unselected();
    if (item) item->selected();
}

}  // namespace engine
