/*
 * Loads a folder of JSON files into tables and single values, and finds rows by the texts in
 * chosen columns. Look-ups share indexes that are built on first use and hold pointers into the
 * tables' rows. Editing a table therefore drops them all, and the edits must be finished before
 * the next look-up.
 */
#include "server/core/Master.h"

#include <filesystem>
#include <stdexcept>

#include "server/core/Files.h"
#include "server/core/Refusal.h"

namespace server {

Master::Master(const std::string& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const auto tables = Json::parse(readFile(file.path()).value_or(""));
        // A file that cannot be read counts as empty text, which does not parse either, so it also
        // stops the loading.
        if (!tables) throw std::runtime_error(file.path().string() + " is not JSON");
        for (const auto& [name, rows] : tables->members()) {
            if (rows.isArray()) {
                std::vector<Json>& table = tables_[name];
                table.insert(table.end(), rows.items().begin(), rows.items().end());
            } else {
                values_.set(name, rows);
            }
        }
    }
}

const std::vector<Json>& Master::table(const std::string& name) const {
    const auto found = tables_.find(name);
    if (found == tables_.end()) throw std::runtime_error("the master data has no table " + name);
    return found->second;
}

std::vector<Json>& Master::editTable(const std::string& name) {
    indexes_.clear();
    return tables_[name];
}

const std::vector<const Json*>& Master::lookUp(const std::string& name, Key key) const {
    const auto& rows = table(name);
    std::string columns = name;
    std::string wanted;
    // For table "t" and key {{"a", 1}, {"b", 2}} the index is "t|a|b" and the entry "|1|2". The
    // same columns in another order make a second index. Values match as text, so 1 finds "1" but
    // not "01".
    for (const auto& [column, value] : key) {
        columns += '|' + column;
        wanted += '|' + value.text();
    }

    Index& index = indexes_[columns];
    if (index.empty()) {
        for (const Json& row : rows) {
            std::string values;
            for (const auto& column : key) values += '|' + row[column.first].text();
            index[values].push_back(&row);
        }
    }
    static const std::vector<const Json*> none;
    const auto found = index.find(wanted);
    return found == index.end() ? none : found->second;
}

const Json* Master::find(const std::string& name, Key key) const {
    const auto& matching = lookUp(name, key);
    return matching.empty() ? nullptr : matching.front();
}

const Json& Master::row(const std::string& name, Key key) const {
    const Json* row = find(name, key);
    require(row);
    return *row;
}

std::vector<Json> Master::rows(const std::string& name, Key key) const {
    std::vector<Json> result;
    // Copies the rows, so the result outlasts later edits, unlike the pointer from `find`.
    for (const Json* row : lookUp(name, key)) result.push_back(*row);
    return result;
}

}  // namespace server
