#pragma once

#include <string>
#include <vector>

#include "server/core/Json.h"

struct sqlite3;

namespace server {

/// The server's database: JSON documents, each filed under a kind and a number. Failures are thrown.
class Store {
public:
    explicit Store(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void begin();
    void commit();
    void rollBack() noexcept;

    /// Null when there is no such document.
    Json read(const std::string& kind, int id);
    /// Writing null removes the document.
    void write(const std::string& kind, int id, const Json& document);
    /// The numbers of the documents of a kind, ascending.
    std::vector<int> ids(const std::string& kind);

private:
    /// Runs a statement and answers the first column of its rows.
    std::vector<std::string> run(const char* sql, const std::vector<std::string>& arguments = {});

    sqlite3* database_ = nullptr;
};

}  // namespace server
