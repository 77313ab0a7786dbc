/*
 * Shows the player's open material spots, shares a stock with them that gathers the harvest, and
 * sends it when the layer leaves the screen or the application goes into the background. On
 * success the crops and the spots' times are written behind the rendering thread; on failure a
 * closed village gives the spots their charge back. The lines of the harvest arrive as
 * notifications, wait in a queue and come in one by one, each when those before it have begun to
 * climb. awaitsReply_ keeps two sends from overlapping.
 */
#include "game/home/village/VillageLayer.h"

#include "engine/core/Saturating.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/Notifications.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMaterialsAppearance.h"
#include "game/data/database/DaoMaterialsSpots.h"
#include "game/data/database/DaoMst.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/SendRecvManager.h"
#include "game/data/player/UserModel.h"
#include "game/home/shell/MapScene.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/home/village/MaterialSpotManager.h"
#include "game/home/village/MaterialsSpotsModel.h"
#include "game/ui/screens/LayerUtill.h"

using namespace engine;

namespace {

enum Depth { kBackgroundZ = 10, kSpotAreaZ = 100, kLabelZ = 9099 };

constexpr Size kSpotAreaSize{500, 500};
constexpr float kLabelY = 250;

struct SpotPlace {
    Point position;
    // The lower a spot lies, the higher its order: y 110 has 139 and y 390 has 109, so a nearer
    // spot covers the one behind it.
    int zOrder;
};

/// By type, from 1.
constexpr SpotPlace kSpotPlaces[] = {{{250, 110}, 139}, {{390, 250}, 129}, {{110, 250}, 129}, {{250, 390}, 109}};

/// A spot that the player state does not list is closed.
int elapsedSeconds(int type) {
    const std::vector<int> elapsed = UserModel::getInstance()->getMaterialElapsedTimeList();
    return type >= 1 && type <= std::ssize(elapsed) ? elapsed[type - 1] : MaterialsSpotsModel::kClosed;
}

/// By spot type.
std::map<int, MaterialRates> readRates() {
    std::map<int, MaterialRates> rates;
    if (auto* table = DaoMaterialsAppearance::create()) {
        for (const DtoMaterialsAppearance* row : table->getMaterialsAppearance()) {
            rates[row->material_spot_id].push_back({row->material_id, row->occur_rate});
        }
    }
    return rates;
}

bool addOwnedMaterial(DaoHolderMaterials& table, int materialId, int count) {
    // Holds the found row while it is changed, so it has to last until the replace below.
    const auto owned = table.getHolderMaterials(materialId);
    DtoHolderMaterials* row = owned.empty() ? DtoHolderMaterials::create() : owned.front().get();
    row->material_id = materialId;
    // Stops at the type's limit instead of wrapping round to a negative count.
    row->count = saturatingAdd(row->count, count);
    return table.replaceHolderMaterial(row);
}

bool storeElapsedSeconds(DaoMaterialsSpots& table, int type, int seconds) {
    DtoMaterialsSpots* row = DtoMaterialsSpots::create();
    row->material_spot_id = type;
    row->elapsed_time = seconds;
    return table.replaceMaterialsSpots(row);
}

}  // namespace

VillageLayer* VillageLayer::create(Node* parent) {
    dialogParent = parent;
    return make<VillageLayer>();
}

void VillageLayer::initialize() {
    setHeadline("HlWorkshop.png");
    if (DaoMst* master = DaoMst::create()) {
        for (const DtoMstMaterials* material : master->getMaterialsData()) {
            stock->names[material->material_id] = material->material_name;
        }
    }
    setLayers();
}

void VillageLayer::setLayers() {
    background = addPinned(Sprite::create("stateless/Home/homeBackground.jpg"), kBackgroundZ, fromCenter(-6, 0),
                           fromCenter(0, -105));
    spotArea = addPinned(LayerColor::create({0, 0, 0, 0}, kSpotAreaSize), kSpotAreaZ, fromCenter(-300, -200),
                         fromCenter(-300, -305));

    DaoMaterialsSpots* table = DaoMaterialsSpots::create();
    if (!table) return;
    std::map<int, MaterialRates> rates = readRates();
    for (const DtoMaterialsSpots* row : table->getMaterialsSpots()) {
        const int type = row->material_spot_id;
        // A spot must be open both in the table and in the player state. elapsedSeconds also calls
        // any type below 1 closed, so together with the upper check only types 1 to 4 reach the
        // index type - 1.
        const bool isOpen =
            row->elapsed_time != MaterialsSpotsModel::kClosed && elapsedSeconds(type) != MaterialsSpotsModel::kClosed;
        if (!isOpen || type > std::ssize(kSpotPlaces)) continue;
        const SpotPlace& place = kSpotPlaces[type - 1];
        klinToBase* spot = createSpot({type, rates[type], row->charge_time, row->charge_limit, stock});
        spots.push_back(spotArea->add(spot, place.position, place.zOrder));
    }
}

