#pragma once

#include "game/social/cells/FriendContentsLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class TransferDataModel;

/// Where the player types the name of someone to find. A name that breaks the rules of names never reaches the server.
class FriendSearchEnterLayer : public ZQCommonLayer {
public:
    /// Posted when the search is over and the player should be back on the map.
    static constexpr char kCloseNotification[] = "NonFriendSearch";

    static FriendSearchEnterLayer* create(engine::Node* parent);
    FriendSearchEnterLayer();
    ~FriendSearchEnterLayer() override;

    void keyBackClicked() override;
    void initAnimation() override {}
    engine::EditBox* getNameBox() const { return nameBox_; }

private:
    void initialize() override;
    void setLayers();
    void btnDecisionCallback();
    void btnCancelCallback();
    void showInputHN();

    engine::EditBox* nameBox_ = nullptr;
};

/// The players that the server found for a name, each with a button that asks them to be friends. When the last has
/// been asked, both screens close.
class FriendSearchResultLayer : public ZQCommonLayer {
public:
    static constexpr int kScrollViewTag = 102;
    static constexpr int kDialogTag = 100;

    static FriendSearchResultLayer* create(engine::Node* parent, const std::string& text);
    explicit FriendSearchResultLayer(std::string text) : friendKey_(std::move(text)) {}

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    FriendContentsLayer* getContents() const { return contents_; }

private:
    void initialize() override;
    void listUpFriend();
    void successSearchFriend(TransferDataModel* reply);
    void failSearchFriend();
    void invalidAccessToken();
    void setFriendScroll(FriendEntries entries);
    void setCellContents(FriendCellLayer* cell, FriendModel* person);
    void layOut();
    bool isInVisibleBand(const engine::MenuItem* button) const;

    void demandButton_Tapped(engine::MenuItem* sender);
    void successDemandFriend(TransferDataModel* reply);
    void failDemandFriend();
    void showResult(const std::string& text);
    void demandDialogTapped();
    void errorDialogTapped();
    void thumb_Tapped(int index);

    std::string friendKey_;
    engine::Ref<FriendContentsLayer> contents_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Ref<engine::MenuItem> servedButton_;
    bool closesSearch_ = false;
};
