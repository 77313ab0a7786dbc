#include "game/script/player/ScriptVariables.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <random>
#include <unordered_map>

using namespace engine;

namespace {

constexpr std::string_view kJoin = "@+";
/// From the loosest to the tightest.
constexpr std::string_view kOperators[] = {kJoin, "+", "-", "*", "/", "%", "^"};
constexpr std::string_view kNumberCharacters = "0123456789-";
/// Parentheses whose result holds parentheses again, from a variable or from a text that could not be worked out, are
/// worked on again. This many characters of such work for each character of the expression, and it is one that cannot
/// be worked out.
constexpr size_t kParenthesisWorkPerCharacter = 16;

bool isVariable(std::string_view text) {
    return text.starts_with('@');
}

/// The empty text is a number too, which is what makes "-5" a subtraction from 0.
bool isNumber(std::string_view text) {
    return text.find_first_not_of(kNumberCharacters) == std::string_view::npos;
}

/// The integer that a number begins with, or 0. Nothing when it is too large.
std::optional<int> integerOf(std::string_view number) {
    int value = 0;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) return std::nullopt;
    return value;
}

/// Doubles hold every result that fits an int exactly, and the others without trapping.
double apply(char sign, double left, double right) {
    switch (sign) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return right != 0 ? left / right : NAN;
        case '%': return std::fmod(left, right);
        default: return std::pow(left, right);
    }
}

/// Nothing for a divisor of 0 and on overflow.
std::optional<int> calculate(char sign, int left, int right) {
    const double result = std::trunc(apply(sign, left, right));
    if (!(result >= INT_MIN && result <= INT_MAX)) return std::nullopt;
    return static_cast<int>(result);
}

bool compare(const std::string& left, const std::string& sign, const std::string& right) {
    const float a = Value(left).asFloat(), b = Value(right).asFloat();
    if (sign == ">=") return a >= b;
    if (sign == "<=") return a <= b;
    if (sign == ">") return a > b;
    if (sign == "<") return a < b;
    return sign == "!=" || sign == "<>" ? left != right : left == right;
}

// ---- Hashes of pieces: polynomials modulo a prime, at a point chosen at random so that no script can aim at it.

constexpr uint64_t kModulus = (uint64_t{1} << 61) - 1;

uint64_t multiply(uint64_t a, uint64_t b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<uint64_t>(((product & kModulus) + (product >> 61)) % kModulus);
}

uint64_t point() {
    static const uint64_t chosen = [] {
        std::random_device random;
        const uint64_t drawn = (uint64_t{random()} << 32) | random();
        return drawn % (kModulus - 512) + 256;
    }();
    return chosen;
}

uint64_t extend(uint64_t hash, char character) {
    return (multiply(hash, point()) + static_cast<unsigned char>(character) + 1) % kModulus;
}

uint64_t hashOf(std::string_view text) {
    uint64_t hash = 0;
    for (const char character : text) hash = extend(hash, character);
    return hash;
}

/// The hash of any piece of one text, each in constant time once the text has been read.
class PieceHashes {
public:
    explicit PieceHashes(std::string_view text) : prefixes_(text.size() + 1), powers_(text.size() + 1, 1) {
        for (size_t at = 0; at < text.size(); ++at) {
            prefixes_[at + 1] = extend(prefixes_[at], text[at]);
            powers_[at + 1] = multiply(powers_[at], point());
        }
    }
    uint64_t of(size_t begin, size_t end) const {
        return (prefixes_[end] + kModulus - multiply(prefixes_[begin], powers_[end - begin])) % kModulus;
    }

private:
    std::vector<uint64_t> prefixes_, powers_;
};

}  // namespace

/// Reads one text of a script as an item or as an expression without parentheses. Each piece of the text that the
/// rules look at is worked out once and kept, so the rules' trying of one operator after another costs no more than
/// a few looks at each piece, and a result is written out only at the end.
class ScriptReading {
public:
    ScriptReading(const ScriptVariables& variables, std::string_view text)
        : variables_(variables), text_(text), hashes_(text), oddities_(text.size() + 1) {
        for (size_t at = 0; at < text.size(); ++at) {
            oddities_[at + 1] = oddities_[at] + (kNumberCharacters.find(text[at]) == std::string_view::npos);
        }
    }

    std::string item() const {
        // The item rule splits at the first "@+" and reads the rest the same way: from the right, each part is
        // joined to the result of the rest, unless both are numbers, which makes the whole rest one text.
        std::vector<size_t> joins;
        for (size_t at = text_.find(kJoin); at != std::string_view::npos; at = text_.find(kJoin, at + kJoin.size())) {
            joins.push_back(at);
        }
        std::vector<std::string_view> reversed{lookUp(joins.empty() ? 0 : joins.back() + kJoin.size(), text_.size())};
        bool number = isNumber(reversed.back());
        for (size_t join = joins.size(); join-- > 0;) {
            const size_t begin = join == 0 ? 0 : joins[join - 1] + kJoin.size();
            const std::string_view part = lookUp(begin, joins[join]);
            if (!(isNumber(part) && number)) {
                reversed.push_back(part);
                number = false;
            } else {
                reversed = {lookUp(begin, text_.size())};
                number = isNumber(reversed.back());
            }
        }
        std::string result;
        for (auto part = reversed.rbegin(); part != reversed.rend(); ++part) result += *part;
        return result;
    }

