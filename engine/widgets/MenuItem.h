#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

class MenuItem;

/// Receives the item that was tapped.
using MenuCallback = Callback<void(MenuItem*)>;

/// One choice of a `Menu`, which does the touch handling. By itself it is an invisible area of its content size.
/// Its anchor is its centre, and its opacity and colour pass on to its children.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {}) { return make<MenuItem>(std::move(callback)); }
    explicit MenuItem(MenuCallback callback = {});

    NodeKind getKind() const override { return NodeKind::MenuItem; }

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Calls back, unless the item is disabled.
    virtual void activate();
    /// A finger has come onto the item, or has left it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// An item that shows one of three nodes, each anchored at its lower left corner. It has the size of the normal one,
/// which also stands in for the others where they are null.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback = {}) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
        return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
    }
    MenuItemSprite() = default;
    MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
    void setDisabledImage(Node* image) { replaceImage(disabledImage_, image); }
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showImage();

    Ref<Node> normalImage_;
    Ref<Node> selectedImage_;
    Ref<Node> disabledImage_;
};

/// A sprite item made from picture files; an empty path leaves that picture out.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, MenuCallback callback = {}) {
        return create(normal, selected, "", std::move(callback));
    }
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 MenuCallback callback) {
        return make<MenuItemImage>(normal, selected, disabled, std::move(callback));
    }
    MenuItemImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                  MenuCallback callback);
};

/// An item that shows a label, grows while it is pressed and turns grey while it is disabled.
class MenuItemLabel : public MenuItem {
public:
    /// The label is a `LabelTTF` or a `LabelBMFont`.
    static MenuItemLabel* create(Node* label, MenuCallback callback = {}) {
        return make<MenuItemLabel>(label, std::move(callback));
    }
    static MenuItemLabel* create(const std::string& text, const std::string& font, float size, MenuCallback callback);
    MenuItemLabel(Node* label, MenuCallback callback);

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    /// The item takes the label's new size.
    void setString(const std::string& text);

    void setEnabled(bool enabled) override;
    void activate() override;
    void selected() override;
    void unselected() override;

private:
    void zoomTo(float scale);
    void endZoom();

    Ref<Node> label_;
    Color3 enabledColor_;
    float restScale_ = 1;
};

/// An item that shows one of several items, and steps to the next before it calls back.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(MenuCallback callback, const std::vector<MenuItem*>& items) {
        return make<MenuItemToggle>(std::move(callback), items);
    }
    MenuItemToggle(MenuCallback callback, const std::vector<MenuItem*>& items);

    /// Does not call back. An index without an item changes nothing.
    void setSelectedIndex(int index);
    int getSelectedIndex() const { return index_; }
    MenuItem* getSelectedItem() const { return items_.empty() ? nullptr : items_[index_].get(); }

    void setEnabled(bool enabled) override;
    void activate() override;
    void selected() override;
    void unselected() override;

private:
    RefVector<MenuItem> items_;
    int index_ = 0;
};

}  // namespace engine
