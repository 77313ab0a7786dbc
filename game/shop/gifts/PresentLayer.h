#pragma once

#include "game/shop/gifts/PresentContentsLayer.h"
#include "game/ui/screens/ZQCommonLayer.h"

class DaoHolderGrimoires;

/// The gift box: what the server holds for the player, to be received one gift at a time or all at once. What a
/// gift brings is added to the local copy only after the server has given it.
class PresentLayer : public ZQCommonLayer {
public:
    /// Asks for the gifts at once.
    static PresentLayer* create(engine::Node* parent);
    explicit PresentLayer(engine::Node* parent) : parent_(parent) {}

    void keyBackClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

    /// Writes the grimoires of a receipt to the owned-grimoire table, each in a transaction of its own. The first
    /// that cannot be written stops the list; it is not kept.
    static bool insertGrimoireListToLocalDB(DaoHolderGrimoires& table, const engine::Value& grimoires);
    /// One grimoire of a receipt, in a transaction of its own.
    static bool insertGrimoireToLocalDB(DaoHolderGrimoires& table, const engine::Value& grimoire);

private:
    void initialize() override;
    void layOut();

    void listUpPresent();
    void successGetPresentList(TransferDataModel* reply);
    void failGetPresentList();
    void setPresentScroll(const engine::Array& gifts);
    void setCellContents(PresentCellLayer* cell, PresentModel* gift);

    void receiveButton_Tapped(engine::MenuItem* button);
    void receiveLumpButton_Tapped();
    void executeReceive(const std::string& id);
    void executeReceiveLump();
    void successReceive(TransferDataModel* reply);
    void successReceiveLump(TransferDataModel* reply);
    /// Shows what a refused receipt calls for; false when the receipt was granted.
    bool showRefusal(const TransferDataModel* reply);
    void failReceive();
    /// Adds what the receipt holds for one gift: only what its type brings, whatever else the receipt carries. With
    /// no gift, for receiving all, adds the whole receipt. False, and reported, when a grimoire could not be stored.
    bool applyReceipt(const TransferDataModel* reply, const PresentModel* gift);
    void unlockAchievements(const engine::Value& achievements) const;
    std::string createReceivedMessage(const PresentModel* gift) const;
    /// Shows `message`, or the error of a receipt that the device could not keep.
    void afterRemoving(const std::string& message, bool stored);
    void receiveDialogTapped();
    /// Enables the row again and clears the busy flag.
    void endReceive();
    void showBoxFull();
    void overLimitBookTapped(int button);
    void showNoPresent();

    engine::Ref<engine::Node> parent_;
    PresentContentsLayer* contents_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Menu* receiveAllMenu_ = nullptr;
    engine::Ref<DaoHolderGrimoires> grimoires_;
    bool isBusy_ = false;
    /// Of the gift being received; -1 for all.
    int receiving_ = -1;
};
