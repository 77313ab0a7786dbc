#pragma once

#include <array>
#include <queue>
#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"

class BadgeSprite;
class MapScene;
class TabMenuItemLayer;

/// The screen that is open over the map, by the tab that it belongs to.
enum class kZQMenuIndex { None = -10000, Grimoire, Gacha, Shop, Friend, Home, Menu };

/// The tabs by their tags, which are also the `tab` of the callbacks.
namespace Tab {
inline constexpr int Map = 0, Grimoire = 1, Gacha = 2, Shop = 3, Friend = 4, Home = 5, Menu = 6;
inline constexpr int Count = 7;
}  // namespace Tab

/// The menu bar of the home scene: three tabs that act at once and four that unfold a sheet of buttons. There is one
/// for the process, which each home scene takes over. It also lists the screens and dialogs that are open, so that it
/// can close them all before it opens another.
class TabMenuLayer : public CCAndroidLayer {
public:
    // Tags of children of the home scene.
    static constexpr int kGachaScreenTag = 98;
    static constexpr int kVillageScreenTag = 99;
    /// The box-full dialog whose callback is `overLimitBookTapped`.
    static constexpr int kOverLimitDialogTag = 1000;

    /// Between these two notifications the Gacha and Home tabs do nothing, and a sheet unfolds without the dimming.
    static constexpr char kSetTappedCancel[] = "setTappedCancel";
    static constexpr char kUnsetTappedCancel[] = "unsetTappedCancel";
    /// Posted when the tab of the open gacha or village screen is tapped again; the screen closes itself.
    static constexpr char kCloseGacha[] = "NOTIFICATION_CLOSE_GACHA_SELECT";
    static constexpr char kCloseVillage[] = "mapButtonTapped";

    static TabMenuLayer* getInstance();
    /// Builds the menu the first time, and only refreshes its badges from then on.
    bool init() override;
    /// The width that the header leaves for the menu.
    static float getVisibleWidth() { return 150; }

    /// Every tab and its badge; the Home tab only once the story has unlocked it.
    virtual void setEnableAllTabMenu(bool enable);
    /// Shows or hides the Menu tab.
    virtual void setVisibleSettingMenu(bool visible);
    /// Gates the Home tab and the sword list and material sale buttons.
    virtual void setStoryMaterialMenuUnlock(bool unlocked);
    /// Lights the tab of that screen.
    void setCurrentMenu(kZQMenuIndex screen);
    kZQMenuIndex getCurrentMenu() const { return currentMenu_; }
    /// Thaws or freezes the map of the home scene.
    virtual void setEnableMapScene(bool enable);

    /// Menu screens and dialogs list themselves while they are on stage.
    void pushToMenu(engine::Node* screen) { openScreens_.push_back(screen); }
    void popFromMenu(engine::Node* screen);
    /// Closes all that is listed, the last first, and thaws the map.
    void removeAllMenus();

    void closeAllTab();
    /// Folds every sheet tab but this one.
    virtual void closeTabMenu(int tab);
    /// Removes the buttons of the open sheets.
    virtual void removeTabMenu();

    /// The tap lock: one sheet tab holds it while its sheet moves, and no other answers a tap meanwhile.
    bool getIsTapped() const { return tappedItem_ != nullptr; }
    TabMenuItemLayer* getTappedTabMenuItem() const { return tappedItem_; }
    void setTappedTabMenuItem(TabMenuItemLayer* item) { tappedItem_ = item; }

    // ---- The tabs

    virtual void mapItem_Tapped() { showMapMenu(); }
    virtual void gachaMenu_Tapped();
    virtual void villageMenu_Tapped();
    /// A sheet begins to unfold or to fold, and has come to rest.
    virtual void tabMenu_Tapped(bool unfold, int tab);
    virtual void tabMenu_AnimationFinished(bool unfold, int tab);

    // ---- The buttons of the sheets. Other screens may call them while the sheet is folded.

    virtual void partyMenu_Tapped();
    virtual void powerMenu_Tapped();
    virtual void evolutionMenu_Tapped();
    virtual void manaMenu_Tapped();
    virtual void bookself_Tapped();
    virtual void book_Tapped();
    virtual void SwordList_Tapped();
    virtual void MaterialSell_Tapped();

    virtual void presentMenu_Tapped();
    virtual void buyMenu_Tapped();
    virtual void staminaMenu_Tapped();
    virtual void expandMenu_Tapped();
    virtual void friendExpandMenu_Tapped();

    virtual void friendListMenu_Tapped();
    virtual void pendingMenu_Tapped();
    virtual void approvalMenu_Tapped();
    virtual void friendSearchMenu_Tapped();
    virtual void invitationMenu_Tapped();
    virtual void invitationCodeMenu_Tapped();

