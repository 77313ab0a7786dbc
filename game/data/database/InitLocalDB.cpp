/*
 * Rebuilds the local database from nothing in two steps. `init` deletes the old file, opens and
 * keys a new one and collects the builders. `execute` then runs them one after another over that
 * shared connection and closes it, so `init` has to come first.
 */
#include "game/data/database/InitLocalDB.h"

#include <cstdio>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/data/database/AbstractDao.h"

using engine::make;

namespace DBInitialize {

bool InitLocalDB::init() {
    constexpr int kFileMissing = -74;
    if (!reopenEmpty(*connection_)) {
        ErrorReportWrapper::create()->sendErrorToServer("InitLocalDB::init", kFileMissing, "ローカルDBファイルがない");
    }
    builders_ = masterTables();
    builders_.push_back(make<TblHolderArms>());
    builders_.push_back(make<TblHolderArmsSkill>());
    return true;
}

bool InitLocalDB::execute() {
    bool built = true;
    // `&=` does not short-circuit, so a later builder still runs after an earlier one has failed.
    for (LocalTable* builder : builders_) built &= builder->execute(connection_);
    connection_->closeDatabase();
    return built;
}

bool reopenEmpty(ZQSQLiteManager& connection) {
    // Deleting comes before opening, because opening creates the file when it is absent.
    const bool deleted = std::remove((ZQSQLiteManager::getSqliteDirPath() + AbstractDao::kLocalDatabase).c_str()) == 0;
    connection.openDatabase(AbstractDao::kLocalDatabase);
    connection.authDatabase(settings::databasePassPhrase);
    return deleted;
}

engine::RefVector<LocalTable> masterTables() {
    return {make<VersionMaster>(),     make<GrimoiresMaster>(), make<TypeMaster>(),         make<EvolutionMaster>(),
            make<GroupSkillMaster>(),  make<SkillMaster>(),     make<SwordMaster>(),        make<PowerUpSwordMaster>(),
            make<MaterialMaster>(),    make<DungeonMaster>(),   make<DungeonLayerMaster>(), make<PickUpPointMaster>(),
            make<BlockPatternMaster>()};
}

}  // namespace DBInitialize
