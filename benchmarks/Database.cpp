/*
 * Times reading one row through the game's accessor against the same read with bare SQLite calls,
 * and reports the ratio of the two medians. A temporary copy of the packaged database, holding one
 * added sword, serves both sides. The raw key is fetched once before the rounds, so the bare
 * side's time leaves out getting it.
 */
#define SQLITE_HAS_CODEC  // Declares sqlite3_key.
#include <sqlite3.h>

#include <filesystem>

#include "benchmarks/Budget.h"
#include "engine/Engine.h"
#include "game/app/Settings.h"
#include "game/data/database/DaoHolderArms.h"
#include "game/data/database/RawKey.h"
#include "game/data/files/OVFileUtils.h"

namespace {

constexpr int kRounds = 1000;

/// The packaged database in a temporary folder, with one owned sword.
struct InstalledDatabase {
    InstalledDatabase() {
        // mkdtemp overwrites the six X's in place and needs them last, so the slash is added only
        // afterwards.
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        folder += '/';
        engine::fileUtils().setWritablePath(folder);
        std::filesystem::copy_file(ZARKENFALL_CONTENT_DIR "/package/stateless/LocalDB/LocalDB.zip", folder + "db.zip");
        OVFileUtils::unzipFileToDir(folder + "db.zip", folder);

        const engine::AutoreleasePool pool;
        DtoHolderArms sword;
        sword.SEQ = 1;
        sword.arm_id = 101;
        DaoHolderArms::create()->replaceHolderArm(&sword);
    }
    ~InstalledDatabase() { std::filesystem::remove_all(folder); }

    std::string folder = std::filesystem::temp_directory_path() / "database-XXXXXX";
};

std::string rawKeyOf(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    const std::string key = rawKeyFor(database, settings::databasePassPhrase).value();
    sqlite3_close(database);
    return key;
}

bool readBare(const std::string& path, const std::string& key) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // The key has to be set before the first statement, which already reads encrypted pages.
    sqlite3_key(database, key.data(), static_cast<int>(key.size()));
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT * FROM tblHolderArms WHERE SEQ = 1", -1, &statement, nullptr);
    // A failed prepare leaves the statement null; stepping it yields an error, not a row, so a
    // wrong key ends as false.
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return found;
}

bool readThroughAccessor() {
    const engine::AutoreleasePool pool;
    return DaoHolderArms::create()->getHolderArms({}, 1).size() == 1;
}

/// Creating an accessor, reading one row and closing it, against a bare raw-key open and query.
void AccessorAndOneRow(benchmark::State& state) {
    const InstalledDatabase installed;
    const std::string path = installed.folder + AbstractDao::kLocalDatabase;
    const std::string key = rawKeyOf(path);
    std::vector<double> ourTimes, bareTimes;
    bool found = true;
    for ([[maybe_unused]] auto round : state) {
        // Both reads run in every round, so a passing slowdown of the machine can touch both; one
        // failed read leaves found false for good.
        ourTimes.push_back(budget::millisecondsOf([&] { found &= readThroughAccessor(); }));
        bareTimes.push_back(budget::millisecondsOf([&] { found &= readBare(path, key); }));
        // Manual time is given in seconds, and only the accessor's read goes into it.
        state.SetIterationTime(ourTimes.back() / 1000);
    }
    if (!found) throw std::runtime_error("the sword was not read");
    budget::report(state, budget::percentile(ourTimes, 50) / budget::percentile(bareTimes, 50), 2, "x bare");
}
BENCHMARK(AccessorAndOneRow)->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
