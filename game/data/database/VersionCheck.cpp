#include "game/data/database/VersionCheck.h"

#include <algorithm>

#include "game/data/database/DaoMst.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/network/TransferDataModel.h"

using namespace engine;

namespace VersionCheck {
namespace {

struct MasterTable {
    const char* name;
    bool (DaoMst::*update)(const Array& rows);
};

constexpr MasterTable kTables[] = {
    {"mst_grimoires", &DaoMst::updateGrimoires},
    {"mst_skills", &DaoMst::updateSkills},
    {"mst_group_skills", &DaoMst::updateGroupSkills},
    {"mst_types", &DaoMst::updateMstType},
    {"mst_evolutions", &DaoMst::updateMstEvolutions},
    {"mst_dungeons", &DaoMst::updateMstDungeons},
    {"mst_dungeons_layers", &DaoMst::updateMstDungeonLayer},
    {"mst_arms", &DaoMst::updateMstArms},
    {"mst_arms_evolutions", &DaoMst::updateMstArmsEvolutions},
    {"mst_materials", &DaoMst::updateMstMaterials},
    {"mst_materials_spots", &DaoMst::updateMstMaterialsSpots},
    {"mst_patterns", &DaoMst::updateMstPatterns},
};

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

    DaoMst* master = DaoMst::create();
    if (!master) return false;
    // Committed, and synced, once. A table that fails is undone and stops the check; the tables before it stay.
    bool applied = false;
    const bool committed = master->transaction([&] {
        applied = std::ranges::all_of(kTables, [&](const MasterTable& table) {
            const Array& rows = diffs[table.name].asArray();
            return rows.empty() || (master->*table.update)(rows);
        });
        if (applied) {
            const Value& versions = reply->getValue("versions");
            applied = versions.isDictionary() && master->updateMasterVerions(versions.asDictionary());
        }
        return true;
    });
    return applied && committed;
}

}  // namespace VersionCheck
