#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "game/social/cells/FriendSNSContentsLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class AccountConversion;
class OVScrollView;
class SelectToggle;
class SnsConnectLayer;
class TransferDataModel;

/// The player's friends, on two tabs: those in the game, whom the player may remove, and those on the social network,
/// whom the player may greet there, a page at a time. A player who has not linked a network signs in on the second
/// tab. Both tabs open a friend's leader grimoire.
class FriendListLayer : public ZQCommonLayer {
public:
    enum Tab { kGameFriends = 0, kSocialNetwork = 1 };
    static constexpr int kScrollViewTag = 102;
    static constexpr int kDialogTag = 100;
    static constexpr int kSnsPanelTag = 4000;

    /// `parent` is the tab menu that opened the screen.
    static FriendListLayer* create(engine::Node* parent);

    /// Each rebuilds its tab from a reply's list.
    void createVelquorFriendLayer(FriendEntries entries);
    void createSnsFriendLayer(FriendEntries entries);

    void keyBackClicked() override;
    void setEnableMapScene(bool enable) override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    int getSelectedTab() const;
    FriendContentsLayer* getFriendContents() const { return friendContents_; }
    FriendSNSContentsLayer* getSnsContents() const { return snsContents_; }
    /// Only `setLimitTapMenu` of the older menus is left, and it does nothing.
    void setLimitTapMenu() {}

    // Nothing calls these two.
    /// A local time written "YYYY-MM-DD hh:mm:ss", with any one character between the fields; none for other text.
    static std::optional<std::tm> toTm(const std::string& text);
    /// The seconds from that local time to now.
    static std::optional<long> GeTelapsedTime(const std::string& text);

private:
    void initialize() override;
    void setToggleButton();
    void setSNSFriendScroll();
    void toggleButton_Tapped();
    void checkAndShowNoFriendMessage();
    void refreshCount();
    void layOut();
    void showList(engine::Node* list, float height);

    void setFriendCellContents(FriendCellLayer* cell, FriendModel* person);
    void setSNSFriendCellContents(FriendCellLayer* cell, FriendModel* person);
    void thumb_Tapped(int index);
    void snsThumb_Tapped(int index);
    void showDetail(const FriendContentsLayer* list, int index);

    void deleteButton_Tapped(engine::MenuItem* sender);
    void executeDelete();
    void successDeleteDemand(int code, TransferDataModel* reply);
    void deleteOnlyDialog();

    void greetButton_Tapped(engine::MenuItem* sender);
    void successRequest();
    void failRequest(const std::string& message);
    void cancelRequest() {}
    void successGreet(int code, TransferDataModel* reply);
    void showDisconnected();

    void successLogin(int kind, const std::string& message);
    void failLogin(int kind, const std::string& message);
    void cancelLogin(int, const std::string&) {}
    void successConversion();
    void successRefleshMap();
    void successGetFriendList(int code, TransferDataModel* reply);

    engine::Ref<FriendContentsLayer> friendContents_;
    engine::Ref<FriendSNSContentsLayer> snsContents_;
    OVScrollView* scrollView_ = nullptr;
    engine::Menu* toggleMenu_ = nullptr;
    SelectToggle* toggle_ = nullptr;
    PagingButtonLayer* paging_ = nullptr;
    SnsConnectLayer* noFriendPanel_ = nullptr;
    SnsConnectLayer* snsPanel_ = nullptr;
    int actingIndex_ = -1;
    engine::Ref<AccountConversion> conversion_;
};
