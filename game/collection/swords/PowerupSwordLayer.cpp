/*
 * Works out what a sword needs for its next level, shows whether the player holds it, and writes
 * the result into the local tables once the server has answered. The requirements in `materials`
 * come from the master data and are then used to look up `stock`; the tiles compare the two. When
 * the answer arrives, the sword's row is changed first, then the used materials are taken off, and
 * a notice tells the sword list to read its data again.
 */
#include "game/collection/swords/PowerupSwordLayer.h"

#include <algorithm>

#include "game/collection/grids/Tiles.h"
#include "game/collection/swords/OwnedSwords.h"
#include "game/collection/swords/SwordListLayer.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/DaoHolderMaterials.h"
#include "game/data/database/DaoMst.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

namespace {

constexpr Color3 kBelowMaxColor{0, 0, 255};

/// What a powerup's answer may change, each only when it is there.
constexpr std::pair<const char*, int DtoHolderArms::*> kLevelFields[] = {
    {"arm_level", &DtoHolderArms::level},
    {"effect_id", &DtoHolderArms::effect_id},
    {"skill_id", &DtoHolderArms::skill_id},
};
// Apart from the table above because these are floats: recvPowerUp reads that one with asInt and
// this one with asFloat.
constexpr std::pair<const char*, float DtoHolderArms::*> kAdjustFields[] = {
    {"red_adjust", &DtoHolderArms::red_adjust},       {"blue_adjust", &DtoHolderArms::blue_adjust},
    {"green_adjust", &DtoHolderArms::green_adjust},   {"yellow_adjust", &DtoHolderArms::yellow_adjust},
    {"purple_adjust", &DtoHolderArms::purple_adjust}, {"hp_adjust", &DtoHolderArms::hp_adjust},
};

/// Takes the materials that a powerup used out of the local stock.
bool useMaterials(const RefVector<MaterialModel>& used) {
    DaoHolderMaterials* owned = DaoHolderMaterials::create();
    return owned && owned->transaction([&] {
        // Only the first row of a material is lowered. With 5 held and 3 used it is written back
        // with 2; with 3 held it reaches 0 and is deleted. A material without a row ends the walk
        // at once, and the transaction's body answers false.
        return std::ranges::all_of(used, [&](const MaterialModel* material) {
            const DaoHolderMaterials::List rows = owned->getHolderMaterials(material->itemId);
            if (rows.empty()) return false;
            DtoHolderMaterials* row = rows.front();
            row->count -= material->count;
            return row->count < 1 ? owned->deleteHolderMaterial(material->itemId) : owned->replaceHolderMaterial(row);
        });
    });
}

}  // namespace

// The order matters: the requirements are read by the sword's id and level, and the stock by the
// ids of the requirements. The base's init comes last, when all three are in place.
bool PowerupSwordLayer::initWithSwordsData(SwordModel* shown) {
    if (!shown) return false;
    setSwordModel(shown);
    setMaterialsArray();
    can = true;
    initPowerUpMaterialsInHolder();
    return ZQCommonLayer::init();
}

void PowerupSwordLayer::setMaterialsArray() {
    materials.clear();
    DaoMst* master = DaoMst::create();
    if (!master) return;
    // The rows are those of the level to be reached: a sword at level 4 asks for level 5.
    for (const DtoMstArmsEvolutionsJoinMaterials* row :
         master->getArmsEvolutionJoinMaterialData(sword->itemId, sword->level + 1)) {
        if (row->material_name.empty()) continue;
        MaterialModel* material = materials.emplace_back(MaterialModel::create());
        material->itemId = row->material_id;
        material->count = static_cast<uint16_t>(row->material_count);
        material->name = row->material_name;
        material->rare = static_cast<uint16_t>(row->rare);
        material->colorAttr = static_cast<ColorAttribute>(row->color);
        material->price = row->price;
        material->isShowCount = true;
    }
}

