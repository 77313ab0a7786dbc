#pragma once

#include <string>

#include "game/data/database/OVSQLiteManager.h"

namespace DBInitialize {

/// Makes one table of an empty LocalDB.db.
class LocalTable : public engine::Object {
public:
    virtual bool createTable(OVSQLiteManager* connection) { return connection->createTable(createStatement_); }
    virtual bool dropTable(OVSQLiteManager* connection) { return connection->createTable("DROP TABLE " + name_); }
    /// Makes the table with the rows that it starts with.
    virtual bool execute(OVSQLiteManager* connection) { return createTable(connection); }

protected:
    /// The master tables are made only when missing; the others are made, or fail because they exist.
    enum class Creation { IfMissing, Always };

    /// `columns` is the definition in its parentheses.
    LocalTable(const std::string& name, const std::string& columns, Creation creation = Creation::IfMissing);

private:
    std::string name_;
    std::string createStatement_;
};

/// The table of versions, in which every master table starts older than any row of the server.
struct VersionMaster : LocalTable {
    VersionMaster();
    bool execute(OVSQLiteManager* connection) override { return createTable(connection) && addInitData(connection); }
    bool addInitData(OVSQLiteManager* connection);
};

// clang-format off
struct GrimoiresMaster : LocalTable { GrimoiresMaster(); };
struct TypeMaster : LocalTable { TypeMaster(); };
struct EvolutionMaster : LocalTable { EvolutionMaster(); };
struct GroupSkillMaster : LocalTable { GroupSkillMaster(); };
struct SkillMaster : LocalTable { SkillMaster(); };
struct SwordMaster : LocalTable { SwordMaster(); };
struct PowerUpSwordMaster : LocalTable { PowerUpSwordMaster(); };
struct MaterialMaster : LocalTable { MaterialMaster(); };
struct DungeonMaster : LocalTable { DungeonMaster(); };
struct DungeonLayerMaster : LocalTable { DungeonLayerMaster(); };
struct PickUpPointMaster : LocalTable { PickUpPointMaster(); };
struct BlockPatternMaster : LocalTable { BlockPatternMaster(); };
struct TblHolderArms : LocalTable { TblHolderArms(); };
struct TblHolderArmsSkill : LocalTable { TblHolderArmsSkill(); };
// clang-format on

}  // namespace DBInitialize
