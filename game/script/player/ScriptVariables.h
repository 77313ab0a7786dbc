#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"

/// The variables of a script and the little language that reads them. Everything is a text, and only names that begin
/// with "@" are variables.
///
/// Items and expressions are read in time that grows with their length, not faster, and without recursion, since
/// scripts come from the network like any other download.
class ScriptVariables {
public:
    /// Empty for a variable that has not been set.
    std::string getVar(const std::string& name) const;
    /// The value is read as an item once more.
    void setVar(const std::string& name, const std::string& value);
    std::vector<std::string> dumpVariable() const;

    /// An item is a variable, a plain text, or items joined by "@+".
    std::string reviewItem(const std::string& text) const;
    /// An integer expression. A chain of one operator groups to the right, and of "@+ + - * / % ^" each binds more
    /// tightly than the one before. What cannot be worked out stays as it is written.
    std::string reviewItemEval(std::string text) const;
    /// `[target, item]` or `[target, left, operator, right]`; the target plays no part here.
    bool cond_review(const engine::Array& condition) const;

private:
    /// Reads one item or expression.
    friend class ScriptReading;

    /// A variable's text with what the expressions need to know of it, worked out once when it is set.
    struct Variable {
        std::string text;
        /// All digits and "-", or empty.
        bool number = false;
        /// The whole number that the text begins with; none when it is too large for an int.
        std::optional<int> integer;
    };

    /// The variable that a piece of a text names, whose hash is `hash`; null when there is none. The hash spares
    /// reading the piece again for each of the many pieces of an expression that name nothing.
    const Variable* variableNamed(std::string_view piece, std::uint64_t hash) const;

    std::map<std::string, Variable, std::less<>> variables_;
    /// The hash of every name in `variables_`.
    std::unordered_set<std::uint64_t> nameHashes_;
};
