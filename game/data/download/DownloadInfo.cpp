#include "game/data/download/DownloadInfo.h"

#include "game/data/files/IntPart.h"

using namespace engine;

namespace {

constexpr char kUpdatedKey[] = "UpdatedRevision";
constexpr char kUpdatingKey[] = "UpdatingRevision";

/// A stored value that no int holds was not written by the game, and counts as absent.
int readInt(const char* key, int fallback) {
    return intPartOf(userDefaults().getDouble(key, fallback)).value_or(fallback);
}

}  // namespace

bool DownloadInfo::init() {
    updatedRevision = readInt(kUpdatedKey, kNone);
    updatingRevision = updatedRevision != kNone ? updatedRevision : readInt(kUpdatingKey, kNone);
    if (updatingRevision == kNone) {
        reset();
        return true;
    }
    for (size_t i = 0; i < kKindKeys.size(); ++i) perKind_[i] = readInt(kKindKeys[i], 0);
    return true;
}

void DownloadInfo::writeInfo() const {
    // One write for the seven keys: the map's opening writes them, and a sync each would hold its frame.
    Dictionary values{{kUpdatedKey, updatedRevision}, {kUpdatingKey, updatingRevision}};
    for (size_t i = 0; i < kKindKeys.size(); ++i) values.set(kKindKeys[i], perKind_[i]);
    userDefaults().set(values);
    userDefaults().flush();
}
