#pragma once

#include <map>

#include "engine/core/Value.h"
#include "game/data/database/AbstractDao.h"
#include "game/data/database/DtoMst.h"

class GrimoireModel;
class HelperLayerModel;

/// Reads the master tables, and patches them with the server's rows. A query that fails answers null or empty.
class DaoMst : public AbstractDao {
public:
    /// The user default that holds the package's master version that was installed last.
    static constexpr char kInstalledVersionKey[] = "mstVersion";

    static DaoMst* create() { return engine::make<DaoMst>(); }

    std::string getTableName() const override { return "mst_version"; }
    bool createTable() override { return true; }

    // ---- Grimoires

    /// The name, the rarity and the skill; its max level is the skill's. Null for an unknown id.
    GrimoireModel* getGrimoireModel(int grimoireId);
    /// The grimoire with both its skills, as texts under the keys that the server uses. Empty for an unknown id,
    /// and for a text that is not a whole number.
    engine::Dictionary getGrimoireData(const std::string& grimoireId);
    /// One record for each known id, with the grimoire's initial level. The ids are texts or numbers; one that is not
    /// a whole number finds nothing, and one of any other kind makes the answer empty.
    engine::RefVector<HelperLayerModel> getHelperLayerModelModelList(const engine::Array& grimoireIds);
    std::map<int, std::string> getGrimoireLabels();
    /// By base grimoire: the id of each grimoire that its evolution consumes, with the count.
    std::map<int, engine::Dictionary> getEvolutionInfo();
    engine::Dictionary getEvolutionInfo(int baseGrimoireId);

    // ---- Swords and materials

    /// One row for a known id.
    engine::RefVector<DtoMstArms> getArmsData(int armId);
    /// What it takes to reach `armLevel`.
    engine::RefVector<DtoMstArmsEvolutions> getArmsEvolutionData(int armId, int armLevel);
    /// A material that has no row of its own has the name "0".
    engine::RefVector<DtoMstArmsEvolutionsJoinMaterials> getArmsEvolutionJoinMaterialData(int armId, int armLevel);
    engine::RefVector<DtoMstMaterials> getMaterialsData();
    engine::RefVector<DtoMstMaterialsSpots> getMaterialsSpot();

    // ---- Dungeons

    engine::RefVector<DtoMstDungeons> getDungeonsData();
    engine::RefVector<DtoMstDungeonsLayer> getDungeonLayerData();
    DtoMstDungeonsLayer* getDungeonLayerData(int dungeonId, int layerId);
    /// 0 for an unknown floor.
    int getScenarioId(int dungeonId, int layerId);
    engine::RefVector<DtoMstPatterns> getPatterns();

    // ---- Versions

    /// The master version of the database in the app's package; 0 when there is none.
    static long getMstVersion();
    /// True when the package's database is newer than the one installed.
    static bool isMustVersionUp();
    static void resetDBFileVersion();

    /// The version text of each master table, by its name.
    engine::Dictionary getMasterVersions();
    bool updateMasterVerions(const engine::Dictionary& versions);

    // ---- Updates

    /// Replaces or adds the rows, each a dictionary by column: all of them, or none and a report to the server.
    bool updateCommons(const engine::Array& rows, const std::string& table);
    /// As `updateCommons`, on any thread: instead of the report, the reason for it is left in `failure`.
    bool storeCommons(const engine::Array& rows, const std::string& table, std::string& failure);
    /// Reports to the server that `storeCommons` failed. Rendering thread only.
    static void reportCommons(const std::string& table, const std::string& failure);
    bool updateGrimoires(const engine::Array& rows) { return updateCommons(rows, "mst_grimoires"); }
    bool updateSkills(const engine::Array& rows) { return updateCommons(rows, "mst_skills"); }
    bool updateGroupSkills(const engine::Array& rows) { return updateCommons(rows, "mst_group_skills"); }
    bool updateMstType(const engine::Array& rows) { return updateCommons(rows, "mst_types"); }
    bool updateMstEvolutions(const engine::Array& rows) { return updateCommons(rows, "mst_evolutions"); }
    bool updateMstDungeons(const engine::Array& rows) { return updateCommons(rows, "mst_dungeons"); }
    bool updateMstDungeonLayer(const engine::Array& rows) { return updateCommons(rows, "mst_dungeons_layers"); }
    bool updateMstArms(const engine::Array& rows) { return updateCommons(rows, "mst_arms"); }
    bool updateMstArmsEvolutions(const engine::Array& rows) { return updateCommons(rows, "mst_arms_evolutions"); }
    bool updateMstMaterials(const engine::Array& rows) { return updateCommons(rows, "mst_materials"); }
    bool updateMstMaterialsSpots(const engine::Array& rows) { return updateCommons(rows, "mst_materials_spots"); }
    bool updateMstPatterns(const engine::Array& rows) { return updateCommons(rows, "mst_patterns"); }
};
