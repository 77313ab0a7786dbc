#pragma once

#include <string>

#include "game/ui/screens/CCAndroidLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class AccountConversion;
class CCAsyncSprite;
class CCMenuEx;
class LabelFactory;
class SelectToggle;
class SnsConnectLayer;
class TransferDataModel;

/// One friend on the network who does not play yet, with the button that invites them. Once sent, the button stays
/// greyed out.
class InvitationCellLayer : public CCAndroidLayer {
public:
    static constexpr engine::Size kSize{560, 150};

    /// `parent` is the screen that shows the cell's dialogs.
    static InvitationCellLayer* create(engine::Node* parent) { return engine::make<InvitationCellLayer>(parent); }
    explicit InvitationCellLayer(engine::Node* parent) : parentNode_(parent) {}
    bool init() override;

    void setSnsFriendName(const std::string& name);
    void setSnsPicSquare(const std::string& url);
    void setSnsUid(std::string uid) { uid_ = std::move(uid); }
    const std::string& getSnsUid() const { return uid_; }
    /// 1 shows the cell as invited, and deaf.
    void setSnsSent(int flag);
    int getSnsSent() const;
    /// Touches that begin outside it do not invite: the list's visible part, in world coordinates.
    void setTouchHitRect(engine::Rect rect) { hitRect_ = rect; }

private:
    void toggleButton_Tapped();
    void successSendRequest() { didInvitated(); }
    void failSendRequest(const std::string& message);
    void cancelSendRequest();
    void didInvitated();
    void successServerAction(TransferDataModel* reply);
    void failServerAction();
    void reopen();

    engine::Weak<engine::Node> parentNode_;
    std::string uid_;
    engine::Rect hitRect_;
    LabelFactory* name_ = nullptr;
    CCAsyncSprite* picture_ = nullptr;
    CCMenuEx* menu_ = nullptr;
    SelectToggle* toggle_ = nullptr;
};

/// The page of invitable friends, the first at the top under a banner. It marks an entry as sent when its invitation
/// has gone, so that the page shows it so when it is built again.
class InvitationContentsLayer : public engine::Layer {
public:
    static constexpr char kSentNotification[] = "InvitationListReflesh";
    static constexpr float kCellHeight = 150;

    static InvitationContentsLayer* create(engine::Node* parent) {
        return engine::make<InvitationContentsLayer>(parent);
    }
    explicit InvitationContentsLayer(engine::Node* parent);
    ~InvitationContentsLayer() override;

    void setSnsFriendArray(engine::Array entries);
    const engine::Array& getSnsFriendArray() const { return entries_; }
    void setTouchHitRect(engine::Rect rect);
    void setRequestSentOff(const std::string& uid);
    float getHeight() const { return height_; }
    float getCellHeight() const { return kCellHeight; }

private:
    void refreshSetContentsCells();

    engine::Weak<engine::Node> parent_;
    engine::Array entries_;
    engine::Rect hitRect_;
    float height_ = 0;
};

/// Friends on the network to invite, a page at a time. A player who has not linked a network signs in here first.
class InvitationListLayer : public ZQCommonLayer {
public:
    static constexpr int kScrollViewTag = 102;
    static constexpr int kPanelTag = 9999;

    static InvitationListLayer* create();

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    int getCurrentPage() const { return currentPage_; }
    int getLastPage() const { return lastPage_; }
    InvitationContentsLayer* getContents() const { return contents_; }

private:
    void initialize() override;
    void readRequestList();
    void successReadRequestList(TransferDataModel* reply);
    void failReadRequestList();
    void invalidAccessToken();
    void showClosingMessage(const std::string& text);
    void btnPrevCallback();
    void btnNextCallback();
    void refreshPageMenu();
    void createSnsFriendLayer(const engine::Array& entries);
    void setSNSFriendScroll();
    void layOut();

    void successLogin(int kind, const std::string& message);
    void failLogin(int kind, const std::string& message);
    void cancelLogin(int kind, const std::string& message);
    void successConversion();
    void removeConnectPanel();

    int currentPage_ = 1;
    int lastPage_ = 1;
    engine::Node* pageMenu_ = nullptr;
    engine::MenuItem* previous_ = nullptr;
    engine::MenuItem* next_ = nullptr;
    LabelFactory* pageLabel_ = nullptr;
    SnsConnectLayer* connectPanel_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Ref<InvitationContentsLayer> contents_;
    engine::Ref<AccountConversion> conversion_;
};
