#pragma once

#include "game/home/map/MapLayerModel.h"
#include "game/ui/screens/CCAndroidLayer.h"

class CCBigImage;
class FloorButton;
class MapScene;

/// The world map inside the home scene's scroll view: the tiled picture, a button for each floor that the player may
/// see, the friends on the floors and the player's icon. A tap on a floor starts the way into its battle.
class MapLayer : public CCAndroidLayer {
public:
    // The tags of its children.
    static constexpr int kClosedFortTag = 15000;
    static constexpr int kFloorTag = 20000;
    static constexpr int kFriendTag = 90000;

    static MapLayer* create(MapLayerModel* model) { return engine::make<MapLayer>(model); }
    using CCAndroidLayer::init;
    bool init(MapLayerModel* model);
    /// Builds the map anew. The floors and the icons follow when the server has sent the friends and the bonuses.
    void reflesh(MapLayerModel* model);

    void focusOnMyIcon(bool animated);
    void stopFocusOnMyIcon();

    /// Turns the fort or the chest of a dungeon's last floor into a plain floor, unless it is cleared already.
    void openTreasureBox(int scenarioId, int branch);
    /// Reveals that side floor; for branch 0, the main floor of the scenario after it, to which the player's icon
    /// jumps.
    void jumpToNextScenario(int scenarioId, int branch);

    /// Switches the floor buttons and the friends' icons, those still to be placed included.
    void setEnableIcons(bool enable, bool withVisibility);
    /// Whether a tap on a floor or a friend counts. A drag that ends on one takes the permission away.
    void setIsFloorTapped(bool permitted) { isFloorTapped_ = permitted; }
    void setIsFriendOpend(bool open) { isFriendOpend_ = open; }
    /// From a tap on a floor until the helpers have come, or the refusal has been closed.
    bool isOpenHelper() const;

    /// For good: the coarse picture shows from then on.
    void stopMapTileLoading();
    /// The map has no ambient animation to switch.
    void setEnableAnimation(bool) {}

    void update(float seconds) override;

private:
    void setMap();
    void getExpansion();
    void successGetExpansion(TransferDataModel* reply);
    void failGetExpansion();
    void placeFloorsAndIcons();
    void setDungeon();
    void setFloor(const DungeonModel& dungeon);
    FloorButton* addFloorButton(DungeonFloorModel* floor, int zOrder);
    engine::Node* findFloorMark(const DungeonFloorModel& floor) const;
    void setFriendIcons(DungeonFloorModel* floor);
    void setMyIcon();
    engine::Point iconOffset() const;
    void jumpToNextAnimation(int scenarioId);

    void onFloorTouchUp(engine::Node* item);
    void onFriendIconTapped(engine::Node* item);
    void successGetHelper(TransferDataModel* reply);
    void failGetHelper();
    void invalidAccessToken();
    engine::Ref<DungeonFloorModel> endHelperRequest();
    void showBoxFull();
    void showTooManySwords();

    MapScene* getMapScene() const;
    modal::Options onHomeScene(int zOrder, engine::Size size = DialogLayer::kStandardSize) const;

    MapLayerModel* model_ = nullptr;
    CCBigImage* picture_ = nullptr;
    engine::Node* myIcon_ = nullptr;
    /// While its helper request is under way.
    engine::Ref<DungeonFloorModel> tappedFloor_;
    engine::Weak<engine::Node> helperRefusal_;
    /// Of the floor picture made last; the icons keep their distance by it.
    engine::Size floorSize_;
    bool isFloorTapped_ = true;
    bool isFriendOpend_ = false;
    bool iconsEnabled_ = true;
    bool iconsVisible_ = true;
};
