#pragma once

#include <deque>
#include <future>

#include "engine/Engine.h"
#include "game/data/database/DownloadDao.h"
#include "game/data/download/DownloadFileModel.h"
#include "game/data/download/FileList.h"

class DownloadInfo;

/// Fetches the files of the background revision while the game goes on, and remembers each in the resume database so
/// that an interrupted revision continues where it was. The player sees nothing of it, failures included.
/// All of its state belongs to the rendering thread; other threads only transfer and store a file.
class BackGroundDownloader : public engine::Object {
public:
    static BackGroundDownloader* getInstance();

    /// Goes on with the files still queued, or else looks for a newer revision.
    void start();
    /// The file in flight is still stored and recorded; no further one is asked for.
    void stop() { stopped_ = true; }
    /// From a start until the revision is complete, whether stopped in between or not.
    bool isRunning() const { return running_; }

private:
    BackGroundDownloader() = default;

    void initializeLocalData();
    void updateImageFiles();
    void parseVersionInfo();
    void listRead(float seconds);
    void refuseList();
    /// Whether the file is still to be fetched for the revision. Without a resume database, every file is.
    static bool isDownloadFileTarget(DownloadDao* resume, const AssetFile& file, int revision);
    void writeBackGroundVersion(const AssetFile& file);
    /// Hands the files finished since the last time to a thread of their own, one transaction each time, in order;
    /// scheduled while some wait or are being written.
    void recordFinishedFiles(float seconds);

    void startDownload();
    void completeDownload(const engine::HttpResponse& response);
    /// Runs on a thread of its own.
    void writeDownloadData(const DownloadFileModel& file);
    /// What the rendering thread does next.
    using Step = void (BackGroundDownloader::*)();
    static Step store(const DownloadFileModel& file);
    void finishFile();
    void retryFile();
    /// Fetching again cannot help; the next start tries the same file.
    void waitForFreeSpace();
    void downloadSuccessFinishProc();

    engine::Ref<DownloadInfo> info_;
    /// It is opened on the thread that reads the list; a database that cannot be opened makes every file a target.
    engine::Ref<DownloadDao> resume_;
    /// Finished files that the resume database is still to hear of.
    std::vector<DownloadDto> finished_;
    /// Writing to the resume database, or dropping its table at the end. Only one such thread runs at a time, and it
    /// holds the database.
    std::future<void> recording_;
    int targetRevision_ = 0;
    std::deque<DownloadFileModel> queue_;
    /// While the list is being read: the files that are still to be fetched.
    std::future<FileList::Read> reading_;
    /// The front file is being transferred or stored.
    bool inFlight_ = false;
    bool stopped_ = false;
    bool running_ = false;
};
