/*
 * Reads a server reply, in either of two list forms, into a result code, a payload and a date.
 * Both forms pass their code through `setHeader`, so an unreadable one becomes a server error.
 */
#include "game/data/network/TransferDataModel.h"

#include "game/data/files/IntPart.h"

using namespace engine;

void TransferDataModel::setData(const Array& reply) {
    for (const Value& entry : reply) {
        const std::string key = entry["key"].asString();
        const Value& value = entry["value"];
        if (key == "header") {
            setHeader(value);
        } else if (key == "detail") {
            detail_ = value;
        } else if (key == "date") {
            date_ = value.asString();
        }
    }
}

void TransferDataModel::setDataArray(const Array& reply) {
    // Any other length changes nothing, so a new model still answers ServerError.
    if (reply.size() != 2) return;
    setHeader(reply[0]["value"]);
    detail_ = reply[1]["value"];
}

void TransferDataModel::setHeader(const Value& code) {
    // A code that no int holds would wrap, perhaps to success.
    const std::optional<int> known = code.isNumber() ? intPartOf(code.asDouble()) : std::nullopt;
    header_ = known.value_or(ResultCode::ServerError);
}
