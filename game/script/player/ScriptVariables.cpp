#include "game/script/player/ScriptVariables.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

using namespace engine;

namespace {

constexpr std::string_view kJoin = "@+";
/// From the loosest to the tightest.
constexpr std::string_view kOperators[] = {kJoin, "+", "-", "*", "/", "%", "^"};

bool isVariable(const std::string& text) {
    return text.starts_with('@');
}

/// The empty text is a number too, which is what makes "-5" a subtraction from 0.
bool isNumber(const std::string& text) {
    return text.find_first_not_of("0123456789-") == std::string::npos;
}

/// The integer that a number begins with, or 0. Nothing when it is too large.
std::optional<int> integerOf(const std::string& number) {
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

/// Nothing when the operator does not fit the operands, for a divisor of 0, and on overflow.
std::optional<std::string> combine(std::string_view sign, const std::string& left, const std::string& right) {
    const bool numbers = isNumber(left) && isNumber(right);
    if (sign == kJoin) return numbers ? std::nullopt : std::optional(left + right);
    const std::optional<int> a = integerOf(left), b = integerOf(right);
    if (!numbers || !a || !b) return std::nullopt;
    const double result = std::trunc(apply(sign.front(), *a, *b));
    if (!(result >= INT_MIN && result <= INT_MAX)) return std::nullopt;
    return std::to_string(static_cast<int>(result));
}

bool compare(const std::string& left, const std::string& sign, const std::string& right) {
    const float a = Value(left).asFloat(), b = Value(right).asFloat();
    if (sign == ">=") return a >= b;
    if (sign == "<=") return a <= b;
    if (sign == ">") return a > b;
    if (sign == "<") return a < b;
    return sign == "!=" || sign == "<>" ? left != right : left == right;
}

}  // namespace

std::string ScriptVariables::getVar(const std::string& name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::string() : found->second;
}

void ScriptVariables::setVar(const std::string& name, const std::string& value) {
    if (isVariable(name)) variables_[name] = reviewItem(value);
}

std::vector<std::string> ScriptVariables::dumpVariable() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : variables_) names.push_back(name);
    return names;
}

std::string ScriptVariables::lookUp(const std::string& text) const {
    return isVariable(text) ? getVar(text) : text;
}

std::string ScriptVariables::reviewItem(const std::string& text) const {
    const size_t at = text.find(kJoin);
    if (at == std::string::npos) return lookUp(text);
    return combine(kJoin, reviewItem(text.substr(0, at)), reviewItem(text.substr(at + kJoin.size())))
        .value_or(lookUp(text));
}

std::string ScriptVariables::reviewItemEval(std::string text) const {
    // A result may hold parentheses of its own, from a variable; counting the rounds keeps that from going on for ever.
    for (auto rounds = std::count(text.begin(), text.end(), ')'); rounds > 0; --rounds) {
        const size_t open = text.find('('), close = text.find(')', open);
        if (close == std::string::npos) break;
        text.replace(open, close - open + 1, reviewItemEval(text.substr(open + 1, close - open - 1)));
    }
    for (const std::string_view sign : kOperators) {
        const size_t at = text.find(sign);
        if (at == std::string::npos || (at >= sign.size() && text[at - sign.size()] == '\\')) continue;
        const auto result =
            combine(sign, reviewItemEval(text.substr(0, at)), reviewItemEval(text.substr(at + sign.size())));
        if (result) return *result;
    }
    return lookUp(text);
}

bool ScriptVariables::cond_review(const Array& condition) const {
    const auto isOperand = [&](size_t index) { return condition[index].isString() || condition[index].isNumber(); };
    const auto item = [&](size_t index) { return reviewItem(condition[index].asString()); };
    if (condition.size() == 2) return !item(1).empty() && item(1) != "0";
    return condition.size() == 4 && isOperand(1) && isOperand(2) && isOperand(3) &&
           compare(item(1), condition[2].asString(), item(3));
}
