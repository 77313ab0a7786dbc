#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "game/collection/records/ColorAttribute.h"
#include "game/data/database/ZQSQLiteManager.h"

/// How the accessors move records in and out of their tables.
namespace sql {

inline std::string toText(int number) {
    return std::to_string(number);
}
inline std::string toText(float number) {
    return engine::format("%f", number);
}
inline std::string toText(const std::string& text) {
    return text;
}

template <class... Args>
SqlValues values(const Args&... args) {
    return {toText(args)...};
}

template <class T>
T fromText(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(engine::parseReal(text));
    } else {
        return static_cast<T>(engine::parseInteger(text));
    }
}

/// A column and the field of `Record` that it fills. "<loc>" in the name stands for the locale code.
template <class Record>
struct Column {
    const char* name;
    std::variant<int Record::*, bool Record::*, float Record::*, std::string Record::*, ColorAttribute Record::*> field;
};

/// A SELECT without its column list. Texts come from the accessors only; callers give nothing but numbers.
class Query {
public:
    /// `from` is the table with its joins.
    explicit Query(std::string from) : from_(std::move(from)) {}

    /// Conditions add up.
    Query& where(const std::string& condition);
    /// Without a value, or with an empty list, there is no condition.
    Query& whereEquals(const std::string& column, std::optional<int> value);
    Query& whereIn(const std::string& column, const std::vector<int>& values);

    Query& orderBy(const std::string& term);
    /// Target 2n sorts up by column n and target 2n + 1 down. Any other adds nothing.
    template <class Target>
    Query& orderBy(const std::vector<Target>& targets, std::span<const char* const> columns) {
        for (Target target : targets) {
            const auto index = static_cast<size_t>(target);
            if (index / 2 < columns.size()) orderBy(std::string(columns[index / 2]) + (index % 2 ? " DESC" : " ASC"));
        }
        return *this;
    }

    std::vector<SqlValues> rows(ZQSQLiteManager& connection, const std::vector<std::string>& columns) const;

    template <class Record, size_t N>
    engine::RefVector<Record> records(ZQSQLiteManager& connection, const Column<Record> (&columns)[N]) const {
        std::vector<std::string> names;
        for (const auto& column : columns) names.push_back(column.name);

        engine::RefVector<Record> result;
        for (const SqlValues& row : rows(connection, names)) {
            Record* record = result.emplace_back(Record::create());
            for (size_t i = 0; i < N; ++i) {
                std::visit([&]<class T>(T Record::*field) { record->*field = fromText<T>(row[i]); }, columns[i].field);
            }
        }
        return result;
    }

private:
    std::string from_;
    std::vector<std::string> conditions_;
    std::vector<std::string> order_;
    SqlValues parameters_;
};

/// Writes one row in place of the one with the same key, and answers whether it was stored. The columns that it leaves
/// out take their defaults.
bool replaceRow(ZQSQLiteManager& connection, const std::string& table, const std::vector<std::string>& columns,
                const SqlValues& values);

template <class Record, size_t N>
bool replaceRecord(ZQSQLiteManager& connection, const std::string& table, const Column<Record> (&columns)[N],
                   const Record& record) {
    std::vector<std::string> names;
    SqlValues texts;
    for (const auto& column : columns) {
        names.push_back(column.name);
        texts.push_back(std::visit([&](auto field) { return toText(record.*field); }, column.field));
    }
    return replaceRow(connection, table, names, texts);
}

}  // namespace sql
