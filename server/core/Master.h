#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/core/Json.h"

namespace server {

/// The master data: the tables that the game has a copy of, and those that only the server knows.
class Master {
public:
    /// Columns and the values that a row must have in them.
    using Key = std::initializer_list<Json::Member>;

    /// Takes the tables of every JSON file in `folder`, each an object of table names and their rows. A table may
    /// be spread over several files, in no particular order.
    explicit Master(const std::string& folder);

    const std::vector<Json>& table(const std::string& name) const;
    /// A table to change, before anything is looked up again.
    std::vector<Json>& editTable(const std::string& name);

    /// The first row with that key, or null.
    const Json* find(const std::string& table, Key key) const;
    /// The first row with that key. The request is refused when there is none.
    const Json& row(const std::string& table, Key key) const;
    std::vector<Json> rows(const std::string& table, Key key) const;

    /// A member of one of the files that is not a table.
    const Json& value(const std::string& name) const { return values_[name]; }
    /// One to change.
    void setValue(const std::string& name, Json value) { values_.set(name, std::move(value)); }

private:
    /// A table's rows by their values in certain columns.
    using Index = std::map<std::string, std::vector<const Json*>>;

    const std::vector<const Json*>& lookUp(const std::string& table, Key key) const;

    std::map<std::string, std::vector<Json>> tables_;
    /// By table and columns, each made when first asked for.
    mutable std::map<std::string, Index> indexes_;
    Json values_;
};

}  // namespace server