void PowerupSwordLayer::initPowerUpMaterialsInHolder() {
    stock.clear();
    // An empty list of ids would read every material.
    if (materials.empty()) return;
    std::vector<int> ids;
    for (const MaterialModel* material : materials) ids.push_back(material->itemId);
    if (DaoHolderMaterials* owned = DaoHolderMaterials::create()) {
        for (const DtoHolderMaterials* row : owned->getHolderMaterialsInMaterialId(ids)) {
            stock.emplace_back(row->convMaterialModel());
        }
    }
}

// One row of the stock must cover the whole count, since rows are not added up: 2 held against 3
// required is false.
bool PowerupSwordLayer::searchHolderMaterial(const MaterialModel* required) const {
    return std::ranges::any_of(stock, [&](const MaterialModel* held) {
        return held->itemId == required->itemId && held->count >= required->count;
    });
}

bool PowerupSwordLayer::isCanPowerUp() const {
    return sword->level < sword->maxLevelOver && sword->level < sword->limitLevel && can;
}

void PowerupSwordLayer::initialize() {
    setLayers();
    setHeadline("HlMergeWeapon.png");
    showBackButton = true;
    showCount = false;
}

void PowerupSwordLayer::setLvLabel(ThumbImageLayer* thumb, const SwordModel* shown) {
    if (shown->level < shown->limitLevel) {
        thumb->setFooterLabelText(format("Lv.%d", shown->level), color::White);
    } else {
        // At level 40 with limitLevel 40 and maxLevelOver 50 the label gets kBelowMaxColor; with
        // both limits at 50 it gets the colour of the final maximum.
        const bool isFinal = shown->limitLevel == shown->maxLevelOver;
        thumb->setFooterLabelText("Lv.MAX", isFinal ? ThumbImageLayer::getMaxLevelColor() : kBelowMaxColor);
    }
}

void PowerupSwordLayer::setMaterials() {
    if (materials.empty()) return showNoRequirement();
    int index = 0;
    for (MaterialModel* material : materials) {
        ThumbImageLayer* tile = createRequirementTile(*material);
        tile->setFooterLabelText(format("x%d", material->count), color::White);
        addRequirementTile(index++, tile, searchHolderMaterial(material));
    }
}

void PowerupSwordLayer::showShortlabel() {
    // The exact opposite of isCanPowerUp, written out term by term, so a change to one belongs in
    // the other too.
    const bool blocked = !can || sword->level >= sword->maxLevelOver || sword->level >= sword->limitLevel;
    setMessage(blocked ? "MESSAGE_POWERUP_REQ_MATERIAL" : "MESSAGE_POWERUP_EXEC_QUESTION");
}

// A failure, or a success without a reply, leaves the local tables alone and just closes the
// screen. The two early returns show the mirror failure instead and do not reach closeDitailLayer.
void PowerupSwordLayer::recvPowerUp(int code, TransferDataModel* reply) {
    if (code == ResultCode::Success && reply) {
        // Without the new level the stock cannot be lowered either, or the two would disagree.
        if (reply->getValue("arm_level").isNull()) return showMirrorFailure();
        const Value& armId = reply->getValue("arm_id");
        const auto apply = [reply](DtoHolderArms& row) {
            for (const auto& [key, field] : kLevelFields) {
                if (const Value& value = reply->getValue(key); !value.isNull()) row.*field = value.asInt();
            }
            for (const auto& [key, field] : kAdjustFields) {
                if (const Value& value = reply->getValue(key); !value.isNull()) row.*field = value.asFloat();
            }
            return true;
        };
        // The row is sought by the reply's arm_id, or by the shown sword's own id when the reply
        // has none. It is written before the stock, so that no material is taken when this fails.
        if (!OwnedSwords::updateSword(armId.isNull() ? sword->itemId : armId.asInt(), sword->seq, apply)) {
            return showMirrorFailure();
        }
        useMaterials(materials);
        notifications().post(SwordListLayer::kRefreshNotice);
    }
    closeDitailLayer();
}
