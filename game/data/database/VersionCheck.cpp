#include "game/data/database/VersionCheck.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/data/database/DaoMst.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

namespace VersionCheck {
namespace {

/// The master tables in the order in which they are patched.
constexpr const char* kTables[] = {
    "mst_grimoires",       "mst_skills", "mst_group_skills",    "mst_types",     "mst_evolutions",      "mst_dungeons",
    "mst_dungeons_layers", "mst_arms",   "mst_arms_evolutions", "mst_materials", "mst_materials_spots", "mst_patterns",
};

/// What patching came to, and the table that failed with the reason, for the report.
struct Outcome {
    bool applied = false;
    std::string failedTable, failure;
};

/// Any thread.
Outcome write(const Value& diffs, const Value& versions) {
    Outcome outcome;
    DaoMst* master = DaoMst::create();
    if (!master) return outcome;
    // Committed, and synced, once. A table that fails is undone and stops the check; the tables before it stay.
    const bool committed = master->transaction([&] {
        outcome.applied = std::ranges::all_of(kTables, [&](const char* table) {
            const Array& rows = diffs[table].asArray();
            if (rows.empty() || master->storeCommons(rows, table, outcome.failure)) return true;
            outcome.failedTable = table;
            return false;
        });
        if (outcome.applied) {
            outcome.applied = versions.isDictionary() && master->updateMasterVerions(versions.asDictionary());
        }
        return true;
    });
    outcome.applied = outcome.applied && committed;
    return outcome;
}

void report(const Outcome& outcome) {
    if (!outcome.failedTable.empty()) DaoMst::reportCommons(outcome.failedTable, outcome.failure);
}

}  // namespace

Dictionary parameters() {
    const Dictionary revisions{
        {"foreground", std::to_string(DownloadModel::getFileVersion())},
        {"background", std::to_string(DownloadInfo::create()->updatedRevision)},
    };
    DaoMst* master = DaoMst::create();
    return {{"revisions", revisions}, {"versions", master ? master->getMasterVersions() : Dictionary()}};
}

bool apply(const TransferDataModel* reply) {
    const Value& diffs = reply->getValue("diffs");
    if (!diffs.isDictionary()) return true;
    const Outcome outcome = write(diffs, reply->getValue("versions"));
    report(outcome);
    return outcome.applied;
}

std::future<bool> applyInBackground(const TransferDataModel* reply) {
    Value diffs = reply->getValue("diffs");
    if (!diffs.isDictionary()) {
        std::promise<bool> nothingToWrite;
        nothingToWrite.set_value(true);
        return nothingToWrite.get_future();
    }
    return inBackground([diffs = std::move(diffs), versions = reply->getValue("versions")] {
        // The accessor, and its connection, go before the answer is given.
        const AutoreleasePool pool;
        const Outcome outcome = write(diffs, versions);
        if (!outcome.failedTable.empty()) scheduler().handOff([outcome] { report(outcome); });
        return outcome.applied;
    });
}

}  // namespace VersionCheck
