/*
 * Converts between JSON text and Value by way of a cJSON tree. Parsing builds the tree and
 * fromTree walks it recursively; writing has toTree build one, which cJSON then prints. The Tree
 * pointer owns the root, and deleting the root frees every node below it.
 */
#include "engine/core/Json.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

Value fromNumber(double number) {
    constexpr double kLargestExactInteger = 9007199254740992.0;
    // cJSON hands over numbers as doubles, so whole ones are turned back into integers: 3.0
    // becomes the integer 3, while 2.5 and 1e300 stay real. The limit also keeps the cast within
    // int64_t.
    const bool whole = number == std::trunc(number) && std::abs(number) <= kLargestExactInteger;
    return whole ? Value(static_cast<int64_t>(number)) : Value(number);
}

Value fromTree(const cJSON* node) {
    if (cJSON_IsString(node)) return node->valuestring;
    if (cJSON_IsNumber(node)) return fromNumber(node->valuedouble);
    if (cJSON_IsBool(node)) return cJSON_IsTrue(node) != 0;
    if (cJSON_IsArray(node)) {
        Array array;
        for (const cJSON* child = node->child; child; child = child->next) array.push_back(fromTree(child));
        return array;
    }
    if (cJSON_IsObject(node)) {
        Dictionary dictionary;
        for (const cJSON* child = node->child; child; child = child->next)
            dictionary.set(child->string, fromTree(child));
        return dictionary;
    }
    // JSON null ends here as an empty Value.
    return {};
}

cJSON* toTree(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return cJSON_CreateBool(value.asBool());
        // Written as raw text because a double would lose digits: 9007199254740993 would come out
        // as 9007199254740992.
        case Value::Kind::Integer: return cJSON_CreateRaw(value.asString().c_str());
        case Value::Kind::Real: return cJSON_CreateNumber(value.asDouble());
        case Value::Kind::Text: return cJSON_CreateString(value.asString().c_str());
        case Value::Kind::Array: {
            cJSON* array = cJSON_CreateArray();
            // The parent takes ownership of the child, so the pieces need no freeing of their own.
            for (const Value& element : value.asArray()) cJSON_AddItemToArray(array, toTree(element));
            return array;
        }
        case Value::Kind::Dictionary: {
            cJSON* object = cJSON_CreateObject();
            for (const auto& [key, entry] : value.asDictionary())
                cJSON_AddItemToObject(object, key.c_str(), toTree(entry));
            return object;
        }
        default: return cJSON_CreateNull();
    }
}

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
    const char* end = nullptr;
    // A view need not end in a zero, so cJSON is not asked to require one and reports in `end`
    // where it stopped.
    const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), &cJSON_Delete);
    // Only white space may follow the value: "[1] x" is refused although "[1]" parses. A failed
    // parse is caught first, before `end` is used.
    if (!tree || text.find_first_not_of(" \t\r\n", end - text.data()) != text.npos) return std::nullopt;
    return fromTree(tree.get());
}

std::string toJson(const Value& value) {
    const Tree tree(toTree(value), &cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()), &cJSON_free);
    // Printing answers null when it fails, which becomes an empty string.
    return text ? text.get() : "";
}

}  // namespace engine
