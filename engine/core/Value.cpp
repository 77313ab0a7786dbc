/*
 * Implements a value of changing kind and the ordered dictionary built from it. Truth values,
 * integers and reals sit in plain fields; texts, containers and objects sit behind a shared
 * untyped pointer whose real type follows from the kind. Readers convert by kind and fall back to
 * zero or to shared empty containers, while the edit members first make a private copy of a shared
 * payload. A dictionary keeps its entries in a vector and, once it has grown, a hash index of
 * their places, which additions and removals must keep in step.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace engine {
namespace {

/// The shortest text that reads back as the same number.
template <class Real>
std::string shortestText(Real number) {
    constexpr Real kLargestPlain = 1e15;
    // Whole numbers below the limit print as plain digits: 100000 stays "100000", where to_chars
    // would choose the shorter "1e+05". Infinity fails the limit and not-a-number the comparison,
    // so neither reaches the integer cast.
    const bool whole = number == std::trunc(number) && std::abs(number) < kLargestPlain;
    if (whole) return std::to_string(static_cast<int64_t>(number));
    // The result of to_chars is not checked for errors, so the buffer must hold the longest case:
    // a double such as -2.2250738585072014e-308 takes 24 characters.
    char text[32];
    return {text, std::to_chars(text, std::end(text), number).ptr};
}

/// The first numbers of a text such as "{{1,2},{3,4}}".
std::array<double, 4> numbersIn(std::string_view text) {
    constexpr std::string_view kPunctuation = "{}, ";
    // Numbers that the text lacks stay 0: "{5,6}" gives 5, 6, 0, 0.
    std::array<double, 4> numbers{};
    size_t at = 0;
    for (double& number : numbers) {
        at = text.find_first_not_of(kPunctuation, at);
        if (at == text.npos) break;
        number = parseReal(text.substr(at));
        // Moves past the number just read to the next punctuation. At the end of the text this is
        // npos, from which the next search finds nothing, and the loop ends.
        at = text.find_first_of(kPunctuation, at);
    }
    return numbers;
}

// Unchecked: `T` must be the type that the kind stands for, and the pointer must not be empty.
template <class T>
T& payload(const std::shared_ptr<void>& shared) {
    return *static_cast<T*>(shared.get());
}

/// Copies share their payload until one of them changes it.
template <class T>
T& unshare(std::shared_ptr<void>& shared) {
    // The copy is shallow: nested values share their payloads again and are split when they are
    // edited in turn. A reference from an edit member must not be kept across a copy of the value,
    // since writing through it would then change both.
    if (shared.use_count() > 1) shared = std::make_shared<T>(payload<T>(shared));
    return payload<T>(shared);
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
// A null pointer gives a null value, not an empty text.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string text) : kind_(Kind::Text), shared_(std::make_shared<std::string>(std::move(text))) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(Array array) : kind_(Kind::Array), shared_(std::make_shared<Array>(std::move(array))) {}

Value::Value(Dictionary dictionary)
    : kind_(Kind::Dictionary), shared_(std::make_shared<Dictionary>(std::move(dictionary))) {}

Value::Value(Object* object) {
    if (!object) return;
    kind_ = Kind::Object;
    shared_ = std::make_shared<Ref<Object>>(object);
}

Value::Value(const Value&) = default;
Value::Value(Value&& other) noexcept {
    // Swapping with a fresh value leaves the source null. Moving member by member would leave its
    // kind set with no payload behind it, and reading it would follow a null pointer.
    swap(other);
}
Value::~Value() = default;

// The parameter is already a separate value, so assigning an element of this value to the value
// itself works: the old payload goes only with `other`, after the swap.
Value& Value::operator=(Value other) noexcept {
    swap(other);
    return *this;
}

void Value::swap(Value& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(integer_, other.integer_);
    std::swap(real_, other.real_);
    std::swap(shared_, other.shared_);
}

// Through its text, so that 0.1f stays 0.1 and does not become 0.10000000149.
void Value::setReal(float number) {
    setReal(parseReal(shortestText(number)));
}

void Value::setReal(double number) {
    kind_ = Kind::Real;
    real_ = number;
}

int64_t Value::asInt64() const {
    // Just inside the range of int64_t, which ends near 9.22e18, because casting a real outside it
    // is undefined. Not-a-number would pass the clamp, so it is tested first.
    constexpr double kLargest = 9e18;
    switch (kind_) {
        case Kind::Real: return std::isnan(real_) ? 0 : static_cast<int64_t>(std::clamp(real_, -kLargest, kLargest));
        case Kind::Text: return parseInteger(payload<std::string>(shared_));
        // Null, containers and objects never set `integer_`, so they read as 0.
        default: return integer_;
    }
}

std::optional<int> Value::asWholeNumber() const {
    const auto fitting = [](auto number) -> std::optional<int> {
        // Compared in the number's own type, before the cast could lose anything.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    };
    switch (kind_) {
        case Kind::Integer: return fitting(integer_);
        // Not-a-number fails the comparison with itself; infinity passes it but is then out of
        // range.
        case Kind::Real: return std::trunc(real_) == real_ ? fitting(real_) : std::nullopt;
        case Kind::Text: {
            const std::string& text = payload<std::string>(shared_);
            int64_t number = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, number);
            // The whole text must be used up. from_chars accepts a minus but no leading space or
            // plus, so "-12" is -12 while " 12", "+12" and "" give nothing, as do digits too many
            // for 64 bits.
            return error == std::errc() && stop == end ? fitting(number) : std::nullopt;
        }
        default: return std::nullopt;
    }
}

double Value::asDouble() const {
    switch (kind_) {
        case Kind::Real: return real_;
        case Kind::Text: return parseReal(payload<std::string>(shared_));
        default: return static_cast<double>(integer_);
    }
}

bool Value::asBool() const {
    // Containers and objects are false even when they are filled. Among texts the test is literal,
    // so "0.0" is true.
    if (kind_ != Kind::Text) return asDouble() != 0;
    const auto& text = payload<std::string>(shared_);
    return !text.empty() && text != "0" && text != "false";
}

std::string Value::asString() const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Integer: return std::to_string(integer_);
        case Kind::Real: return shortestText(real_);
        case Kind::Text: return payload<std::string>(shared_);
        default: return {};
    }
}

const Array& Value::asArray() const& {
    // Static, so that the returned reference outlives the call.
    static const Array empty;
    return isArray() ? payload<Array>(shared_) : empty;
}

Array Value::asArray() && {
    // Returned by value, because a reference into a temporary would dangle. A shared payload is
    // copied before the move, so other holders keep their elements.
    return std::move(editArray());
}

const Dictionary& Value::asDictionary() const& {
    static const Dictionary empty;
    return isDictionary() ? payload<Dictionary>(shared_) : empty;
}

Dictionary Value::asDictionary() && {
    return std::move(editDictionary());
}

Object* Value::object() const {
    return kind_ == Kind::Object ? payload<Ref<Object>>(shared_).get() : nullptr;
}

Point Value::asPoint() const {
    return asRect().origin;
}

Size Value::asSize() const {
    const Point pair = asPoint();
    return {pair.x, pair.y};
}

Rect Value::asRect() const {
    // Works on the text form, so a container gives four zeros and the number 5 gives an x of 5.
    const auto [x, y, width, height] = numbersIn(asString());
    return {x, y, width, height};
}

const Value& Value::operator[](std::string_view key) const& {
    return asDictionary()[key];
}

const Value& Value::element(size_t index) const {
    return asArray()[index];
}

bool Value::has(std::string_view key) const {
    return asDictionary().has(key);
}

size_t Value::size() const {
    return isArray() ? asArray().size() : asDictionary().size();
}

Array& Value::editArray() {
    if (!isArray()) *this = Array();
    return unshare<Array>(shared_);
}

Dictionary& Value::editDictionary() {
    if (!isDictionary()) *this = Dictionary();
    return unshare<Dictionary>(shared_);
}

bool Value::operator==(const Value& other) const {
    // Integer 1 equals real 1.0, but `true` does not equal 1, since a truth value is not a number
    // here.
    if (kind_ != other.kind_) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    switch (kind_) {
        case Kind::Real: return real_ == other.real_;
        case Kind::Text: return payload<std::string>(shared_) == payload<std::string>(other.shared_);
        case Kind::Array: return asArray() == other.asArray();
        case Kind::Dictionary: return asDictionary() == other.asDictionary();
        case Kind::Object: return object() == other.object();
        // Null, truth values and integers; two nulls are equal because both hold 0.
        default: return integer_ == other.integer_;
    }
}

const Value& Value::null() {
    static const Value nothing;
    return nothing;
}

Dictionary::Dictionary() = default;

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
    // A repeated key keeps its first place and takes its last value.
    for (const auto& [key, value] : entries) set(key, value);
}

// The pointer leads into `entries_` and holds only until a key is added or removed.
const Value* Dictionary::find(std::string_view key) const {
    if (!index_.empty()) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].value;
    }
    for (const Entry& entry : entries_) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const Value& Dictionary::operator[](std::string_view key) const {
    const Value* value = find(key);
    return value ? *value : Value::null();
}

int Dictionary::getInt(std::string_view key, int fallback) const {
    return static_cast<int>(getInt64(key, fallback));
}

int64_t Dictionary::getInt64(std::string_view key, int64_t fallback) const {
    const Value& value = (*this)[key];
    return value.isNull() ? fallback : value.asInt64();
}

float Dictionary::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

double Dictionary::getDouble(std::string_view key, double fallback) const {
    const Value& value = (*this)[key];
    return value.isNull() ? fallback : value.asDouble();
}

bool Dictionary::getBool(std::string_view key, bool fallback) const {
    const Value& value = (*this)[key];
    return value.isNull() ? fallback : value.asBool();
}

std::string Dictionary::getString(std::string_view key, std::string_view fallback) const {
    const Value& value = (*this)[key];
    return value.isNull() ? std::string(fallback) : value.asString();
}

Dictionary& Dictionary::set(std::string_view key, Value value) {
    // `value` is a copy of its own, so it may come from an entry of this dictionary even if adding
    // the key moves the entries.
    edit(key) = std::move(value);
    return *this;
}

Value& Dictionary::edit(std::string_view key) {
    if (const Value* value = find(key)) return const_cast<Value&>(*value);
    entries_.push_back({std::string(key), Value()});
    // With 16 walked keys, the 17th builds the index for all entries; later keys are added to it
    // one by one.
    if (!index_.empty()) {
        index_.emplace(key, entries_.size() - 1);
    } else if (entries_.size() > kWalkedKeys) {
        indexEntries();
    }
    return entries_.back().value;
}

void Dictionary::remove(std::string_view key) {
    const auto entry = std::find_if(begin(), end(), [key](const Entry& each) { return each.key == key; });
    if (entry == end()) return;
    entries_.erase(entry);
    // Erasing shifted the later entries, so their indexed places are stale. Going from 17 keys to
    // 16 leaves the index empty, and find walks again.
    index_.clear();
    if (entries_.size() > kWalkedKeys) indexEntries();
}

void Dictionary::clear() {
    entries_.clear();
    index_.clear();
}

// The index must be empty before this, as emplace would keep an old place.
void Dictionary::indexEntries() {
    index_.reserve(entries_.size());
    for (size_t place = 0; place < entries_.size(); ++place) index_.emplace(entries_[place].key, place);
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.key);
    return names;
}

bool Dictionary::operator==(const Dictionary& other) const {
    // Keys are unique, so with equal sizes it is enough to look up one side's keys in the other.
    return size() == other.size() && std::all_of(begin(), end(), [&other](const Entry& entry) {
               const Value* value = other.find(entry.key);
               return value && *value == entry.value;
           });
}

}  // namespace engine
