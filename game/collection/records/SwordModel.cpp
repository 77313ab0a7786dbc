/*
 * Turns a sword into and out of two forms: the server's reply, read by createWidthData, and the
 * JSON text written by toString and read back by fromString. One table of adjustment fields serves
 * all three, by position for the reply and by key for the JSON.
 */
#include "game/collection/records/SwordModel.h"

#include <cjson/cJSON.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

struct Adjust {
    const char* key;
    float SwordModel::*field;
};

// The rows follow the order of the reply's "adjusts" array: entry 0 is red, entry 5 is HP. Moving
// a row would put the server's values in the wrong fields, while the JSON, which goes by key,
// would still match.
constexpr Adjust kAdjusts[] = {
    {"RedAdjust", &SwordModel::redAdjust},       {"BlueAdjust", &SwordModel::blueAdjust},
    {"GreenAdjust", &SwordModel::greenAdjust},   {"YellowAdjust", &SwordModel::yellowAdjust},
    {"PurpleAdjust", &SwordModel::purpleAdjust}, {"HpAdjust", &SwordModel::hpAdjust},
};

}  // namespace

SwordModel* SwordModel::createWidthData(const Dictionary& data) {
    SwordModel* sword = create();
    sword->seq = data.getInt("SEQ");
    sword->itemId = data.getInt("arm_id");
    sword->level = data.getInt("level");
    sword->limitLevel = data.getInt("limit_level");
    sword->isFavorite = data.getInt("is_favorite") != 0;
    const Array& adjusts = data.getArray("adjusts");
    for (size_t i = 0; i < std::size(kAdjusts); ++i) {
        // An entry that is not a string leaves its adjustment at 0.
        if (adjusts[i].isString()) sword->*kAdjusts[i].field = adjusts[i].asFloat();
    }
    sword->effectId = data.getInt("effect_id");
    sword->skillId = data.getInt("skill_id");
    return sword;
}

std::string SwordModel::toString() const {
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> object(cJSON_CreateObject(), cJSON_Delete);
    const auto add = [&](const char* key, const std::string& text) {
        cJSON_AddStringToObject(object.get(), key, text.c_str());
    };
    add("IsFavorite", std::to_string(isFavorite));
    add("Level", std::to_string(level));
    add("EffectId", std::to_string(effectId));
    // Numbers are written as JSON strings, these with six decimals: 12.5 becomes "12.500000".
    for (const Adjust& adjust : kAdjusts) add(adjust.key, engine::format("%f", this->*adjust.field));
    add("SkillId", std::to_string(skillId));
    add("ColorAttr", std::to_string(colorAttr));

    // cJSON allocates the printed text, so the returned string copies it before cJSON_free runs.
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(object.get()), cJSON_free);
    return text.get();
}

SwordModel* SwordModel::fromString(const std::string& text) {
    const Dictionary data = parseJson(text).value_or(Value()).asDictionary();
    SwordModel* sword = create();
    sword->isFavorite = data.getInt("IsFavorite") != 0;
    sword->level = data.getInt("Level");
    sword->effectId = data.getInt("EffectId");
    for (const Adjust& adjust : kAdjusts) sword->*adjust.field = data.getFloat(adjust.key);
    sword->skillId = data.getInt("SkillId");
    sword->colorAttr = ColorAttribute(data.getInt("ColorAttr"));
    return sword;
}
