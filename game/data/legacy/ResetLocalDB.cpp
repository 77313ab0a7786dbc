/*
 * Empties the local database, sets up the master tables in it and then requests their rows from
 * the server. `init` does all this before `setTarget` has stored the callbacks, so they must be
 * set before the reply arrives. Both endings of the request meet in `finish`.
 */
#include "game/data/legacy/ResetLocalDB.h"

#include "game/app/Settings.h"
#include "game/data/database/InitLocalDB.h"
#include "game/data/database/VersionCheck.h"
#include "game/data/network/NetworkManager.h"

using namespace engine;

bool ResetLocalDB::init() {
    initMasterData();
    Dictionary parameters = VersionCheck::parameters();
    parameters.set("version", engine::format("%f", settings::clientVersion));
    NetworkManager::send(VersionCheck::kRequestPath, std::move(parameters), bind(this, &ResetLocalDB::updateMaster),
                         bind(this, &ResetLocalDB::failConnectonForConfirmVersion));
    return true;
}

void ResetLocalDB::setTarget(const Callback<>& success, const Callback<>& failure) {
    success_ = success.retained();
    failure_ = failure.retained();
}

void ResetLocalDB::initMasterData() {
    ZQSQLiteManager connection;
    DBInitialize::reopenEmpty(connection);
    for (DBInitialize::LocalTable* table : DBInitialize::masterTables()) table->execute(&connection);
}

void ResetLocalDB::updateMaster(TransferDataModel* reply) {
    // `apply` runs only on a reply that succeeded; a refusal goes straight to the failure
    // callback.
    finish(reply->succeeded() && VersionCheck::apply(reply));
}

void ResetLocalDB::finish(bool succeeded) {
    // Copied and cleared before the call, so that targets set from inside the callback are not
    // wiped afterwards.
    const Callback<> outcome = succeeded ? success_ : failure_;
    success_ = failure_ = nullptr;
    outcome();
}
