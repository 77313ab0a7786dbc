#pragma once

#include <string>

#include "game/ui/dialogs/DialogLayer.h"

class AccountConversion;

/// Offers to post a rare find on the player's social network. A player who has not linked one is offered the sign-in
/// first; once the account is converted the same dialog turns into the offer to post.
class BoastDialog : public DialogLayer {
public:
    static constexpr engine::Size kSize{600, 500};
    static constexpr int kFailureTag = 150;
    /// The post name that makes the dialog one that only connects.
    static constexpr char kConnectOnly[] = "snsconnectdialog";

    /// `closed` runs when the dialog goes, after a post or not.
    static BoastDialog* create(engine::Callback<> closed, const std::string& labelText, const std::string& postName,
                               const std::string& postDescription, const std::string& pictureOrLink);
    BoastDialog(engine::Callback<> closed, std::string labelText, std::string postName, std::string postDescription,
                std::string pictureOrLink);
    ~BoastDialog() override;
    bool initDialog();

    /// Where the follow-up dialogs go: under the home scene above this node. The dialog's parent at first.
    void setViewParent(engine::Node* node) { viewParent_ = node; }

    void onBackKeyClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    /// Builds the board, the words and the buttons anew, and shows them.
    virtual void refresh();
    virtual void setLabel(const std::string& text);
    virtual void setBoastDialog();
    virtual void successAndClose();
    virtual void snsLoginDialogClose();
    virtual void layOut();
    /// The board's middle, from which the parts stand.
    engine::Point middle() const { return engine::winCenter(); }

    void build();
    void setCloseButton();
    void setLoginButton();
    void showFailDialog(const std::string& text);
    void removeFailDialog();
    engine::Node* dialogHost() const;

    void doFBLogin();
    void doGPLogin();
    void successLogin(int kind);
    void successConversion();

    void doFBBoast();
    void doGPBoast();
    void successBoast();
    void failBoast(const std::string& message);
    void cancelBoast();

    engine::Callback<> closed_;
    std::string labelText_;
    std::string postName_;
    std::string postDescription_;
    std::string pictureOrLink_;
    engine::Size size_ = kSize;
    float buttonDrop_ = 250;
    /// The top of the words, above the board's middle.
    float labelTop_;
    engine::Weak<engine::Node> viewParent_;
    engine::Node* label_ = nullptr;
    engine::Menu* loginMenu_ = nullptr;
    engine::Ref<AccountConversion> conversion_;
};

/// The same dialog for linking an account, from the menu or when crystals run short. A player who is linked is offered
/// to log out, which leads back to the title.
class SnsConnectDialog : public BoastDialog {
public:
    static SnsConnectDialog* create(engine::Callback<> closed, const std::string& labelText);
    SnsConnectDialog(engine::Callback<> closed, std::string labelText);

    /// After the account has been linked.
    void setConnectedTarget(engine::Callback<> connected) { connected_ = std::move(connected); }
    /// When the dialog is closed without linking.
    void setClosedTarget(engine::Callback<> closedUnlinked) { closedUnlinked_ = std::move(closedUnlinked); }

protected:
    void refresh() override;
    void setLabel(const std::string& text) override;
    void setBoastDialog() override;
    void snsLoginDialogClose() override;

private:
    void doLogOut();

    engine::Callback<> connected_;
    engine::Callback<> closedUnlinked_;
};
