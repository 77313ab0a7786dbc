#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The text form of the battle save: {"key":"value","list":["1","2"],}. It is not JSON: every plain value is quoted,
// a comma follows the last pair, and quotes protect nothing, so a text has its commas, braces, brackets and
// backslashes written as a backslash and two hexadecimal digits.
//
// A record lists its fields once, in a function that takes either a `Writer` or a `Reader`:
//
//     form.field("hp", member.hp);
namespace saveText {

std::string escaped(std::string_view text);
std::string unescaped(std::string_view text);

/// Whether the text is one object whose braces and brackets all close in order.
bool isWholeObject(std::string_view text);

/// The list of the texts that `write` makes of the elements.
template <class Element, class Write>
std::string list(const std::vector<Element>& elements, Write write) {
    std::string text = "[";
    for (const Element& element : elements) text += (text.size() > 1 ? "," : "") + write(element);
    return text + "]";
}

class Writer {
public:
    void field(const char* key, int value) { raw(key, quoted(value)); }
    void field(const char* key, float value) { raw(key, quoted(value)); }
    void field(const char* key, const std::string& text) { raw(key, '"' + escaped(text) + '"'); }
    template <class Number>
    void field(const char* key, const std::vector<Number>& numbers) {
        raw(key, list(numbers, [](Number number) { return quoted(number); }));
    }
    /// A value that is a list or an object already.
    void raw(const std::string& key, const std::string& value) { text_ += '"' + key + "\":" + value + ','; }
    /// A whole pair with its comma.
    void fragment(const std::string& pair) { text_ += pair; }

    std::string object() const { return '{' + text_ + '}'; }
    /// The same without the last comma.
    std::string tightObject() const { return '{' + text_.substr(0, text_.size() - 1) + '}'; }

private:
    static std::string quoted(int value) { return '"' + std::to_string(value) + '"'; }
    static std::string quoted(float value);

    std::string text_;
};

/// A missing key reads as 0 or as empty.
class Reader {
public:
    explicit Reader(std::string_view object);

    void field(const char* key, int& value) const;
    void field(const char* key, bool& value) const;
    void field(const char* key, float& value) const;
    void field(const char* key, std::string& text) const { text = unescaped(raw(key)); }
    void field(const char* key, std::vector<int>& numbers) const;
    void field(const char* key, std::vector<float>& numbers) const;

    std::string raw(const std::string& key) const;
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
};

}  // namespace saveText
