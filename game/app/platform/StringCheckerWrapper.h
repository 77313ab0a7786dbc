#pragma once

#include <string>

/// Finds the characters that names and messages may not hold.
class StringCheckerWrapper {
public:
    /// True for emoji, symbols and combining marks, and for any text when the Java side cannot be reached.
    static bool hasEmoji(const std::string& text);
};
