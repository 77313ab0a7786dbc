/*
 * Fills a grimoire from a reply's dictionary: the factory makes an empty record, and initWithData
 * lets the base class read its part before this class copies its own keys. Fields without a key
 * here, such as the fusion level, keep their defaults. A separate helper cuts a text into pieces.
 */
#include "game/collection/records/GrimoireModel.h"

#include <sstream>

GrimoireModel* GrimoireModel::createWidthData(const engine::Dictionary& data) {
    GrimoireModel* model = create();
    model->initWithData(data);
    return model;
}

bool GrimoireModel::initWithData(const engine::Dictionary& data) {
    BookComModel::initWithData(data);
    seqNo_ = data.getInt("SEQ");
    experience_ = data.getInt("experience");
    needExp_ = data.getInt("need_exp");
    gainExperience_ = data.getInt("gain_experience");
    unitPrice_ = data.getInt("unit_price");
    isHelper_ = data.getInt("is_helper") == 1;
    isPartyMember_ = data.getInt("is_partymember");
    isFavorite_ = data.getInt("is_favorite") == 1;
    evolutionId_ = data.getInt("evolution_id");
    evolutionPrice_ = data.getInt("evolution_price");
    evolutionFlg_ = data.getInt("evolution_flg");
    exists_ = data.getInt("exists");
    effectId_ = data.getInt("effect_id");
    fusionPrice_ = data.getInt("fusion_price");
    return true;
}

std::vector<std::string> GrimoireModel::split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Doubled or outer separators add nothing: "3,,7," split at ',' gives "3" and "7".
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}
