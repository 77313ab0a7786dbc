#pragma once

#include "game/shop/events/EventLayerModel.h"

class DungeonFloorModel;
class TransferDataModel;

/// The content of the event list: a banner for each event dungeon, and when one is tapped its floors, as a list or,
/// for an achievement dungeon, as a tower with the bosses, the clear marks and their effects. A floor asks for the
/// helpers of its battle.
class EventDetailLayer : public engine::Layer {
public:
    /// Null when the reply lists no event.
    static EventDetailLayer* create(const TransferDataModel* reply);
    /// Opens on the floors of that achievement dungeon; null when the reply does not list it.
    static EventDetailLayer* createFromInfo(const TransferDataModel* reply, const Event::DungeonInfo& info);
    /// Made-up dungeons, for trying the screen without a server.
    static EventDetailLayer* create();

    EventDetailLayer();

    /// "3 days left" and the like; empty for -1.
    static std::string getDisplayZanTime(int minutes);

    /// False after a drag, so that a drag that ends on a button does not press it.
    void setTapFlag(bool tapped) { tapFlag_ = tapped; }
    /// Slides the buttons out and takes them away.
    void onClose();

private:
    bool readRecords(const TransferDataModel* reply);
    void showRecords();

    engine::MenuItem* createDungeonButton(EventLayerModel* record);
    void createEventButton();
    void openEvent();
    void slideIn(float wait);
    void replaceMenu();
    void scrollToTop();

    void onEventClick(engine::MenuItem* banner);
    void ShowFloorButton(EventLayerModel* record);
    void displayFloorButton();
    engine::MenuItem* createFloorButton(EventLayerFloorModel* floor, float nameX);
    void displayFloorAchiveButton();
    engine::MenuItem* createFloorAchiveButton(EventLayerFloorModel* floor, bool justCleared);
    void startOpenAnimation();
    void setOpenEffect(engine::Node* button);
    void setDefeatAnimation(engine::Node* button);
    void setCompleteAnimation();

    void onFloorClick(engine::MenuItem* button);
    void successGetHelper(TransferDataModel* reply);
    void failGetHelper();
    void invalidAccessToken();
    void overLimitBookTapped(int button);
    void overLimitArmsTapped(int button);
    void showFailure(const std::string& message);

    engine::RefVector<EventLayerModel> records_;
    engine::Ref<EventLayerModel> chosen_;
    engine::Ref<DungeonFloorModel> floor_;
    engine::RefVector<engine::MenuItem> buttons_;
    engine::Menu* menu_ = nullptr;
    /// The tower's picture above its floors.
    engine::Sprite* headPicture_ = nullptr;
    bool tapFlag_ = true;
};
