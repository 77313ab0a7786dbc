#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct cJSON;

namespace server {

/// A JSON value that is copied like any other. Reading never fails: what is absent reads as null, 0 or "".
///
/// The protocol sends its numbers as texts, so a number given to a constructor becomes its decimal text; the few true
/// numbers are made with `number`. Either kind reads both ways.
///
/// Members keep the order in which they were added. Past a few of them an index finds each, so that reading or building
/// an object costs time in proportion to its size, however many keys a request brings.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::integral auto value) : Json(std::to_string(+value)) {}
    Json(double value);

    static Json number(double value);
    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    /// The array of `convert(element)` for the elements of `range`.
    static Json arrayOf(const auto& range, auto convert) {
        Json result = array();
        for (const auto& element : range) result.push(convert(element));
        return result;
    }
    static Json arrayOf(const auto& range) {
        return arrayOf(range, [](const auto& element) { return Json(element); });
    }

    static std::optional<Json> parse(std::string_view text);
    std::string print() const;

    bool isNull() const { return kind_ == Kind::Null; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    const std::string& text() const { return text_; }
    int integer() const;
    std::int64_t integer64() const;
    double real() const;

    const std::vector<Json>& items() const { return items_; }
    std::vector<Json>& items() { return items_; }
    const std::vector<Member>& members() const { return members_; }

    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    const Json& operator[](std::string_view key) const;
    /// The member to write to, added if need be. A null value becomes an object.
    Json& at(std::string_view key);
    Json& set(std::string_view key, Json value);
    /// Sets every member of `other` here.
    Json& merge(const Json& other);
    void erase(std::string_view key);
    /// Appends an item. A null value becomes an array.
    Json& push(Json item);

    bool operator==(const Json& other) const;

private:
    enum class Kind { Null, Text, Number, Array, Object };

    /// Heterogeneous look-up, so that finding a key makes no copy of it.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    /// A few members are found fastest by walking them; past this many the index serves.
    static constexpr std::size_t walkedKeys = 16;

    static Json fromNode(const cJSON* node);
    cJSON* toNode() const;
    /// The place of the first member of that name; the number of members when there is none.
    std::size_t place(std::string_view key) const;
    /// Builds the index afresh when there are members enough to need one, and drops it otherwise.
    void indexMembers();

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Json> items_;
    std::vector<Member> members_;
    /// The place of each name in `members_`; empty while there are no more than `walkedKeys` of them.
    Index index_;
};

}  // namespace server
