/*
 * Parses JSON texts that must hold an array, with the error report kept apart from the parsing so
 * that the parsing can be done alone.
 */
#include "game/ui/text/CCJSONConverter.h"

#include "engine/core/Json.h"
#include "game/app/ErrorReportWrapper.h"

std::optional<engine::Array> CCJSONConverter::arrayFrom(std::string_view text) {
    if (std::optional<engine::Array> array = quietArrayFrom(text)) return array;
    reportWrongFormat(text);
    return std::nullopt;
}

std::optional<engine::Array> CCJSONConverter::quietArrayFrom(std::string_view text) {
    std::optional<engine::Value> value = engine::parseJson(text);
    // Text that does not parse and valid JSON of another kind, such as {"a":1}, both count as a
    // failure.
    if (!value || !value->isArray()) return std::nullopt;
    return std::move(*value).asArray();
}

void CCJSONConverter::reportWrongFormat(std::string_view text) {
    ErrorReportWrapper::create()->sendErrorToServer("CCJSONConverter::arrayFrom", -1,
                                                    "CCJSONConverter:wrong json format[%s]", text);
}
