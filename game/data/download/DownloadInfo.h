#pragma once

#include <array>

#include "engine/Engine.h"

/// How far the background download has come, as kept in the user defaults.
class DownloadInfo : public engine::Object {
public:
    static constexpr int kNone = -1;

    /// Reads the stored record.
    static DownloadInfo* create() { return engine::make<DownloadInfo>(); }
    bool init() override;

    /// Forgets the values per kind.
    void reset() { perKind_.fill(kNone); }
    void writeInfo() const;

    /// The last revision that was fetched completely.
    int updatedRevision = kNone;
    /// The revision being fetched.
    int updatingRevision = kNone;

private:
    static constexpr std::array kKindKeys = {"Grimoire", "Monster", "Area", "Dungeon", "Battle"};

    /// Stored with the revisions; they decide nothing.
    std::array<int, kKindKeys.size()> perKind_{};
};
