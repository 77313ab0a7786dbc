/*
 * Answers the game's version check. It compares the version the game holds of each client table
 * with the versions of the rows, and sends the newer rows with the versions to remember. Asset
 * revisions, file lists and release switches are then merged into the same reply.
 */
#include "server/data/VersionCheck.h"

#include <algorithm>

namespace server {

namespace {

// Each must exist in the master data, or `table` throws and the whole check fails.
constexpr const char* clientTables[] = {
    "mst_grimoires",       "mst_skills", "mst_group_skills",    "mst_types",     "mst_evolutions",      "mst_dungeons",
    "mst_dungeons_layers", "mst_arms",   "mst_arms_evolutions", "mst_materials", "mst_materials_spots", "mst_patterns",
};

Json asTexts(const Json& row) {
    Json texts;
    for (const auto& [column, value] : row.members()) {
        // Null columns are left out of the row; numbers go out as their text.
        if (!value.isNull()) texts.set(column, value.text());
    }
    return texts;
}

/// Versions are dates, which compare as texts.
Json masterDifferences(const Request& request) {
    // Made an object now, so that it is sent as {} and not as null when nothing is newer.
    Json diffs = Json::object();
    Json versions;
    for (const char* table : clientTables) {
        const std::string& held = request["versions"][table].text();
        std::string newest = held;
        for (const Json& row : request.world.master.table(table)) {
            // Compared with `held`, not `newest`, as rows need not be sorted: with "2015-01-01"
            // held, rows of "2015-03-01" and then "2015-02-01" are both sent. A table without a
            // reported version reads as empty text, which sorts before every date.
            if (row["version"].text() <= held) continue;
            diffs.at(table).push(asTexts(row));
            newest = std::max(newest, row["version"].text());
        }
        versions.set(table, newest);
    }
    return Json::object({{"diffs", diffs}, {"versions", versions}});
}

/// The game takes a file list as JSON text inside the reply.
std::string fileList(const World& world, const std::string& name) {
    return Json::arrayOf(world.master.table(name)).print();
}

Json revisions(const World& world) {
    return Json::object({
        {"foreground", world.release.foregroundRevision},
        {"background", world.release.backgroundRevision},
        {"foreground_json", fileList(world, "foreground_json")},
        {"background_json", fileList(world, "background_json")},
    });
}

Json checkVersion(Request& request) {
    // The booleans go out as the texts "1" and "0". A game that names no version counts as 0, so
    // it is told to update once the oldest allowed version is above 0.
    return masterDifferences(request).merge(Json::object({
        {"revisions", revisions(request.world)},
        {"invitation", true},
        {"reward", true},
        {"promotion", true},
        {"review", request.world.master.value("review_reward").integer()},
        {"review_writed", request.world.master.value("review_waits")["written"].integer()},
        {"review_after", request.world.master.value("review_waits")["reminded"].integer()},
        {"review_cancel", request.world.master.value("review_waits")["canceled"].integer()},
        {"review_message", request.localized(request.world.master.value("review_message"), "text")},
        {"versionup", request["version"].real() < request.world.release.oldestClient},
    }));
}

}  // namespace

void addVersionCheckRoutes(Routes& routes) {
    routes["user/ver/"] = checkVersion;
}

}  // namespace server
