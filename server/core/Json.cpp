/*
 * Holds JSON values in memory and converts them from and to text. cJSON only parses and prints:
 * its nodes are copied into values on the way in, built anew on the way out, and freed at once.
 * Scalars are kept as text whatever their kind, and numbers are read out of that text on demand.
 * Member look-ups by name share one search, through an index or by walking, so code that changes
 * the member list must keep the index in step.
 */
#include "server/core/Json.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

namespace server {

namespace {

using Tree = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

template <class Number>
Number leadingNumber(const std::string& text) {
    // The answer when no number leads the text or it does not fit the type, as from_chars then
    // leaves this untouched. What follows a number is ignored: "12abc" gives 12.
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

Json::Json(double value) : kind_(Kind::Text) {
    // A double surely keeps this many decimal digits; more would show its rounding, as
    // 0.30000000000000004 for 0.1 + 0.2.
    constexpr int significantDigits = 15;
    char buffer[32];
    text_.assign(buffer,
                 std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, significantDigits).ptr);
}

Json Json::number(double value) {
    Json result(value);
    result.kind_ = Kind::Number;
    return result;
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result.kind_ = Kind::Object;
    result.members_ = members;
    // The members were copied in past `at`, which otherwise keeps the index.
    result.indexMembers();
    return result;
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.kind_ = Kind::Array;
    result.items_ = items;
    return result;
}

std::optional<Json> Json::parse(std::string_view text) {
    const char* end = nullptr;
    const Tree tree(cJSON_ParseWithLengthOpts(text.data(), text.size(), &end, false), cJSON_Delete);
    // Only text that does not parse gives nullopt; the text "null" gives a null value.
    if (!tree) return std::nullopt;
    return fromNode(tree.get());
}

std::string Json::print() const {
    const Tree tree(toNode(), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(tree.get()), cJSON_free);
    return text.get();
}

int Json::integer() const {
    // Clamped, because a plain cast would wrap: "3000000000" gives 2147483647, not -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(integer64(), INT_MIN, INT_MAX));
}

std::int64_t Json::integer64() const {
    return leadingNumber<std::int64_t>(text_);
}

double Json::real() const {
    return leadingNumber<double>(text_);
}

std::size_t Json::place(std::string_view key) const {
    // An empty index means a short list, not a missing key. Both ways answer the member count when
    // nothing matches.
    if (!index_.empty()) {
        const auto found = index_.find(key);
        return found == index_.end() ? members_.size() : found->second;
    }
    return static_cast<std::size_t>(
        std::ranges::find(members_, key, [](const Member& member) -> std::string_view { return member.first; }) -
        members_.begin());
}

void Json::indexMembers() {
    index_.clear();
    if (members_.size() <= walkedKeys) return;
    index_.reserve(members_.size());
    // The first of two members of one name is the one found, as by walking them.
    for (std::size_t place = 0; place < members_.size(); ++place) index_.emplace(members_[place].first, place);
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null serves every absent key, so a reference can be returned and look-ups
    // chained through missing members.
    static const Json null;
    const std::size_t found = place(key);
    return found < members_.size() ? members_[found].second : null;
}

Json& Json::at(std::string_view key) {
    kind_ = Kind::Object;
    if (const std::size_t found = place(key); found < members_.size()) return members_[found].second;
    // Growing the list may move its members, so references handed out earlier do not outlive this.
    members_.emplace_back(key, Json());
    if (!index_.empty()) {
        index_.emplace(members_.back().first, members_.size() - 1);
    } else if (members_.size() > walkedKeys) {
        indexMembers();
    }
    return members_.back().second;
}

Json& Json::set(std::string_view key, Json value) {
    at(key) = std::move(value);
    return *this;
}

Json& Json::merge(const Json& other) {
    for (const auto& [name, value] : other.members_) set(name, value);
    return *this;
}

void Json::erase(std::string_view key) {
    // Removes repeated names too. Later members move up, which makes the indexed places wrong, so
    // the index is rebuilt.
    const auto erased = std::erase_if(members_, [key](const Member& member) { return member.first == key; });
    if (erased > 0) indexMembers();
}

Json& Json::push(Json item) {
    kind_ = Kind::Array;
    items_.push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Order counts among members, and the text "1" differs from the number 1. The index follows
    // from the members and needs no comparing.
    return kind_ == other.kind_ && text_ == other.text_ && items_ == other.items_ && members_ == other.members_;
}

Json Json::fromNode(const cJSON* node) {
    if (cJSON_IsString(node)) return node->valuestring;
    if (cJSON_IsNumber(node)) return number(node->valuedouble);
    // There is no boolean kind: true and false become the numbers 1 and 0 and print as such.
    if (cJSON_IsBool(node)) return number(cJSON_IsTrue(node));
    if (cJSON_IsNull(node)) return {};

    Json result = cJSON_IsArray(node) ? array() : object();
    for (const cJSON* child = node->child; child; child = child->next) {
        if (result.isArray()) {
            result.push(fromNode(child));
        } else {
            // A name repeated in the text is stored once, with its last value.
            result.set(child->string, fromNode(child));
        }
    }
    return result;
}

cJSON* Json::toNode() const {
    if (kind_ == Kind::Null) return cJSON_CreateNull();
    if (kind_ == Kind::Text) return cJSON_CreateString(text_.c_str());
    if (kind_ == Kind::Number) return cJSON_CreateNumber(real());

    cJSON* node = isArray() ? cJSON_CreateArray() : cJSON_CreateObject();
    // The parent node takes over each child, so deleting the root frees the whole tree.
    for (const Json& item : items_) cJSON_AddItemToArray(node, item.toNode());
    for (const auto& [name, value] : members_) cJSON_AddItemToObject(node, name.c_str(), value.toNode());
    return node;
}

}  // namespace server
