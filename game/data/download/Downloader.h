#pragma once

#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/download/DownloadFileModel.h"
#include "game/data/download/FileList.h"
#include "game/data/files/ZipUnpacker.h"

/// Fetches the files of the foreground revision one after another, stores and unpacks them, and records the revision.
/// After a failure it waits, with the failed file at the front, until `startDownload` is called again.
class Downloader : public engine::Object {
public:
    /// Receives the message for the player.
    using FailureCallback = engine::Callback<void(const std::string&)>;

    /// The values go into error reports.
    enum class Failure { None = 0, UnreadableList = 1, Http = 2, NoFreeSpace = 3, UnusableFile = 4 };

    /// The callbacks' targets are not kept alive.
    static Downloader* create(engine::Callback<> success, FailureCallback failure, engine::Callback<> progress);
    using engine::Object::init;
    bool init(engine::Callback<> success, FailureCallback failure, engine::Callback<> progress);

    /// Starts. With nothing to fetch, the success callback may run before this returns.
    void initializeLocalData();
    /// Goes on after a failure.
    void startDownload();

    int getTotalCount() const { return total_; }
    /// The files stored or skipped so far.
    int getFinishedCount() const { return total_ - static_cast<int>(queue_.size()); }
    /// From 0 to 1: the files finished, and the share of an archive that is being unpacked.
    double getProgress() const;
    Failure getFailure() const { return failureState_; }
    /// The file in flight or awaiting a retry; null when there is none.
    const DownloadFileModel* getCurrentDownloadFileModel() const { return queue_.empty() ? nullptr : &queue_.front(); }

    static int readFileVersion();
    static void writeFileVersion(int revision);

private:
    static void get(const std::string& url, engine::HttpCallback answer);
    void receiveTutorialList(const engine::HttpResponse& response);
    void updateImageFiles();
    void parseVersionInfo();
    void listRead(float seconds);
    void refuseList();
    void updateFiles(std::vector<AssetFile> files);

    void completeDownload(const engine::HttpResponse& response);
    void store(DownloadFileModel& file);
    /// What is known of a file once it is stored and checked.
    struct Checked {
        bool written = true;
        int writeError = 0;  ///< why it was not written; then nothing else is known
        int64_t need = 0;    ///< the room that it asks for, in bytes
        bool usable = false;
    };
    /// Reports a file that could not be written, or finishes the checked file, or unpacks an archive.
    void install(Checked checked);
    /// Each frame while a file is installed: waits for it to be written and checked, unpacks a slice of an archive, so
    /// that the screen goes on and its gauge moves, and then waits for its files to be on the disk.
    void installSlice(float seconds);
    void installed(bool usable);
    void stopInstalling();
    void discard(const DownloadFileModel& file);
    void finishFile();
    void recordRevision() const;
    void retryOrFail(Failure cause);
    void fail(Failure cause);

    engine::Callback<> success_;
    FailureCallback failure_;
    engine::Callback<> progress_;

    std::deque<DownloadFileModel> queue_;
    /// While the front file is being checked, unpacked, and then put on the disk.
    std::future<Checked> checking_;
    std::unique_ptr<ZipUnpacker> unpacker_;
    std::future<bool> syncing_;
    /// While the file lists are being read.
    std::future<FileList::Read> reading_;
    int targetRevision_ = 0;
    int total_ = 0;
    bool listsReady_ = false;
    Failure failureState_ = Failure::None;
};
