#pragma once

#include <map>
#include <string>
#include <string_view>

/// The texts of one language, read from lines of the form "KEY" = "value";
class TextTable {
public:
    /// Adds the entries of a file; of two equal keys the first stays. Lines that hold a comment mark anywhere are
    /// skipped. Answers the value of the last line with the key `wanted`, empty when there is none.
    std::string load(std::string_view file, std::string_view wanted);

    /// Null when the key is not in the table.
    const std::string* find(const std::string& key) const;
    const std::map<std::string, std::string>& entries() const { return entries_; }

private:
    std::map<std::string, std::string> entries_;
};