    std::string expression() {
        for (const std::string_view sign : kOperators) {
            std::vector<size_t>& places = operatorPlaces_.emplace_back();
            for (size_t at = text_.find(sign); at != std::string_view::npos; at = text_.find(sign, at + sign.size())) {
                places.push_back(at);
            }
        }
        return written(evaluate(0, text_.size()));
    }

private:
    /// What a piece gives: itself or a variable's text (`text`), a whole number, or two results joined.
    struct Result {
        enum class Kind { Text, Integer, Joined } kind = Kind::Text;
        std::string_view text;
        bool number = false;
        std::optional<int> integer;
        int left = -1, right = -1;
    };

    /// A piece as a leaf: the variable that it names, or itself.
    std::string_view lookUp(size_t begin, size_t end) const {
        const std::string_view piece = text_.substr(begin, end - begin);
        if (!isVariable(piece)) return piece;
        const ScriptVariables::Variable* variable = variables_.variableNamed(piece, hashes_.of(begin, end));
        return variable ? std::string_view(variable->text) : std::string_view();
    }

    Result leaf(size_t begin, size_t end) const {
        const std::string_view piece = text_.substr(begin, end - begin);
        if (isVariable(piece)) {
            const ScriptVariables::Variable* variable = variables_.variableNamed(piece, hashes_.of(begin, end));
            if (!variable) return {.number = true, .integer = 0};
            return {.text = variable->text, .number = variable->number, .integer = variable->integer};
        }
        const bool number = oddities_[end] == oddities_[begin];
        return {.text = piece, .number = number, .integer = number ? integerOf(piece) : std::nullopt};
    }

    /// The first place of an operator within the piece, if it is not escaped there.
    std::optional<size_t> split(size_t sign, size_t begin, size_t end) const {
        const std::vector<size_t>& places = operatorPlaces_[sign];
        const auto found = std::lower_bound(places.begin(), places.end(), begin);
        const size_t length = kOperators[sign].size();
        if (found == places.end() || *found + length > end) return std::nullopt;
        if (*found >= begin + length && text_[*found - length] == '\\') return std::nullopt;
        return *found;
    }

    std::optional<Result> combine(size_t sign, int left, int right) const {
        const Result &a = results_[left], &b = results_[right];
        if (kOperators[sign] == kJoin) {
            if (a.number && b.number) return std::nullopt;
            return Result{.kind = Result::Kind::Joined, .left = left, .right = right};
        }
        if (!a.number || !b.number || !a.integer || !b.integer) return std::nullopt;
        const std::optional<int> value = calculate(kOperators[sign].front(), *a.integer, *b.integer);
        if (!value) return std::nullopt;
        return Result{.kind = Result::Kind::Integer, .number = true, .integer = value};
    }

    /// The result of the piece from `begin` to `end`, as the index of the kept result. Works on a stack of its own:
    /// each piece tries the operators in turn, and an operator's two sides are worked out first when they are new.
    int evaluate(size_t begin, size_t end) {
        struct Piece {
            size_t begin, end, sign;
        };
        std::vector<Piece> pending{{begin, end, 0}};
        while (!pending.empty()) {
            Piece& piece = pending.back();
            if (piece.sign == std::size(kOperators)) {
                keep(piece.begin, piece.end, leaf(piece.begin, piece.end));
                pending.pop_back();
                continue;
            }
            const std::optional<size_t> at = split(piece.sign, piece.begin, piece.end);
            if (!at) {
                ++piece.sign;
                continue;
            }
            const size_t after = *at + kOperators[piece.sign].size();
            const std::optional<int> left = kept(piece.begin, *at), right = kept(after, piece.end);
            if (!left || !right) {
                // `piece` is not used again before this pair has been worked out.
                const Piece next = left ? Piece{after, piece.end, 0} : Piece{piece.begin, *at, 0};
                pending.push_back(next);
                continue;
            }
            if (const std::optional<Result> result = combine(piece.sign, *left, *right)) {
                keep(piece.begin, piece.end, *result);
                pending.pop_back();
            } else {
                ++piece.sign;
            }
        }
        return *kept(begin, end);
    }

