/*
 * Turns statuses into dictionaries of texts and those into the text of the battle save, and back
 * again. Both directions run through `forEachField`, so a key is written and read under the same
 * name, and overloads of `toText` and `read` choose the conversion by the member's type. Beware of
 * two names that run against their direction: `UnitStatusFromCCArray` builds the array from a
 * list, and `UnitStatusToCCArray` builds new statuses from an array.
 */
#include "game/battle/units/statuses/StatusSave.h"

#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr const char* kIconKey = "m_icon_filename";

/// Calls `field(key, member)` for everything that is saved.
template <class Record, class Field>
void forEachField(Record& status, Field field) {
    // A field missing from this list is neither saved nor restored, and comes back with its
    // default. Renaming a key makes the value stored under the old one go unread.
    field("m_status_flag", status.m_status_flag);
    field("m_turn_counter", status.m_turn_counter);
    field("m_damage_point", status.m_damage_point);
    field("m_damage_rate", status.m_damage_rate);
    field("m_defence_point", status.m_defence_point);
    field("m_defence_rate", status.m_defence_rate);
    field("m_attack_point", status.m_attack_point);
    field("m_attack_rate", status.m_attack_rate);
    field("m_attribute", status.m_attribute);
    field("m_atk_fail_rate", status.m_atk_fail_rate);
    field("m_receive_status", status.m_receive_status);
    field("m_delay_count", status.m_delay_count);
    field("m_rate_time", status.m_rate_time);
    field("m_rate_hp", status.m_rate_hp);
    field(kIconKey, status.m_icon_filename);
    field("m_is_mutual_status", status.m_is_mutual_status);
    field("m_ccGageFactor", status.m_ccGageFactor);
    field("m_all_resilience_rate", status.m_all_resilience_rate);
    field("m_attack_resilience_rate", status.m_attack_resilience_rate);
    field("m_isSkipFirstCounter", status.m_isSkipFirstCounter);
    field("m_isSkipFirstEffect", status.m_isSkipFirstEffect);
    field("m_resilience_rate", status.m_resilience_rate);
    field("m_ignoreOneWay", status.m_ignoreOneWay);
    field("m_ignorePlural", status.m_ignorePlural);
    field("m_addSelectBlockCnt", status.m_addSelectBlockCnt);
    field("m_battleAbility", status.m_battleAbility);
    field("m_hp_percentage", status.m_hp_percentage);
    field("m_spriteNum", status.m_spriteNum);
    field("m_rainbow_count", status.m_rainbow_count);
    field("m_block_shape", status.m_block_shape);
}

/// Flags and enumerations are saved as whole numbers.
template <class Whole>
std::string toText(Whole value) {
    // The cast lets enumerations through as well: `StatusKind::Paralyze` becomes "4" and a true
    // flag "1".
    return std::to_string(static_cast<int>(value));
}

std::string toText(float value) {
    // Keeps six decimals, so a rate can come back slightly rounded.
    return format("%f", value);
}

std::string toText(const std::string& text) {
    return text;
}

template <class Whole>
void read(const Value& text, Whole& value) {
    value = static_cast<Whole>(text.asInt());
}

void read(const Value& text, float& value) {
    value = text.asFloat();
}

void read(const Value& text, std::string& value) {
    value = text.asString();
}

std::string objectText(const Dictionary& status) {
    std::string pairs;
    for (const auto& [key, value] : status) {
        if (!pairs.empty()) pairs += ',';
        // Keys and values go in unescaped, so an icon's file name must not contain a quotation
        // mark.
        pairs += '"' + key + "\":\"" + value.asString() + '"';
    }
    return '{' + pairs + '}';
}

}  // namespace

Dictionary UnitStatus::CreateStatusDataToCCArray() const {
    Dictionary saved;
    forEachField(*this, [&](const char* key, const auto& value) { saved.set(key, toText(value)); });
    return saved;
}

void UnitStatus::CreateStatusDataFromCCArray(const Dictionary& saved) {
    forEachField(*this, [&](const char* key, auto& value) {
        // A key that is not there is skipped, which keeps the default of a new status.
        if (const Value* text = saved.find(key)) read(*text, value);
    });
    // The loop wrote the counter directly; this brings the label and the selector up to date with
    // it.
    InitTurnCounter(m_turn_counter);
}

Array UnitStatusFromCCArray(const StatusList& list) {
    Array saved;
    for (const auto& status : list) saved.push_back(status->CreateStatusDataToCCArray());
    return saved;
}

NewStatuses UnitStatusToCCArray(const Array& saved) {
    NewStatuses statuses;
    for (const Value& entry : saved) {
        // The file name is needed at construction, because reading the field later sets only the
        // name and does not load a picture.
        statuses.push_back(std::make_unique<UnitStatus>(entry[kIconKey].asString()));
        statuses.back()->CreateStatusDataFromCCArray(entry.asDictionary());
    }
    return statuses;
}

std::string UnitStatusToString(const std::string& name, const Array& saved) {
    std::string objects;
    for (const Value& status : saved) {
        if (!objects.empty()) objects += ',';
        objects += objectText(status.asDictionary());
    }
    // Makes a fragment for a larger object, hence the comma at the end. An empty array gives
    // `"name":[],`.
    return '"' + name + "\":[" + objects + "],";
}

Array UnitStatusFromString(const std::string& text) {
    Array saved;
    for (const std::string& object : StringUtil::toVector(text)) {
        Dictionary status;
        for (const auto& [key, value] : StringUtil::toMap(object)) status.set(key, value);
        // Without this check, an object without pairs would later become a status made of
        // defaults.
        if (!status.empty()) saved.push_back(std::move(status));
    }
    return saved;
}

std::vector<std::string> CCSplit(const std::string& text, char separator) {
    // Begins with one empty piece, so an empty text gives one piece, and "a,,b" split at the comma
    // gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}
