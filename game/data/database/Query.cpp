/*
 * Builds one SELECT from the conditions, order terms and bound numbers gathered on a `Query`, and
 * runs it through the connection given to `rows`. Values and their "?" marks are matched by
 * position alone, so both must be added in the same order. Row writes bypass the builder and go
 * straight to the connection.
 */
#include "game/data/database/Query.h"

#include "game/ui/text/LocalizedString.h"

namespace sql {
namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) text.append(text.empty() ? "" : separator).append(part);
    return text;
}

std::string localized(std::string text) {
    constexpr std::string_view kMark = "<loc>";
    size_t at = text.find(kMark);
    if (at == std::string::npos) return text;
    const std::string locale = LocalizedString::getLocaleCode();
    // The search resumes where the locale was put in, so a locale code must not contain the mark
    // itself. With "en", "name_" followed by the mark becomes "name_en".
    for (; at != std::string::npos; at = text.find(kMark, at)) text.replace(at, kMark.size(), locale);
    return text;
}

}  // namespace

Query& Query::where(const std::string& condition) {
    conditions_.push_back(condition);
    return *this;
}

Query& Query::whereEquals(const std::string& column, std::optional<int> value) {
    if (!value) return *this;
    // Bound as text; a numeric column's affinity turns it back for the comparison. Text given to
    // `where` directly must hold no "?", as it would take this parameter.
    parameters_.push_back(toText(*value));
    return where(column + " = ?");
}

Query& Query::whereIn(const std::string& column, const std::vector<int>& values) {
    if (values.empty()) return *this;
    // Whole numbers are safe in the text, and SQLite takes no more than 999 parameters.
    std::vector<std::string> numbers;
    for (int value : values) numbers.push_back(toText(value));
    return where(column + " IN (" + joined(numbers, " , ") + ")");
}

Query& Query::orderBy(const std::string& term) {
    order_.push_back(term);
    return *this;
}

// A failed query and one without matches both give an empty list.
std::vector<SqlValues> Query::rows(ZQSQLiteManager& connection, const std::vector<std::string>& columns) const {
    std::string text = "SELECT " + localized(joined(columns, ", ")) + " FROM " + from_;
    if (!conditions_.empty()) text += " WHERE " + joined(conditions_, " AND ");
    if (!order_.empty()) text += " ORDER BY " + joined(order_, " , ");
    return connection.getValuesForKey(text, parameters_);
}

bool replaceRow(ZQSQLiteManager& connection, const std::string& table, const std::vector<std::string>& columns,
                const SqlValues& values) {
    return connection.storeRow(ZQSQLiteManager::OnConflict::Replace, table, columns, values);
}

}  // namespace sql
