#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "game/data/network/ResultCode.h"

/// One reply of the game server: its result code, its payload and the server's date.
/// Whatever is missing or of the wrong kind reads as null or as empty, so a field is one expression:
///
///     int crystals = reply->getValue("choco").asInt();
///     for (const engine::Value& gift : reply->getValues()) add(gift["name"].asString());
class TransferDataModel : public engine::Object {
public:
    static TransferDataModel* create() { return engine::make<TransferDataModel>(); }

    /// Reads the wire form: a list of {"key", "value"} entries for "header", "detail" and "date".
    void setData(const engine::Array& reply);
    /// Reads a list of exactly two {"value"} entries, the result code and the payload.
    void setDataArray(const engine::Array& reply);

    /// The result code. A reply that carries none counts as a server error.
    int getHeader() const { return header_; }
    bool succeeded() const { return header_ == ResultCode::Success; }
    const std::string& getDate() const { return date_; }

    /// The payload as it came; null when the reply has none.
    const engine::Value& getDetail() const { return detail_; }
    const engine::Array& getValues() const { return detail_.asArray(); }
    const engine::Dictionary& getDictionary() const { return detail_.asDictionary(); }

    /// A field of a payload that is a dictionary.
    const engine::Value& getValue(std::string_view key) const { return detail_[key]; }
    /// A field of one element of a payload that is a list.
    const engine::Value& getValue(int index, std::string_view key) const { return detail_[index][key]; }
    const engine::Value& getValueAtDictionry(std::string_view key, std::string_view subKey) const {
        return detail_[key][subKey];
    }
    /// Only for JSON numbers: a number sent as text, as most are, answers 0 here.
    int getIntValue(std::string_view key) const { return detail_[key].isNumber() ? detail_[key].asInt() : 0; }

private:
    void setHeader(const engine::Value& code);

    int header_ = ResultCode::ServerError;
    engine::Value detail_;
    std::string date_;
};
