/*
 * Decides whether a sword's limit can be raised, explains why not, and books the result. The other
 * copies of the sword are read from the local table once, at the start, and sorted into usable
 * candidates and reasons for leaving some out. The requirement tile, the message and isCanPowerUp
 * build on that reading. After a successful reply the local table is changed to match what the
 * server did.
 */
#include "game/collection/swords/OverTheLimitLayer.h"

#include <algorithm>

#include "game/collection/grids/Tiles.h"
#include "game/collection/swords/OwnedSwords.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

// The order matters: the requirement and the search for copies both read the sword set first, and
// both lists are ready before the base class is initialized.
bool OverTheLimitLayer::initWithSwordsData(SwordModel* shown) {
    if (!shown) return false;
    setSwordModel(shown);
    setMaterialsArray();
    can = true;
    initOverTheLimitSwordInHolder();
    return ZQCommonLayer::init();
}

void OverTheLimitLayer::setMaterialsArray() {
    requirements = {SwordModel::create(sword)};
}

void OverTheLimitLayer::initOverTheLimitSwordInHolder() {
    candidates.clear();
    DaoHolderArms* owned = DaoHolderArms::create();
    if (!owned) return;
    for (const DtoHolderArms* row : owned->getHolderArms()) {
        if (row->SEQ == sword->seq || row->arm_id != sword->itemId) continue;
        // Favourites are tested first, so a copy that is also equipped sets only leftOutFavorite.
        // The flags serve showShortlabel, which has to tell "no copy" from "copies that may not be
        // used".
        if (row->favorite != 0) {
            leftOutFavorite = true;
        } else if (row->is_equip != 0) {
            leftOutEquipped = true;
        } else {
            candidates.emplace_back(row->convSwordModel());
        }
    }
}

// For a required limit of 40, a copy at level 40 of 40 fits, while 39 of 40 and 42 of 42 do not.
bool OverTheLimitLayer::searchHolderSword(const SwordModel* required) const {
    return std::ranges::any_of(candidates, [&](const SwordModel* candidate) {
        return candidate->level == candidate->limitLevel && candidate->limitLevel == required->limitLevel;
    });
}

// With a limit of 40 and a maxLevelOver of 50, the sword qualifies from level 40 to 49, provided
// that `can` holds as well.
bool OverTheLimitLayer::isCanPowerUp() const {
    return sword->limitLevel <= sword->level && sword->level < sword->maxLevelOver && can;
}

void OverTheLimitLayer::initialize() {
    setLayers();
    setHeadline("HlLimitBreak.png");
    showBackButton = true;
    showCount = false;
}

void OverTheLimitLayer::setLvLabel(ThumbImageLayer* thumb, const SwordModel* shown) {
    if (shown->level == shown->maxLevelOver) {
        thumb->setFooterLabelText("Lv.MAX", ThumbImageLayer::getMaxLevelColor());
    } else {
        thumb->setFooterLabelText(format("Lv.%d", shown->level), color::White);
    }
}

void OverTheLimitLayer::setMaterials() {
    if (requirements.empty()) return showNoRequirement();
    int index = 0;
    for (SwordModel* required : requirements) {
        ThumbImageLayer* tile = createRequirementTile(*required);
        tile->setFooterLabelText(format("L.Lv.%d", required->limitLevel), color::White);
        addRequirementTile(index++, tile, searchHolderSword(required));
    }
}

// Names the first obstacle found: the sword's own level, then the copies, then the final maximum.
// If `can` is false although there are candidates, copies exist but none has the level needed.
void OverTheLimitLayer::showShortlabel() {
    const char* key = "MESSAGE_OVERLIMIT_EXEC_QUESTION";
    if (sword->level < sword->limitLevel) {
        key = "MESSAGE_OVERLIMIT_BASE_LV_UNACHIEVED";
    } else if (!can) {
        key = !candidates.empty()                  ? "MESSAGE_OVERLIMIT_MATERIAL_LV_UNACHIEVED"
              : leftOutFavorite || leftOutEquipped ? "MESSAGE_ERROR_UNCONBINABLE_ARM"
                                                   : "MESSAGE_OVERLIMIT_REQ_MATERIAL";
    } else if (sword->level >= sword->maxLevelOver) {
        key = "MESSAGE_OVERLIMIT_REQ_MATERIAL";
    }
    setMessage(key);
}

void OverTheLimitLayer::recvPowerUp(int code, TransferDataModel* reply) {
    if (code == ResultCode::Success && reply) {
        // Without the copy that was used, the local table could only be half right.
        const Value& consumed = reply->getValue("SEQ");
        // A reply that names the upgraded sword itself is refused too, since deleting that row
        // would remove the very sword just raised.
        if (consumed.isNull() || consumed.asInt() == sword->seq) return showMirrorFailure();
        const auto raiseLimit = [](DtoHolderArms& row) {
            row.limit_level += kLimitStep;
            return true;
        };
        // The limit is raised first, for example from 40 to 42, and the used copy is deleted in a
        // second transaction. If the raise fails, nothing is deleted.
        if (!OwnedSwords::updateSword(sword->itemId, sword->seq, raiseLimit)) return showMirrorFailure();
        const bool consumedGone = OwnedSwords::deleteSword(consumed.asInt());
        // Posted even if the deletion failed, because the raised limit is already in the table and
        // the lists have to show it.
        notifications().post(SwordListLayer::kRefreshNotice);
        if (!consumedGone) return showMirrorFailure();
    }
    closeDitailLayer();
}
