#pragma once

#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/shell/TabMenuLayer.h"

/// The tab of the tutorial's Grimoire, Shop and Friend sheets: a tab of its own class, which behaves as the home menu's
/// does. Every sheet unfolds in the middle of the window, so the two makers differ only in the side that they name.
class TutorialTabMenuItemLayer : public TabMenuItemLayer {
public:
    static TutorialTabMenuItemLayer* createLeftUnfold(const std::string& normal, const std::string& disabled) {
        return engine::make<TutorialTabMenuItemLayer>(normal, disabled);
    }
    static TutorialTabMenuItemLayer* createRightUnfold(const std::string& normal, const std::string& disabled) {
        return engine::make<TutorialTabMenuItemLayer>(normal, disabled);
    }
    bool init(const std::string& normal, const std::string& disabled) {
        return TabMenuItemLayer::init(normal, disabled);
    }
};

/// The tab menu of the tutorial map: the home menu's seven tabs, all disabled until the map enables the one that its
/// lesson needs. Each opening and folding of a sheet is reported to the map, which moves the finger on, and the
/// grimoire sheet opens the lessons' versions of the collection screens.
class TutorialTabMenuLayer : public TabMenuLayer {
public:
    static TutorialTabMenuLayer* getInstance();

    engine::MenuItemSprite* getMyhomeTabMenu() const { return mapItem; }
    TabMenuItemLayer* getGrimoireTabMenu() const { return grimoireTab; }
    engine::MenuItemSprite* getGachaTabMenu() const { return gachaItem; }
    TabMenuItemLayer* getShopTabMenu() const { return shopTab; }
    TabMenuItemLayer* getFriendTabMenu() const { return friendTab; }
    engine::MenuItemSprite* getVillageTabMenu() const { return homeItem; }
    TabMenuItemLayer* getOtherTabMenu() const { return otherTab; }
    /// Null while the grimoire sheet is folded.
    engine::MenuItem* getPartyMenuItem() const { return partyItem_; }
    engine::MenuItem* getPowerupMenuItem() const { return powerupItem_; }
    engine::MenuItem* getEvolutionMenuItem() const { return evolutionItem_; }
    engine::MenuItem* getSwordListMenuItem() const { return swordListItem_; }
    engine::MenuItem* getFarmMenuItem() const { return homeItem; }

    void mapItem_Tapped() override;
    void villageMenu_Tapped() override { mapItem_Tapped(); }
    void tabMenu_Tapped(bool unfold, int tab) override;
    void tabMenu_AnimationFinished(bool unfold, int tab) override;
    void partyMenu_Tapped() override;
    void powerMenu_Tapped() override;
    void evolutionMenu_Tapped() override;
    void SwordListMenu_Tapped();
    void removeTabMenu() override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

protected:
    TutorialTabMenuLayer() = default;
    void showGrimoireMenu() override;
    TabMenuItemLayer* createSheetTab(int tab, const std::string& normal, const std::string& disabled) override;

private:
    friend engine::Object;
    /// Every item of the open grimoire sheet is disabled, then every tab.
    void lockSheet();
    /// Folds the grimoire sheet and adds the lesson's screen over the frozen map.
    void openLesson(engine::Node* screen);

    engine::MenuItem* partyItem_ = nullptr;
    engine::MenuItem* powerupItem_ = nullptr;
    engine::MenuItem* evolutionItem_ = nullptr;
    engine::MenuItem* swordListItem_ = nullptr;
    std::vector<engine::MenuItem*> sheetItems_;
};
