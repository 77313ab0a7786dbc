#include "game/data/download/DownloadInfo.h"

using namespace engine;

namespace {

constexpr char kUpdatedKey[] = "UpdatedRevision";
constexpr char kUpdatingKey[] = "UpdatingRevision";

}  // namespace

bool DownloadInfo::init() {
    updatedRevision = userDefaults().getInt(kUpdatedKey, kNone);
    updatingRevision = updatedRevision != kNone ? updatedRevision : userDefaults().getInt(kUpdatingKey, kNone);
    if (updatingRevision == kNone) {
        reset();
        return true;
    }
    for (size_t i = 0; i < kKindKeys.size(); ++i) perKind_[i] = userDefaults().getInt(kKindKeys[i]);
    return true;
}

void DownloadInfo::writeInfo() const {
    userDefaults().set(kUpdatedKey, updatedRevision);
    userDefaults().set(kUpdatingKey, updatingRevision);
    for (size_t i = 0; i < kKindKeys.size(); ++i) userDefaults().set(kKindKeys[i], perKind_[i]);
    userDefaults().flush();
}
