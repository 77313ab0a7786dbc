#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Array;
class Dictionary;

/// Nothing, a truth value, a number, a text, an array, a dictionary or an object. Reading never fails: a number
/// reads as text and a text as a number, and whatever is missing reads as 0 or as empty, so look-ups chain:
///
///     int crystals = detail[0]["choco"].asInt();
///
/// Copies are cheap and independent of each other.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, Array, Dictionary, Object };

    Value();
    Value(std::nullptr_t);
    template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>) Value(T number) : Value() {
        if constexpr (std::is_floating_point_v<T>) {
            setReal(number);
        } else {
            kind_ = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
            integer_ = static_cast<int64_t>(number);
        }
    }
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(Array array);
    Value(Dictionary dictionary);
    /// Keeps the object alive.
    Value(Object* object);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isDictionary() const { return kind_ == Kind::Dictionary; }

    /// A text gives the whole number that it begins with ("12.7" is 12), or 0.
    int asInt() const { return static_cast<int>(asInt64()); }
    int64_t asInt64() const;
    /// A number, or a text that is nothing but one in decimal, when it is a whole number that fits an int. Ids
    /// from outside are read with it, so that "1 OR 1=1" or "12abc" names nothing.
    std::optional<int> asWholeNumber() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// False for nothing, 0, "", "0" and "false".
    bool asBool() const;
    /// Truth values read as "1" and "0"; containers and objects as "".
    std::string asString() const;
    const Array& asArray() const&;
    Array asArray() &&;
    const Dictionary& asDictionary() const&;
    Dictionary asDictionary() &&;
    /// The object, when it is a `T`.
    template <class T = Object>
    T* asObject() const {
        return dynamic_cast<T*>(object());
    }
    /// From the texts of property lists: "{x,y}", "{width,height}" and "{{x,y},{width,height}}".
    Point asPoint() const;
    Size asSize() const;
    Rect asRect() const;

    const Value& operator[](std::string_view key) const&;
    const Value& operator[](Number auto index) const& { return element(static_cast<size_t>(index)); }
    Value operator[](std::string_view key) && { return (*this)[key]; }
    Value operator[](Number auto index) && { return (*this)[index]; }
    bool has(std::string_view key) const;
    /// The number of elements or entries; 0 for any other kind.
    size_t size() const;

    /// For changes in place. A value of another kind becomes an empty container first.
    Array& editArray();
    Dictionary& editDictionary();

    /// Numbers compare by value; otherwise the kinds must agree.
    bool operator==(const Value& other) const;

    static const Value& null();

private:
    void swap(Value& other) noexcept;
    void setReal(float number);
    void setReal(double number);
    const Value& element(size_t index) const;
    Object* object() const;

    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::shared_ptr<void> shared_;
};

/// A list of values: `Array{1, "two", Dictionary{...}}`. Subscripts only read, and read null beyond the end.
class Array : public std::vector<Value> {
public:
    using std::vector<Value>::vector;
    const Value& operator[](size_t index) const { return index < size() ? data()[index] : Value::null(); }
};

/// Values by name, in the order of insertion: `Dictionary{{"user_id", id}, {"count", 3}}`.
/// Walk it with `for (const auto& [key, value] : dictionary)`. Finding and adding a key take about the same time
/// however many keys there are, so that a reply or a file of a hundred thousand keys reads as fast as its bytes.
class Dictionary {
public:
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    Dictionary();
    Dictionary(std::initializer_list<Entry> entries);

    /// Null when the key is missing.
    const Value& operator[](std::string_view key) const;
    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    /// The fallback stands in for a missing or null entry.
    int getInt(std::string_view key, int fallback = 0) const;
    int64_t getInt64(std::string_view key, int64_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    const Array& getArray(std::string_view key) const { return (*this)[key].asArray(); }
    const Dictionary& getDictionary(std::string_view key) const { return (*this)[key].asDictionary(); }

    /// An existing key keeps its place.
    Dictionary& set(std::string_view key, Value value);
    /// The entry for changes in place; added as null when missing.
    Value& edit(std::string_view key);
    void remove(std::string_view key);
    void clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> keys() const;
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    /// The order of the entries does not count.
    bool operator==(const Dictionary& other) const;

private:
    /// Heterogeneous look-up, so that finding a key makes no copy of it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Index = std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>>;

    /// A few keys are found fastest by walking them; past this many the index serves.
    static constexpr size_t kWalkedKeys = 16;

    void indexEntries();

    std::vector<Entry> entries_;
    /// The place of each key in `entries_`; empty until there are more than `kWalkedKeys` of them.
    Index index_;
};

}  // namespace engine
