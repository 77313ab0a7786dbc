/*
 * Builds a material whose two numbers are equal, with count 0.
 */
#include "game/collection/records/MaterialModel.h"

MaterialModel* MaterialModel::createWidthData(const engine::Dictionary& data) {
    MaterialModel* material = create();
    material->seq = material->itemId = data.getInt("SEQ");
    return material;
}