void VillageLayer::onEnter() {
    ZQCommonLayer::onEnter();
    NotificationCenter& center = notifications();
    center.addObserver(notice::kDidEnterBackground, bind(this, &VillageLayer::applicationDidEnterBackground));
    center.addObserver(TabMenuLayer::kCloseVillage, bind(this, &VillageLayer::LayerClose));
    center.addObserver(TakeMaterialInfoLabel::kAdded, bind(this, &VillageLayer::AddMaterialLabel));
    center.addObserver(TakeMaterialInfoLabel::kMadeRoom, bind(this, &VillageLayer::showWaitingLabel));
    center.addObserver(TakeMaterialInfoLabel::kFinished, bind(this, &VillageLayer::deleteLabel));
}

void VillageLayer::onExit() {
    for (const char* name : {notice::kDidEnterBackground, TabMenuLayer::kCloseVillage, TakeMaterialInfoLabel::kAdded,
                             TakeMaterialInfoLabel::kMadeRoom, TakeMaterialInfoLabel::kFinished}) {
        notifications().removeObserver(this, name);
    }
    ZQCommonLayer::onExit();
    sendHarvestIfAny(false);
}

void VillageLayer::keyBackClicked() {
    if (ignoresBackKey()) return;
    ZQCommonLayer::keyBackClicked();
    LayerClose();
}

void VillageLayer::LayerClose() {
    // The tab menu, the back key and the server's answer can each close the village; whichever
    // comes after the first finds no parent and does nothing.
    if (!getParent()) return;
    setEnableMapScene(true);
    // The spots leave the screen but not the vector: removing the layer leads to onExit, whose
    // send still reads their types and crops.
    for (klinToBase* spot : spots) spot->removeFromParent();
    removeFromParent();
    LoadingLayer::hideLoadingLayer();
}

// ---- Sending the harvest

void VillageLayer::applicationDidEnterBackground() {
    sendHarvestIfAny(true);
}

void VillageLayer::sendHarvestIfAny(bool fromBackground) {
    // A harvest stays in the stock until the answer comes, and must not be counted twice meanwhile.
    if (stock->harvest.empty() || awaitsReply_) return;
    // Kept for the answer: after a send from the background the village stays open, after one made
    // on leaving it is closed.
    sentFromBackground_ = fromBackground;
    sendMaterialData();
}

void VillageLayer::sendMaterialData() {
    Node* host = MapScene::SearchMapScene(dialogParent);
    if (!host) host = director().getRunningScene();
    // Returning here leaves the harvest in the stock and awaitsReply_ false, so a later send can
    // still take it.
    if (!host) return;

    Dictionary materials, harvestedSpots;
    for (const auto& [id, count] : stock->harvest) materials.set(std::to_string(id), std::to_string(count));
    // Only harvested spots are listed, with their seconds as they stand now. Two of material 3
    // from spot 1, for example, give "3": "2" in the materials and the key "1" with its seconds as
    // text here.
    for (const klinToBase* spot : spots) {
        if (spot->getMaterialCropIDs().empty()) continue;
        harvestedSpots.set(std::to_string(spot->getType()), std::to_string(elapsedSeconds(spot->getType())));
    }

    // Set ahead of the request, so that an answer arriving at once is not overwritten.
    awaitsReply_ = true;
    notifications().post(kUpdateStart);
    // Others wait for the end, so a closed village lives on, behind an error dialog too.
    const SendRecvManager::ResultCallback answered = bind(this, &VillageLayer::successUpdateMaterialCount);
    SendRecvManager::request(
        host, "material/take_materials/",
        {{"user_id", userModel->getGameUserId()}, {"materials", materials}, {"materials_spots", harvestedSpots}},
        answered.retained());
}

