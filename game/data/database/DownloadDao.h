#pragma once

#include "game/data/database/AbstractDao.h"

/// One file that the background download has finished.
struct DownloadDto {
    /// The local path.
    std::string fileName;
    /// The background revision that it was fetched for.
    int lastVersion = 0;
    /// A `DownloadFileKind`.
    int kind = 0;
};

/// The files of the current background revision that need not be fetched again, in Resume.db. Any thread may use it,
/// one call at a time. It also works after a failed `init`: every file is then a target.
class DownloadDao : public AbstractDao {
public:
    static constexpr char kResumeDatabase[] = "Resume.db";

    static DownloadDao* create() { return engine::make<DownloadDao>(); }
    /// One whose file is opened later by `open`, on any thread, since opening a file may wait for its key.
    static DownloadDao* createClosed() { return engine::autoreleased(new DownloadDao); }
    using AbstractDao::init;
    bool init() override { return init(kResumeDatabase); }
    bool open() { return init(); }

    std::string getTableName() const override { return "tblBGDownloadResume"; }
    bool createTable() override;

    bool replaceData(const DownloadDto& file);
    /// All of them, in one transaction.
    bool replaceData(const std::vector<DownloadDto>& files);
    /// False only when the file is recorded with its kind for this revision or a later one.
    bool isDownloadTarget(const DownloadDto& file);
    /// Forgets every file once the revision is complete. Nothing can be recorded afterwards.
    void dropTable();
};
