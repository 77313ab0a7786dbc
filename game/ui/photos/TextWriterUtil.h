#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

/// A small store in a text file of the writable directory: one line of key, space and value for each entry.
class TextWriterUtil : public engine::Object {
public:
    static TextWriterUtil* create(const std::string& fileName);
    explicit TextWriterUtil(std::string fileName) : fileName_(std::move(fileName)) {}

    static std::string getCachePath();

    /// Empty when the file or the key is missing.
    std::string getStringForKey(const std::string& key) const;
    std::map<std::string, std::string> getAllStrings() const;
    /// Rewrites the file in key order. A key or a value with white space, which a line cannot hold, is not stored.
    void setString(const std::string& key, const std::string& value) const;

private:
    std::string fileName_;
};