void VillageLayer::successUpdateMaterialCount(int code) {
    awaitsReply_ = false;
    if (code == ResultCode::Success) {
        storeHarvest();
        // Emptied before LayerClose, because closing can lead to onExit while awaitsReply_ is
        // already false: a harvest still in the stock would be sent a second time.
        stock->harvest.clear();
        stock->chargedBefore.clear();
        if (!sentFromBackground_) {
            LayerClose();
            LayerUtill::setEnableChildLayers(this, false);
        }
    } else if (!getParent()) {
        // The server has not taken the harvest, and a closed village never sends it again: the spots are as charged
        // as they were, to be harvested in the next one. An open village keeps it for its next send.
        for (const auto& [type, seconds] : stock->chargedBefore) {
            MaterialSpotManager::sharedInstance()->setMaterialElapsedTime(type, seconds);
        }
        stock->harvest.clear();
        stock->chargedBefore.clear();
    }
    // Posted after success and failure alike, to match the kUpdateStart of the send.
    notifications().post(kUpdateEnd);
}

void VillageLayer::storeHarvest() const {
    // The crops and the spots' times, taken now: the step runs behind the rendering thread.
    std::vector<std::pair<int, int>> spotTimes;
    for (const klinToBase* spot : spots) spotTimes.emplace_back(spot->getType(), elapsedSeconds(spot->getType()));
    // Holds copies and neither the layer nor the stock, so the caller may clear the harvest at
    // once and the village may be gone when this runs.
    const auto step = [harvest = stock->harvest, spotTimes] {
        DaoHolderMaterials* materials = DaoHolderMaterials::create();
        DaoMaterialsSpots* spotTable = DaoMaterialsSpots::create();
        const auto addMaterials = [&] {
            return std::ranges::all_of(
                harvest, [&](const auto& crop) { return addOwnedMaterial(*materials, crop.first, crop.second); });
        };
        const auto storeSpots = [&] {
            return std::ranges::all_of(
                spotTimes, [&](const auto& spot) { return storeElapsedSeconds(*spotTable, spot.first, spot.second); });
        };
        // The crops come first: if a table is missing or their transaction fails, the spots' times
        // are not written and the whole step counts as failed.
        return materials && spotTable && materials->transaction(addMaterials) && spotTable->transaction(storeSpots);
    };
    AbstractDao::writeBehind(step, [](bool stored) {
        if (stored) return;
        // The server has the materials, so the next user information mends a table that could not be written.
        ErrorReportWrapper::create()->sendErrorToServer("VillageLayer::successUpdateMaterialCount", ResultCode::Fatal,
                                                        "The harvest could not be stored.");
    });
}

// ---- The lines of the harvest

bool VillageLayer::hasRoomForLabel() const {
    // True for an empty list too. A label that has not begun to climb still fills the bottom line
    // and holds the next one back.
    return std::all_of(shownLabels_.begin(), shownLabels_.end(),
                       [](const TakeMaterialInfoLabel* label) { return label->isInterceptAction(); });
}

void VillageLayer::AddMaterialLabel(const Value& label) {
    waitingLabels_.push_back(label.asObject<TakeMaterialInfoLabel>());
    showWaitingLabel();
}

void VillageLayer::showWaitingLabel() {
    if (waitingLabels_.empty() || !hasRoomForLabel()) return;
    // Listed as shown before it leaves the queue, so that one of the two lists holds it
    // throughout.
    TakeMaterialInfoLabel* label = shownLabels_.emplace_back(waitingLabels_.front());
    waitingLabels_.erase(waitingLabels_.begin());
    addChild(label, kLabelZ);
    label->startAction();
    placeLabels();
}

void VillageLayer::deleteLabel(const Value& label) {
    auto* finished = label.asObject<TakeMaterialInfoLabel>();
    if (!finished->isFinish()) return;
    finished->removeFromParent();
    std::erase(shownLabels_, finished);
}

void VillageLayer::placeLabels() {
    // Turned, clear of the tabs down the right side.
    const float x = winSize().width - TakeMaterialInfoLabel::kSize.width / 2 - byOrientation(0, 116);
    // All get the same place, since the climb happens inside each label. Upright and at a width of
    // 640, for example, x is 640 - 125 - 0 = 515.
    for (Node* label : shownLabels_) label->setPosition(x, kLabelY);
}
