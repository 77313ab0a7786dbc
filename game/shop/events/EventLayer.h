#pragma once

#include "game/app/platform/BrowserLauncher.h"
#include "game/shop/events/EventLayerModel.h"
#include "game/ui/screens/ZQCommonLayer.h"
#include "game/ui/scroll/OVScrollView.h"

class EventDetailLayer;

/// The event tab at the right edge of the home scene. Its button asks the server for the events of the moment and
/// opens them over the map; the back key or the tab menu closes them again, while the tab itself stays.
class EventLayer : public ZQCommonLayer, public OVScrollViewDelegate {
public:
    static EventLayer* create() { return engine::make<EventLayer>(); }

    /// Asks for the events and shows them.
    void openEvent();
    /// Shows the floors of that achievement dungeon at once.
    void openAchieveEvent(const Event::DungeonInfo& info);
    bool isOpen() const { return isOpen_; }
    /// The side button alone.
    void setMenuEnabled(bool enabled);

    /// A message over the map; its button gives the tab back.
    void showFailureDialog(const std::string& message);

    void keyBackClicked() override;
    /// The tab menu closes the list; the tab stays.
    void onRemoved() override { closeList(); }
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }
    void scrollViewTouched(OVScrollView* view, engine::Node* child) override;
    void scrollViewTouchEnded(OVScrollView* view, engine::Node* child) override;

    /// Has no effect, as in the game that was shipped.
    void closeAction() {}
    void setScrollTop();
    void onClose();

protected:
    /// It lists itself only while its list is open.
    bool isListedInTabMenu() const override { return false; }

private:
    void initialize() override;
    void layOut();
    void successGetEvent(TransferDataModel* reply);
    void failGetEvent();
    void showList(EventDetailLayer* detail);
    void showNoEvent();
    void failDialogTapCallBack();
    void closeList();
    void endAchievementMode();

    bool isOpen_ = false;
    bool isAchievementMode_ = false;
    /// The orientation in which the list was built.
    bool listLandscape_ = false;
    Event::DungeonInfo info_;
    EventDetailLayer* detail_ = nullptr;
    OVScrollView* scrollView_ = nullptr;
    engine::Menu* sideMenu_ = nullptr;
    engine::Node* noEventBoard_ = nullptr;
    engine::Node* backdrop_ = nullptr;
    engine::Ref<TransferDataModel> reply_;
};

/// Opens the event list from a link of a web page.
class EventLayerStrategy : public IBrowserActionStrategy {
public:
    /// Nothing happens away from the home scene.
    void show() override;
};
