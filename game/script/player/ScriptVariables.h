#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// The variables of a script and the little language that reads them. Everything is a text, and only names that begin
/// with "@" are variables.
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
    std::string lookUp(const std::string& text) const;

    std::map<std::string, std::string> variables_;
};
