#pragma once

#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/screens/IStackable.h"
#include "game/ui/scroll/OVScrollView.h"

class DungeonFloorModel;
class FloorFriendModel;
class TransferDataModel;

/// The row of the network's friends who stand on a floor, each with a button that greets them. A greeting goes out
/// through the network and is then noted by the server; a friend greeted already is greyed out.
class FriendLayer : public CCAndroidLayer {
public:
    static constexpr engine::Color3 kGreetedTint{128, 128, 128};

    static FriendLayer* create(DungeonFloorModel* floor) { return engine::make<FriendLayer>(floor); }
    explicit FriendLayer(DungeonFloorModel* floor);
    ~FriendLayer() override;
    bool init() override;

    /// Taps count only between a touch that the scroll view saw as a tap and the end of a drag.
    void setTapEnabled(bool enabled) { tapEnabled_ = enabled; }
    const std::vector<engine::Menu*>& getFriendMenus() const { return menus_; }

private:
    void setFriendIcon();
    void onFriendIconTapped(engine::MenuItem* sender);
    void successRequest();
    void failPostRequest(const std::string& message);
    void cancelRequest();
    void successAisatsu(TransferDataModel* reply);
    void failRequest();
    void showFailDialog(int resultCode);
    void failDialogTapCallBack();
    engine::Node* dialogHost() const;
    void setMenusEnabled(bool enabled);

    engine::Ref<DungeonFloorModel> floor_;
    std::vector<std::string> friendIds_;
    std::vector<engine::Menu*> menus_;
    engine::Ref<FloorFriendModel> greeting_;
    engine::Ref<engine::Menu> tappedMenu_;
    std::string friendId_;
    bool tapEnabled_ = true;
};

/// The board over the map that holds a floor's `FriendLayer`. The tab menu closes it along with the menu screens.
class MapFriendDialog : public CCAndroidLayer, public OVScrollViewDelegate, public IStackable {
public:
    static MapFriendDialog* create(DungeonFloorModel* floor) { return engine::make<MapFriendDialog>(floor); }
    explicit MapFriendDialog(DungeonFloorModel* floor);
    bool init() override;

    ~MapFriendDialog() override;
    void btnDecisionCallback();
    void onRemoved() override { btnDecisionCallback(); }
    void modalTapped() {}
    FriendLayer* getFriendLayer() const { return friends_; }

    void scrollViewTouched(OVScrollView* view, engine::Node* child) override;
    void scrollViewTouchEnded(OVScrollView* view, engine::Node* child) override;
    void onEnter() override;
    void onExit() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

private:
    void layOut();

    engine::Ref<DungeonFloorModel> floor_;
    engine::Sprite* board_ = nullptr;
    FriendLayer* friends_ = nullptr;
};
