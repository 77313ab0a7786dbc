#pragma once

#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/scroll/OVScrollView.h"

class BattleResultModel;
class DungeonFloorModel;
class EventLayer;
class HeaderLayer;
class MapFriendDialog;
class MapLayer;
class TabMenuLayer;
class TotalLoginDialogLayer;
class ZQCommonLayer;

/// The home scene: the world map in a view that scrolls and zooms, with the header, the event layer and the tab menu.
/// Every menu screen opens as its child. It begins with the result of a won battle, or else with the notices of a new
/// visit.
class MapScene : public CCAndroidLayer, public OVScrollViewDelegate {
public:
    // The depths of its children.
    static constexpr int kBackgroundZ = 0;
    static constexpr int kMapZ = 1;
    static constexpr int kEventLayerZ = 3;
    static constexpr int kResultZ = 4;
    static constexpr int kHelperChoiceZ = 10;
    static constexpr int kDailyGachaZ = 100;
    static constexpr int kScreenZ = 5000;
    static constexpr int kMenuDialogZ = 9999;
    static constexpr int kHeaderZ = 10000;
    static constexpr int kFriendBoardZ = 20000;
    static constexpr int kMessageZ = 99999;
    static constexpr int kTabMenuZ = 100000;
    static constexpr int kLoginBonusZ = 100001;

    /// The result is null except after a won battle.
    static engine::Scene* scene(BattleResultModel* result);
    static MapScene* create(BattleResultModel* result) { return engine::make<MapScene>(result); }
    /// The node itself or its nearest ancestor that is a home scene; null when there is none.
    static MapScene* SearchMapScene(engine::Node* node);

    /// Empties the battle save.
    MapScene();
    ~MapScene() override;
    using CCAndroidLayer::init;
    virtual bool init(BattleResultModel* result);

    MapLayer* getMapLayer() const { return mapLayer; }
    EventLayer* getEventLayer() const { return eventLayer; }
    bool isEventLayerOpen() const;

    /// Adds a screen and, when it is a menu screen, has it freeze the map. Null is ignored.
    void openScreen(engine::Node* screen, int zOrder = kScreenZ);
    /// Opens the screen of the button tapped in `modal::showBookshelfFull`; `opener` is what the expansion opens over.
    void openBookshelfRemedy(int button, engine::Node* opener);

    // ---- Freezing and thawing

    /// Scrolling and zooming.
    void setScrollViewEnable(bool enable);
    /// The buttons of the header and the event layer, and whether the Menu tab shows.
    void setEnableSideLayer(bool enable);
    /// The floor buttons and the friends' icons.
    void setEnableMapIcon(bool enable, bool withVisibility);
    void setEnableAnimation(bool enable);
    /// Scrolling, side layers and map icons together.
    void setEnableMap(bool enable, bool withVisibility = true);
    /// The same, leaving the Menu tab as it is.
    void setEnableAllMapObject(bool enable);

    void focusOnMyIcon(bool animated);
    void stopFocusOnMyIcon();

    /// The board of the friends who stand on a floor. The board calls `closeFriendDialog` when it goes.
    void showFriendDialog(DungeonFloorModel* floor);
    void closeFriendDialog();

    /// Reads the player and the map from the server again. A failure shows its message on the target, or on the scene
    /// when that is null, and `failure` runs once the player has answered it: the one dialog of a lost refresh. The
    /// target is kept alive until one of the two callbacks has run.
    void refleshMapLayer(engine::Node* target, engine::Callback<> success, engine::Callback<> failure = {});
    /// Unlocks the menu's village, sword and material items when the player has an open material spot.
    virtual void CheckMaterialsGroupOpen();

    // ---- After a battle

    /// Marks the floor that was won, reveals what follows it and gives the map back to the player.
    virtual void battleResultProc();
    /// Has the scene open that achievement event once it runs.
    void SetAchieveData(int dungeonId, int type);

    // ---- The notices of a new visit: presents, login bonus, daily gacha, information page

    virtual void showNews();
    void showDailyGachaDialog();
    void closeDailyGachaDialog();

    void onEnter() override;
    void keyBackClicked() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void scrollViewTouched(OVScrollView* view, engine::Node* child) override;
    void scrollViewTouchEnded(OVScrollView* view, engine::Node* child) override;

    /// The Menu tab hides for as long as anything is open over the map.
    using CCAndroidLayer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;

protected:
    engine::Node* background = nullptr;
    OVScrollView* scrollView = nullptr;
    MapLayer* mapLayer = nullptr;
    HeaderLayer* header = nullptr;
    EventLayer* eventLayer = nullptr;
    /// A subclass may put another menu in its place.
    TabMenuLayer* tabMenu = nullptr;
    /// Whether the end of this scene also ends the background download.
    bool stopsDownloader = true;

private:
    void buildMapView();
    void attachTabMenu();
    void fitMapView(float minimumZoom);
    bool hasOpenChild() const;
    bool offerBackKeyToScreens();

    void applyUserInformation(TransferDataModel* reply);

    void showBattleResult(BattleResultModel* result);
    void advancePastFloor(int scenarioId, int branch);
    /// An achievement is a dictionary of "type", "dungeon_id" and "first", which tells of a first treasure.
    void achieveBattleResultProc(const engine::Dictionary& achievement);
    void OpenAchieveEventDungeon(const engine::Dictionary& achievement);
    void setEventLayerAside(bool aside);

    void presentCheck();
    void dispLoginBounas();
    void showInfomation();
    void closeInfomation() { setEnableHome(true); }
    /// The tabs and the map objects.
    void setEnableHome(bool enable);

    engine::Weak<engine::Layer> resultLayer_;
    engine::Weak<TotalLoginDialogLayer> loginBonusDialog_;
    engine::Weak<MapFriendDialog> friendBoard_;
};

/// An empty scene that replaces itself with a new home scene, so that the home scene before it is gone by then.
class MapSceneCushionScene : public engine::Layer {
public:
    static engine::Scene* scene(bool processBattleResult);
    explicit MapSceneCushionScene(bool processBattleResult) : processBattleResult_(processBattleResult) {}

    void onEnter() override;

private:
    bool processBattleResult_;
};
