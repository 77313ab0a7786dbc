/*
 * Gives the items of a menu their look and their response to a tap. Whoever follows the touch
 * calls selected, unselected and activate; each kind passes these to the base class, which holds
 * the enabled and selected flags and the callback, and adds its own effect: another picture, a
 * zoom, or the same call on an inner item. The sprite kind changes the flags first and then picks
 * its picture from them, so the picture follows from the flags alone.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

namespace engine {
namespace {

constexpr float kLabelZoom = 1.2f;
constexpr float kLabelZoomTime = 0.1f;
constexpr int kZoomActionTag = 0x200A;
constexpr Color3 kDisabledLabelColor{126, 126, 126};

Node* pictureOrNothing(const std::string& path) {
    return path.empty() ? nullptr : Sprite::create(path);
}

}  // namespace

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
    setAnchorPoint(anchor::Center);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    // The callback may remove this item from its menu. The extra reference keeps the item alive
    // until the call has returned.
    const Ref<MenuItem> alive = this;
    if (enabled_) callback_(this);
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setEnabled(bool enabled) {
    // An unchanged state needs no new choice of picture.
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    showImage();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImage();
}

void MenuItemSprite::replaceImage(Ref<Node>& slot, Node* image) {
    // The slot takes the new node before the old one is compared with all three slots. A node that
    // is set again, or still serves another state, is therefore found there and stays a child.
    const Ref<Node> old = std::exchange(slot, image);
    // One node may serve for several states.
    if (old && old != normalImage_ && old != selectedImage_ && old != disabledImage_) removeChild(old);
    // A node that already serves another state is a child by now and must not be added twice.
    if (image && image->getParent() != this) {
        image->setAnchorPoint(anchor::BottomLeft);
        addChild(image);
    }
    showImage();
}

void MenuItemSprite::showImage() {
    // Disabled goes before selected. A pressed item that is disabled and has no disabled picture
    // shows the normal one, not the selected one.
    const Node* special = !isEnabled() ? disabledImage_.get() : isSelected() ? selectedImage_.get() : nullptr;
    const Node* shown = special ? special : normalImage_.get();
    for (Node* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                             MenuCallback callback)
    : MenuItemSprite(pictureOrNothing(normal), pictureOrNothing(selected), pictureOrNothing(disabled),
                     std::move(callback)) {}

MenuItemLabel* MenuItemLabel::create(const std::string& text, const std::string& font, float size,
                                     MenuCallback callback) {
    return create(LabelTTF::create(text, font, size), std::move(callback));
}

MenuItemLabel::MenuItemLabel(Node* label, MenuCallback callback) : MenuItem(std::move(callback)) {
    setLabel(label);
}

void MenuItemLabel::setLabel(Node* label) {
    // A null label takes the old one away but leaves the item's size as it was.
    if (const Ref<Node> old = std::exchange(label_, label)) removeChild(old);
    if (!label) return;
    label->setAnchorPoint(anchor::BottomLeft);
    setContentSize(label->getContentSize());
    addChild(label);
}

void MenuItemLabel::setString(const std::string& text) {
    // A label of another class keeps its text.
    if (auto* label = dynamic_cast<LabelTTF*>(label_.get())) label->setString(text);
    if (auto* label = dynamic_cast<LabelBMFont*>(label_.get())) label->setString(text);
    if (label_) setContentSize(label_->getContentSize());
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this check, disabling twice would save the grey as the colour to return to.
    if (enabled == isEnabled()) return;
    MenuItem::setEnabled(enabled);
    if (!label_) return;
    if (!enabled) enabledColor_ = label_->getColor();
    label_->setColor(enabled ? enabledColor_ : kDisabledLabelColor);
}

void MenuItemLabel::activate() {
    endZoom();
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (isSelected()) return;
    // The resting scale must not be read in the middle of a zoom. If an item at rest scale 1 were
    // pressed again while shrinking through 1.1, it would take 1.1 as its rest and grow to 1.32.
    endZoom();
    MenuItem::selected();
    restScale_ = getScale();
    zoomTo(restScale_ * kLabelZoom);
}

void MenuItemLabel::unselected() {
    // The resting scale is recorded in selected, so there is nothing to return to without it.
    if (!isSelected()) return;
    MenuItem::unselected();
    zoomTo(restScale_);
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomActionTag);
    runAction(scaleTo(kLabelZoomTime, scale)->setTag(kZoomActionTag));
}

void MenuItemLabel::endZoom() {
    // With no zoom running the scale is left alone, since it may have been set from outside in the
    // meantime.
    if (!getActionByTag(kZoomActionTag)) return;
    stopActionByTag(kZoomActionTag);
    setScale(restScale_);
}

MenuItemToggle::MenuItemToggle(MenuCallback callback, const std::vector<MenuItem*>& items)
    : MenuItem(std::move(callback)) {
    for (MenuItem* item : items) {
        // Null items are dropped, so an index counts only the items that were kept.
        if (item) items_.emplace_back(item);
    }
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // This also covers an empty list, for which getSelectedItem returns null and the next line
    // would fail.
    if (index < 0 || index >= std::ssize(items_)) return;
    getSelectedItem()->removeFromParentAndCleanup(false);
    index_ = index;
    const Size size = getSelectedItem()->getContentSize();
    setContentSize(size);
    add(getSelectedItem(), size.center());
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // The hidden items are switched too, so that each is in the right state when its turn comes.
    for (MenuItem* item : items_) item->setEnabled(enabled);
}

void MenuItemToggle::activate() {
    // The last item wraps round to the first: of three, index 2 is followed by 0. A disabled item
    // neither steps nor calls back.
    if (isEnabled()) setSelectedIndex(index_ + 1 < std::ssize(items_) ? index_ + 1 : 0);
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

}  // namespace engine
