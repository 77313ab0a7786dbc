#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/network/TransferDataModel.h"
#include "game/ui/screens/ChildrenEnabledController.h"

/// A screen's request: sent behind the loading overlay, with the error dialog of any result code that the screen does
/// not handle itself. The callback gets (0, reply) on success; otherwise it gets (code, null), at once for a through
/// code and else when the dialog is closed. A maintenance reply leaves the screen and calls nothing.
///
///     SendRecvManager::request(this, "grimoire/sell/", {{"SEQ", serials}}, bind(this, &Sale::onSold));
class SendRecvManager : public engine::Object, public ChildrenEnabledController {
public:
    using ResultCallback = engine::Callback<void(int code, TransferDataModel* reply)>;

    static constexpr int kErrorDialogTag = 6000;

    /// Creates and sends in one step.
    static void request(engine::Node* parent, std::string path, engine::Dictionary parameters, ResultCallback callback,
                        std::vector<int> throughCodes = {});

    /// `parent` hosts the error dialog, above the children that it has now. Null when an argument is missing.
    static SendRecvManager* create(engine::Node* parent, std::string path, engine::Dictionary parameters,
                                   ResultCallback callback);
    using engine::Object::init;
    bool init(engine::Node* parent, std::string path, engine::Dictionary parameters, ResultCallback callback);

    void addThroughCode(int code) { throughCodes_.push_back(code); }
    void removeThroughCode(int code) { std::erase(throughCodes_, code); }
    virtual void send();

protected:
    /// Sends without showing the overlay.
    void post();
    virtual void successRecv(TransferDataModel* reply);
    virtual void failRecv();

private:
    void showErrorDialog(int code);
    void ClosedFailDialog();
    void recvCallback(int code, TransferDataModel* reply);

    std::vector<int> throughCodes_;
    int lastCode_ = ResultCode::Success;
    std::string path_;
    engine::Dictionary parameters_;
    engine::Weak<engine::Node> parent_;
    ResultCallback callback_;
    engine::Weak<engine::Node> dialog_;
    int dialogZOrder_ = 0;
    /// Keep the parent and the callback's target alive while the answer is outstanding.
    engine::Ref<engine::Object> heldParent_, heldTarget_;
};
