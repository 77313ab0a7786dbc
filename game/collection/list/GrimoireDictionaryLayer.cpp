/*
 * Asks the server for the list of grimoires and builds the grid only when the reply arrives, so
 * the screen has no grid until then. An empty result, a failed request and an error code each end
 * in a message whose dismissal closes the screen. Whether a record was encountered decides both
 * its picture and whether a tap opens it.
 */
#include "game/collection/list/GrimoireDictionaryLayer.h"

#include "game/app/social/GAIWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/ResultCode.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

GrimoireDictionaryLayer* GrimoireDictionaryLayer::create() {
    GAISupport::GAIWrapper::sendView("Book/Grimoire");
    return make<GrimoireDictionaryLayer>();
}

void GrimoireDictionaryLayer::initialize() {
    setHeadline("HlBookGrimoire.png");
    addBackdrop(CCLocalizedString("MESSAGE_GRIMOIRE_DICT_GUIDE"), 26);
    NetworkManager::sendBehindOverlay("grimoire/book/", {{"user_id", userModel->getGameUserId()}},
                                      bind(this, &GrimoireDictionaryLayer::showCompendium),
                                      bind(this, &GrimoireDictionaryLayer::showDisconnected));
}

void GrimoireDictionaryLayer::showCompendium(TransferDataModel* reply) {
    // Tested before the general error branch, so that an empty result gets its own message.
    if (reply->getHeader() == ResultCode::NothingFound) return closeWithMessage("MESSAGE_NOT_EXSITS_GRIMOIRE");
    if (reply->getHeader() != ResultCode::Success) {
        showModalError(reply->getHeader(), bind(this, &GrimoireDictionaryLayer::showDisconnected));
        return;
    }

    RefVector<GrimoireModel> records;
    for (const Value& entry : reply->getValues()) {
        GrimoireModel* record = records.emplace_back(GrimoireModel::createWidthData(entry.asDictionary()));
        // The records are shown at skill level 1.
        record->setSkillLevel(1);
        record->setHasImage(record->getIsEncount());
        record->setCanShowDetail(record->getIsEncount());
    }
    showGrid(std::move(records), false);
    // A layout that ran before the reply skipped the null `grid_`, so positions are worked out
    // again now.
    initPosition();
}

void GrimoireDictionaryLayer::closeWithMessage(const char* key) {
    showModalMessage(CCLocalizedString(key), bind(this, &GrimoireDictionaryLayer::removeDialog));
}

void GrimoireDictionaryLayer::thumb_Tapped(int index) {
    GrimoireModel* record = grid_->getBookModels()[index];
    // Long presses arrive here too. For a record not encountered no popup is opened, and no view
    // is reported.
    MonsterDetailLayer* popup = record->getIsEncount() ? MonsterDetailLayer::openOverScreen(this) : nullptr;
    if (!popup) return;
    popup->showBookDetail(record, true);
    GAISupport::GAIWrapper::sendView("Book/GrimoireDetail");
}
