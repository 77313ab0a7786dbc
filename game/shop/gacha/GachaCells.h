#pragma once

#include <string>

#include "engine/Engine.h"
#include "game/shop/gacha/GachaTypes.h"

class DialogLayer;
class GachaSystemLogic;
class ProfileAnimationNode;

/// One draw button of a cell, from an entry of "menu_list".
class GachaButtonModel : public engine::Object {
public:
    static GachaButtonModel* create() { return engine::make<GachaButtonModel>(); }

    GachaUseItem useItem = GachaUseItem::Free;
    std::string configId;
    int configSubId = 0;
    int drawCost = 0;
    int drawCount = 0;
    std::string buttonImagePath;
};

/// What every cell keeps of its buttons.
class GachaButtonDataProtocol {
public:
    virtual ~GachaButtonDataProtocol() = default;

    /// Appends the button of the entry; false when one of its six keys is missing. A price of 0 makes it free.
    bool analysisButtonDictionary(const engine::Dictionary& entry);
    GachaButtonModel* getButtonModelOfIndex(int index) const;
    const engine::RefVector<GachaButtonModel>& getButtonModels() const { return buttons_; }

    /// As large as the label "%ld回" in the draw-count font.
    static engine::Sprite* createNumberSprite(long count);
    /// The picture of the currency, at half scale; null for a free draw.
    static engine::Sprite* createUseItemSprite(GachaUseItem item);

private:
    engine::RefVector<GachaButtonModel> buttons_;
};

/// A picture file name that the server has sent: only a plain name is taken; anything else reads as none.
std::string plainPictureName(const std::string& name);
/// The path of an offer's picture, fetched when missing; the placeholder for a name that is not plain.
std::string gachaPicturePath(const std::string& name);

/// The base of the cells of the gacha tab: the entry's facts and its title picture. A button asks for confirmation
/// over the map scene and then hands its draw to the logic.
class GachaBaseCell : public engine::Layer, public GachaButtonDataProtocol {
public:
    int getPriority() const { return priority_; }
    GachaType getTab() const { return tab_; }
    GachaGrade getGrade() const { return grade_; }
    int getFrameColor() const { return frameColor_; }
    const std::string& getComment() const { return comment_; }
    const std::string& getEndDate() const { return endDate_; }

    void onEnter() override;
    void onExit() override;

protected:
    virtual void onSettingNodeLayout();
    /// Reads the entry's common part; the subclass reads its own after it.
    virtual bool init(const engine::Dictionary& entry, GachaSystemLogic* logic);
    virtual engine::Size getCellSize() const { return cellSize_; }
    virtual void setCellSize(engine::Size size);
    virtual void setTitleImage(const std::string& path);
    virtual void payment(int) {}
    virtual void showConfirmDialog(GachaUseItem item, int cost, int count);
    virtual void onGachaConfirmed(engine::Node* sender);

    /// The keys that every cell has; false when a required one is missing.
    bool analysisCellDictionnary(const engine::Dictionary& entry);
    /// A button of the tag (1 the first, 2 the second) was tapped where a touch may press it.
    void onButtonTapped(engine::Node* sender);
    /// Whether the touch that pressed the item began inside the scroll view's visible part.
    bool touchBeganInView(engine::Node* item) const;
    /// Removes the open dialog and enables the menus again.
    void closeDialog();
    /// The draw of the chosen button, with `count` draws for `cost`.
    void draw(int cost, int count);

    engine::Ref<GachaSystemLogic> logic_;
    engine::Sprite* title_ = nullptr;
    engine::Ref<GachaButtonModel> chosen_;
    engine::Weak<DialogLayer> dialog_;

    int priority_ = 0;
    std::string viewId_, comment_, startDate_, endDate_;
    GachaType tab_ = GachaType::Grimoires;
    GachaGrade grade_ = GachaGrade::Daily;
    int frameColor_ = 0;
    engine::Size cellSize_;
};

/// A premium gacha: a frame of its colour, the line-up, the description panel and its priced buttons.
class PremiumCell : public GachaBaseCell {
protected:
    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;
    void onSettingNodeLayout() override;
    virtual engine::Node* createButtonSprite(GachaButtonModel* model);
    /// Adds the items of the buttons, each tagged by its number.
    void addButtons(int count);

    engine::Node* frame_ = nullptr;
    ProfileAnimationNode* lineUp_ = nullptr;
    engine::Node* description_ = nullptr;
    engine::Node* buttonMenu_ = nullptr;
    std::vector<engine::MenuItem*> items_;
};

class PremiumOneButtonCell : public PremiumCell {
public:
    static PremiumOneButtonCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
};

class PremiumTwoButtonCell : public PremiumCell {
public:
    static PremiumTwoButtonCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
};

/// The daily gacha: its picture in a frame and one free button.
class DairyCell : public GachaBaseCell {
public:
    static DairyCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
    void onSettingNodeLayout() override;

    engine::Node* picture_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* buttonMenu_ = nullptr;
};

/// A sword gacha: a placeholder frame and an empty line-up, without buttons.
class ArmCell : public GachaBaseCell {
public:
    static ArmCell* create(const engine::Dictionary& entry, GachaSystemLogic* logic);

    bool init(const engine::Dictionary& entry, GachaSystemLogic* logic) override;

protected:
    void onSettingNodeLayout() override;

    engine::Node* frame_ = nullptr;
    engine::Node* lineUp_ = nullptr;
};

/// Picks the cell of an entry of "lists" by its tab, its kind and its number of buttons.
namespace GachaCellFactory {

/// The key: 0x100 grimoires, 0x200 swords; 0x10 friend, 0x20 premium, 0x30 daily; plus 1 or 2 buttons.
int keyOf(const engine::Dictionary& entry);
/// Null for an entry that makes no cell.
GachaBaseCell* CreateCell(const engine::Dictionary& entry, GachaSystemLogic* logic);

}  // namespace GachaCellFactory
