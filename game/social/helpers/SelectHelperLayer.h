#pragma once

#include <map>
#include <string>

#include "game/social/cells/FriendContentsLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class AccountConversion;
class BattleModel;
class DungeonFloorModel;
class FriendSNSCellLayer;
class HelperContentsLayer;
class HelperLayerModel;
class LoadingManager;
class NoSelectHelperCellLayer;
class OVScrollView;
class PagingButtonLayer;
class SelectToggle;
class SnsConnectLayer;
class TransferDataModel;

/// Between a floor and its battle: the player picks a helper, or none, reviews the party, and sets out. The sortie's
/// reply becomes the battle, which is loaded while this screen waits and then replaces the scene. The helpers come
/// from the reply to "map/helper": game friends and strangers on the first tab, friends on the social network on the
/// second. A story that belongs to this screen on this floor plays before the player can choose.
class SelectHelperLayer : public ZQCommonLayer {
public:
    enum Tab { kGameFriends = 0, kSocialNetwork = 1 };
    static constexpr int kScrollViewTag = 102;
    static constexpr int kDialogTag = 100;

    static SelectHelperLayer* create(DungeonFloorModel* floor, TransferDataModel* reply, int fieldId,
                                     const std::string& dungeonName);
    SelectHelperLayer(DungeonFloorModel* floor, TransferDataModel* reply, int fieldId, std::string dungeonName);
    ~SelectHelperLayer() override;

    void keyBackClicked() override;
    void onEnter() override;
    void onExit() override;
    void setPortraitLayout() override;
    void setLandscapeLayout() override;

    int getSelectedTab() const;
    HelperContentsLayer* getFriendContents() const { return friendContents_; }
    HelperContentsLayer* getSnsContents() const { return snsContents_; }
    SnsConnectLayer* getConnectLayer() const { return connectLayer_; }
    /// What the next sortie sends; empty while none is under way.
    const engine::Dictionary& getOutbreakParameters() const { return parameters_; }

    /// A helper's row was chosen.
    void greetButton_Tapped(FriendSNSCellLayer* row);
    /// The row without a helper was chosen.
    void unSelectTapped();
    /// The party review's Go: sends the sortie.
    void outbreak();
    /// The same sortie again, after the stamina has been refilled.
    void retryOutBreak();

private:
    struct TabLists {
        FriendContentsLayer::Friends friends;
        FriendContentsLayer::Grimoires grimoires;
    };

    void initialize() override;
    void setFriendList(TransferDataModel* reply);
    void setSnsList(TransferDataModel* reply);
    void addHelpers(const engine::Value& entries, TabLists& lists, const std::string& place);
    void setScrollView();
    HelperContentsLayer* createVelquorFriendLayer();
    HelperContentsLayer* createSnsFriendLayer();
    void setSNSCellContents(FriendCellLayer* cell, FriendModel* person);
    void toggleButton_Tapped();
    void layOut();
    void thumb_Tapped(int index);
    void snsThumb_Tapped(int index);
    void showDetail(const TabLists& lists, int index);
    void openReview(BookComModel* helperLeader);

    void successRequest(TransferDataModel* reply);
    void failRequest();
    void showBoxFull();
    void showTooManySwords();
    void overLimitBookTapped(int button);
    void overLimitArmsTapped(int button);
    void showFailDialog(const std::string& text);
    void showFailDialog(int resultCode);
    void failDialogTapCallBack();

    void buildBattle(TransferDataModel* reply);
    void goToBattleScene();
    void sendOutbreak();
    void didFinishLoadingImage();

    void scriptCheckAndPlay();
    void scriptEndCallback();
    void recvUpdateStoryId(int code, TransferDataModel* reply);

    void successLogin(int kind, const std::string& message);
    void failLogin(int kind, const std::string& message);
    void cancelLogin(int kind, const std::string& message);
    void successConversion();
    void successRefleshMap();
    void successGetHelper(TransferDataModel* reply);
    void failGetHelper();

    engine::Ref<DungeonFloorModel> floor_;
    int fieldId_;
    std::string dungeonName_;
    engine::Ref<TransferDataModel> helperReply_;

    /// Game friends first, then the network's.
    engine::RefVector<HelperLayerModel> helpers_;
    /// By the decimal text of the user id; the network's record wins for a player on both tabs.
    std::map<std::string, engine::Ref<HelperLayerModel>> helpersById_;
    TabLists friendLists_;
    TabLists snsLists_;

    /// Both, as only one of them is in the scroll view at a time.
    engine::Ref<HelperContentsLayer> friendContents_;
    engine::Ref<HelperContentsLayer> snsContents_;
    OVScrollView* scrollView_ = nullptr;
    engine::Menu* toggleMenu_ = nullptr;
    SelectToggle* toggle_ = nullptr;
    PagingButtonLayer* paging_ = nullptr;
    SnsConnectLayer* connectLayer_ = nullptr;

    engine::Ref<FriendModel> chosenFriend_;
    engine::Ref<HelperLayerModel> chosenHelper_;
    bool helperFound_ = false;
    engine::Dictionary parameters_;

    engine::Ref<BattleModel> battleModel_;
    engine::Ref<LoadingManager> loader_;
    engine::Ref<AccountConversion> conversion_;
    std::string storyId_;
    std::string battleStoryId_;
};