    static uint64_t keyOf(size_t begin, size_t end) { return (uint64_t{begin} << 32) | end; }
    std::optional<int> kept(size_t begin, size_t end) const {
        const auto found = resultOf_.find(keyOf(begin, end));
        return found == resultOf_.end() ? std::nullopt : std::optional(found->second);
    }
    void keep(size_t begin, size_t end, Result result) {
        resultOf_.emplace(keyOf(begin, end), static_cast<int>(results_.size()));
        results_.push_back(result);
    }

    std::string written(int result) const {
        std::string text;
        std::vector<int> pending{result};
        while (!pending.empty()) {
            const Result& each = results_[pending.back()];
            pending.pop_back();
            if (each.kind == Result::Kind::Joined) {
                pending.push_back(each.right);
                pending.push_back(each.left);
            } else if (each.kind == Result::Kind::Integer) {
                text += std::to_string(*each.integer);
            } else {
                text += each.text;
            }
        }
        return text;
    }

    const ScriptVariables& variables_;
    std::string_view text_;
    PieceHashes hashes_;
    /// How many characters that no number holds stand before each place.
    std::vector<size_t> oddities_;
    /// For each operator, where it stands in the text.
    std::vector<std::vector<size_t>> operatorPlaces_;
    std::vector<Result> results_;
    std::unordered_map<uint64_t, int> resultOf_;
};

namespace {

std::string evaluate(const ScriptVariables& variables, std::string_view text) {
    return ScriptReading(variables, text).expression();
}

/// The expression with each "(" and the first ")" after it replaced by the result of what lies between them, over and
/// over; nothing when that goes on for too long. What is still to be read is `front` followed by the text from `rest`,
/// so that no round copies the text behind it.
std::optional<std::string> withoutParentheses(const ScriptVariables& variables, std::string_view text) {
    std::string done, front;
    size_t rest = 0;
    size_t work = 0;
    const size_t mostWork = kParenthesisWorkPerCharacter * text.size() + 64;
    // A result may hold parentheses of its own, from a variable; counting the rounds keeps that from going on for ever.
    for (auto rounds = std::count(text.begin(), text.end(), ')'); rounds > 0; --rounds) {
        std::string inside;
        if (const size_t open = front.find('('); open != std::string::npos) {
            const size_t close = front.find(')', open);
            const size_t closeAfter = close == std::string::npos ? text.find(')', rest) : std::string::npos;
            if (close == std::string::npos && closeAfter == std::string::npos) break;
            done.append(front, 0, open);
            if (close != std::string::npos) {
                inside = front.substr(open + 1, close - open - 1);
                front.erase(0, close + 1);
            } else {
                inside = front.substr(open + 1);
                inside.append(text.substr(rest, closeAfter - rest));
                front.clear();
                rest = closeAfter + 1;
            }
        } else {
            const size_t begin = text.find('(', rest);
            const size_t close = begin == std::string_view::npos ? begin : text.find(')', begin);
            if (close == std::string_view::npos) break;
            done += front;
            done.append(text.substr(rest, begin - rest));
            inside = text.substr(begin + 1, close - begin - 1);
            front.clear();
            rest = close + 1;
        }
        work += inside.size() + front.size() + 2;
        if (work > mostWork) return std::nullopt;
        front.insert(0, evaluate(variables, inside));
    }
    return done + front + std::string(text.substr(rest));
}

}  // namespace

std::string ScriptVariables::getVar(const std::string& name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::string() : found->second.text;
}

void ScriptVariables::setVar(const std::string& name, const std::string& value) {
    if (!isVariable(name)) return;
    Variable variable{.text = reviewItem(value)};
    variable.number = isNumber(variable.text);
    variable.integer = variable.number ? integerOf(variable.text) : std::nullopt;
    variables_.insert_or_assign(name, std::move(variable));
    nameHashes_.insert(hashOf(name));
}

const ScriptVariables::Variable* ScriptVariables::variableNamed(std::string_view piece, uint64_t hash) const {
    if (!nameHashes_.contains(hash)) return nullptr;
    const auto found = variables_.find(piece);
    return found == variables_.end() ? nullptr : &found->second;
}

std::vector<std::string> ScriptVariables::dumpVariable() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : variables_) names.push_back(name);
    return names;
}

std::string ScriptVariables::reviewItem(const std::string& text) const {
    return ScriptReading(*this, text).item();
}

std::string ScriptVariables::reviewItemEval(std::string text) const {
    const std::optional<std::string> plain = withoutParentheses(*this, text);
    if (!plain) return isVariable(text) ? getVar(text) : text;
    return evaluate(*this, *plain);
}

bool ScriptVariables::cond_review(const Array& condition) const {
    const auto isOperand = [&](size_t index) { return condition[index].isString() || condition[index].isNumber(); };
    const auto item = [&](size_t index) { return reviewItem(condition[index].asString()); };
    if (condition.size() == 2) return !item(1).empty() && item(1) != "0";
    return condition.size() == 4 && isOperand(1) && isOperand(2) && isOperand(3) &&
           compare(item(1), condition[2].asString(), item(3));
}
