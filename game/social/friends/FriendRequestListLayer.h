#pragma once

#include "game/social/cells/FriendContentsLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class TransferDataModel;

/// A list of friend requests that waits for the player's answer, one row to a request. The two kinds differ only in
/// their words, paths and buttons: the requests that others sent (`FriendApprovalLayer`) and those that the player
/// sent (`FriendDemandListLayer`). A request leaves the list only when the server has agreed.
class FriendRequestListLayer : public ZQCommonLayer {
public:
    static constexpr int kScrollViewTag = 102;
    static constexpr int kDialogTag = 100;

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    FriendContentsLayer* getContents() const { return contents_; }

protected:
    /// An answer to one request: its confirmation, its path and the words once it is done.
    struct Answer {
        const char* picture;
        const char* question;
        const char* path;
        const char* done;
    };
    struct Traits {
        const char* headline;
        const char* listPath;
        const char* emptyText;
        /// Whether the list tells the player's own count of friends and of requests waiting.
        bool keepsCounts;
        int confirmZ;
        /// One answer or two; the last stands at the row's right.
        std::vector<Answer> answers;
    };

    explicit FriendRequestListLayer(Traits traits) : traits_(std::move(traits)) {}

private:
    void initialize() override;
    void listUpFriend();
    void successListUp(TransferDataModel* reply);
    void failListUp();
    void showFriendCount(int friends);
    void setFriendScroll(TransferDataModel* reply);
    void setCellContents(FriendCellLayer* cell, FriendModel* person);
    void layOut();
    bool isInVisibleBand(const engine::MenuItem* button) const;

    void answerTapped(size_t answer, engine::MenuItem* sender);
    void execute(size_t answer);
    void successAnswer(size_t answer, TransferDataModel* reply);
    void failAnswer();
    void removeEntry();
    void showResult(const std::string& text);
    void demandDialogTapped();
    void errorDialogTapped() { backButton_Tapped(); }
    void thumb_Tapped(int index);

    Traits traits_;
    engine::Ref<FriendContentsLayer> contents_;
    engine::ScrollView* scrollView_ = nullptr;
    int actingIndex_ = -1;
};

/// The requests that other players sent: each can be accepted or refused.
class FriendApprovalLayer : public FriendRequestListLayer {
public:
    static FriendApprovalLayer* create(engine::Node* parent);
    FriendApprovalLayer();
};

/// The requests that the player sent: each can be taken back.
class FriendDemandListLayer : public FriendRequestListLayer {
public:
    static FriendDemandListLayer* create(engine::Node* /*parent*/) { return engine::make<FriendDemandListLayer>(); }
    FriendDemandListLayer();
};