    virtual void noticeMenu_Tapped();
    virtual void helpMenu_Tapped();
    virtual void optionMenu_Tapped();
    virtual void snsMenu_Tapped();
    virtual void renameMenu_Tapped();
    virtual void specialMenu_Tapped();
    virtual void achievementsMenu_Tapped();
    virtual void walkthroughMenu_Tapped();
    virtual void returnTitleMenu_Tapped();

    /// The callback of the gacha screens' box-full dialog: expand the box, power up or sell.
    virtual void overLimitBookTapped(engine::Node* sender);

    /// From the home scene: folds the sheets or, with none open, returns to the title.
    void keyBackClicked() override;
    void setVisible(bool visible) override;
    void initPosition() override;
    /// A scene that ends under an open sheet leaves the menu folded for the next.
    void cleanup() override;

protected:
    struct SheetButton {
        /// A frame of the sheet "TabMenuIemTexture".
        std::string picture;
        engine::Callback<> tapped;
        bool enabled = true;
        /// Shown from 1 up.
        int badge = 0;
        float scale = 1.2f;
        int tag = kNoTag;
    };

    TabMenuLayer();

    virtual void showMapMenu();
    virtual void showGrimoireMenu();
    virtual void showShopMenu();
    virtual void showFriendMenu();
    virtual void showOtherMenu();
    /// How a sheet's buttons show being pressed and being disabled.
    enum class SheetLooks {
        /// Grown a little while pressed, faded while disabled.
        Pressed,
        /// One picture in every state.
        Plain,
    };
    /// Replaces the open sheet's buttons with these, three to a row, and answers their items in order.
    std::vector<engine::MenuItem*> showSheet(int tab, const std::vector<SheetButton>& buttons,
                                             SheetLooks looks = SheetLooks::Pressed);

    /// Closes every open screen and folds the tab.
    void leaveSheet(TabMenuItemLayer* tab);
    /// Adds a screen to the home scene, over the frozen map, and lights its tab.
    void openScreen(engine::Node* screen, kZQMenuIndex index, int tag = kNoTag);
    /// Null while the menu is in no home scene.
    MapScene* getMapScene() const;

    /// Raises a tab, and its badge, over the others.
    virtual void changeZOrder(engine::Node* item);
    virtual void refreshDrawCount();
    virtual void refreshPresentCount();
    virtual void refreshAccUnread();

    virtual void successGetFriendList(TransferDataModel* reply);
    virtual void failGetFriendList();
    virtual void invalidAccessToken();
    virtual void returnTitleFriendList() { returnTitle(); }

    // Null until the menu is built. A button tab is the one item of a menu, which is the child that has its place.
    engine::MenuItemSprite* mapItem = nullptr;
    engine::MenuItemSprite* gachaItem = nullptr;
    engine::MenuItemSprite* homeItem = nullptr;
    TabMenuItemLayer* grimoireTab = nullptr;
    TabMenuItemLayer* shopTab = nullptr;
    TabMenuItemLayer* friendTab = nullptr;
    TabMenuItemLayer* otherTab = nullptr;

    /// The tab of a sheet, before the menu places it and sets its target.
    virtual TabMenuItemLayer* createSheetTab(int tab, const std::string& normal, const std::string& disabled);

private:
    void build();
    engine::MenuItemSprite* addButtonTab(int tab, engine::Callback<> tapped);
    TabMenuItemLayer* addSheetTab(int tab);
    bool isBuilt() const { return mapItem != nullptr; }
    void lightTab(int tab, bool lit);
    void relightTabs();
    bool readyForTabScreen(int screenTag, const char* closeNotice);
    void openWebPage(TabMenuItemLayer* tab, const std::string& url);
    bool endFriendRequest();
    modal::Options messagePlace() const;

    /// By `Tab`: the child that stands for it, its button, and its badge if it has one.
    std::array<engine::Node*, Tab::Count> tabs_{};
    std::array<engine::MenuItemSprite*, Tab::Count> buttons_{};
    std::array<BadgeSprite*, Tab::Count> badges_{};
    engine::Node* dimLayer_ = nullptr;
    TabMenuItemLayer* tappedItem_ = nullptr;
    std::queue<int> openSheets_;
    engine::RefVector<engine::Node> openScreens_;
    kZQMenuIndex currentMenu_ = kZQMenuIndex::None;
    int openSheetCount_ = 0;
    bool enabled_ = true;
    bool storyUnlocked_ = false;
    bool tappedCancel_ = false;
    bool returnsToTitle_ = false;
};
