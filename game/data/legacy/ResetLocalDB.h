#pragma once

#include "engine/core/Callback.h"

class TransferDataModel;

/// Rebuilds LocalDB.db empty and fetches every master row again. Only the developer tools use it.
class ResetLocalDB : public engine::Object {
public:
    /// Starts at once; call `setTarget` next.
    static ResetLocalDB* create() { return engine::make<ResetLocalDB>(); }
    bool init() override;

    /// Exactly one of the two is called, and their target is kept alive until then. A refusal by the server and a
    /// table that cannot be written are failures too.
    void setTarget(const engine::Callback<>& success, const engine::Callback<>& failure);

private:
    static void initMasterData();
    void updateMaster(TransferDataModel* reply);
    void failConnectonForConfirmVersion() { finish(false); }
    void finish(bool succeeded);

    engine::Callback<> success_;
    engine::Callback<> failure_;
};
