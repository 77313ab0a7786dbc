/*
 * Sends one request for a screen and brings its outcome back to that screen's callback. The path
 * runs from `request` through `send` and `post` to the network, and returns through `successRecv`
 * or `failRecv`. Success and through codes go straight to `recvCallback`; other codes pass through
 * the error dialog first, with `lastCode_` keeping the code until it closes. Strong references
 * cover the wait for the answer, weak ones the time that the dialog is open.
 */
#include "game/data/network/SendRecvManager.h"

#include <climits>

#include "game/data/network/ErrorDialogLayer.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"

using namespace engine;

void SendRecvManager::request(Node* parent, std::string path, Dictionary parameters, ResultCallback callback,
                              std::vector<int> throughCodes) {
    SendRecvManager* manager = create(parent, std::move(path), std::move(parameters), std::move(callback));
    if (!manager) return;
    manager->throughCodes_ = std::move(throughCodes);
    manager->send();
}

SendRecvManager* SendRecvManager::create(Node* parent, std::string path, Dictionary parameters,
                                         ResultCallback callback) {
    return make<SendRecvManager>(parent, std::move(path), std::move(parameters), std::move(callback));
}

bool SendRecvManager::init(Node* parent, std::string path, Dictionary parameters, ResultCallback callback) {
    if (!parent || path.empty() || !callback) return false;
    parent_ = parent;
    path_ = std::move(path);
    parameters_ = std::move(parameters);
    callback_ = std::move(callback);

    // Starts at 0, so a parent without children gets a dialog at 1, and one with children at 0 and
    // 5 gets it at 6. INT_MAX stays as it is, because adding one would overflow.
    int highest = 0;
    for (const Node* child : parent->getChildren()) highest = std::max(highest, child->getZOrder());
    dialogZOrder_ = highest < INT_MAX ? highest + 1 : highest;
    return true;
}

void SendRecvManager::send() {
    LoadingLayer::showLoadingLayer();
    post();
}

void SendRecvManager::post() {
    heldParent_ = parent_.get();
    heldTarget_ = callback_.target();
    NetworkManager::send(path_, parameters_, bind(this, &SendRecvManager::successRecv),
                         bind(this, &SendRecvManager::failRecv));
}

void SendRecvManager::successRecv(TransferDataModel* reply) {
    LoadingLayer::hideLoadingLayer();
    lastCode_ = reply->getHeader();
    if (reply->succeeded()) {
        recvCallback(lastCode_, reply);
    } else {
        showErrorDialog(lastCode_);
    }
}

void SendRecvManager::failRecv() {
    LoadingLayer::hideLoadingLayer();
    lastCode_ = ResultCode::Disconnected;
    showErrorDialog(lastCode_);
}

void SendRecvManager::showErrorDialog(int code) {
    const bool isThrough = std::find(throughCodes_.begin(), throughCodes_.end(), code) != throughCodes_.end();
    // A parent that is gone cannot host a dialog, so its callback gets the code at once.
    if (isThrough || !parent_) return recvCallback(code, nullptr);

    // Must come before the dialog is added, or the dialog's own button could be disabled with the
    // other children.
    setAndRecordToNodeEnable(parent_, false);
    dialog_ = ErrorDialogLayer::createOneButtonDialog(code, bind(this, &SendRecvManager::ClosedFailDialog));
    parent_->addChild(dialog_, dialogZOrder_, kErrorDialogTag);

    // From here on the dialog owns this wrapper. Holding a node in turn would keep a discarded screen alive for ever.
    dialog_->setUserObject(this);
    if (dynamic_cast<Node*>(heldTarget_.get())) heldTarget_.reset();
    heldParent_.reset();
}

void SendRecvManager::ClosedFailDialog() {
    if (!dialog_) return;
    undoAndRecordToNodeEnable();
    // Clearing `dialog_` first makes a second close return at the check above, so the callback
    // runs once.
    std::exchange(dialog_, nullptr)->removeFromParent();
    recvCallback(lastCode_, nullptr);
}

void SendRecvManager::recvCallback(int code, TransferDataModel* reply) {
    // The members are emptied before the call, while the locals keep both objects alive until the
    // callback returns.
    const Ref<Object> parent = std::move(heldParent_), target = std::move(heldTarget_);
    callback_(code, reply);
}
