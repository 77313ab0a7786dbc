#include "game/ui/text/CCJSONConverter.h"

#include "engine/core/Json.h"
#include "game/app/ErrorReportWrapper.h"

std::optional<engine::Array> CCJSONConverter::arrayFrom(std::string_view text) {
    if (const auto value = engine::parseJson(text); value && value->isArray()) return value->asArray();
    ErrorReportWrapper::create()->sendErrorToServer("CCJSONConverter::arrayFrom", -1,
                                                    "CCJSONConverter:wrong json format[%s]", text);
    return std::nullopt;
}
