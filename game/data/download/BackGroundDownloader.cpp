/*
 * Brings the background assets up to the target revision, one file at a time. A worker reads the
 * list and drops the files that the resume database already has; the rest are queued, and the
 * front entry is requested, written on its own thread, and then finished, retried or left waiting.
 * Workers hand their outcome to the scheduler, so the queue and the flags are changed there alone.
 * Finished files are recorded in batches, and once the queue is empty the revision is saved and
 * the resume table dropped.
 */
#include "game/data/download/BackGroundDownloader.h"

#include <system_error>
#include <thread>

#include "game/app/ErrorReportWrapper.h"
#include "game/data/database/DownloadDao.h"
#include "game/data/download/BackGroundHttpClient.h"
#include "game/data/download/DownloadInfo.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/FileList.h"
#include "game/ui/text/CCJSONConverter.h"

using namespace engine;

namespace {

// Both the check and the record go through here, so a finished file is looked up later by the same
// fields it was stored with.
DownloadDto resumeRecord(const AssetFile& file, int revision) {
    return {file.localPath, revision, static_cast<int>(file.kind)};
}

}  // namespace

BackGroundDownloader* BackGroundDownloader::getInstance() {
    // Never destroyed, because a writer thread may outlast the process's statics.
    static auto* const instance = new BackGroundDownloader;
    return instance;
}

void BackGroundDownloader::start() {
    stopped_ = false;
    // A list being read goes on, and then to its first file.
    if (reading_.valid()) return;
    // Goes on with the front entry without reading the list again. If a request is still in flight
    // nothing is sent now, and its completion carries on, as `stopped_` is cleared.
    if (!queue_.empty()) return startDownload();
    running_ = true;
    initializeLocalData();
}

void BackGroundDownloader::initializeLocalData() {
    resume_ = DownloadDao::createClosed();
    updateImageFiles();
}

void BackGroundDownloader::updateImageFiles() {
    const std::optional<int> target = DownloadModel::getInstance()->getBackVersion();
    if (!target) return refuseList();
    targetRevision_ = *target;
    info_ = DownloadInfo::create();
    if (info_->updatedRevision >= targetRevision_) return downloadSuccessFinishProc();
    // With 7 installed, 8 begun and 9 wanted, the progress is reset and 9 is saved as begun. If 9
    // was begun already, it is kept, so the files recorded for it can be skipped. Saving comes
    // before the download so that an interrupted run is recognised.
    if (info_->updatingRevision < targetRevision_) {
        info_->reset();
        info_->updatingRevision = targetRevision_;
        info_->writeInfo();
    }
    parseVersionInfo();
}

void BackGroundDownloader::parseVersionInfo() {
    // A long list takes a while to read and check against the resume database; the game goes on meanwhile. Nothing
    // else uses the database until the list has been read.
    reading_ = inBackground([text = DownloadModel::getInstance()->getBackVersionJson(), resume = resume_.get(),
                             revision = info_->updatingRevision] {
        resume->open();
        FileList::Read list = FileList::readBackground(text);
        std::erase_if(list.files, [&](const AssetFile& file) { return !isDownloadFileTarget(resume, file, revision); });
        return list;
    });
    scheduler().schedule(bind(this, &BackGroundDownloader::listRead));
}

void BackGroundDownloader::listRead(float /*seconds*/) {
    if (!isReady(reading_)) return;
    scheduler().unschedule(bind(this, &BackGroundDownloader::listRead));
    // Taking the result leaves `reading_` invalid, which is how `start` knows that no list is
    // being read.
    FileList::Read list = reading_.get();
    if (list.unreadable) {
        CCJSONConverter::reportWrongFormat(*list.unreadable);
        return refuseList();
    }
    for (AssetFile& file : list.files) queue_.emplace_back(std::move(file));
    startDownload();
}

// A missing target revision and an unreadable list both end here, with the same report.
void BackGroundDownloader::refuseList() {
    stop();
    ErrorReportWrapper::create()->sendErrorToServer("BackGroundDownloader::parseVersionInfo", -1, "json パース失敗！");
}

bool BackGroundDownloader::isDownloadFileTarget(DownloadDao* resume, const AssetFile& file, int revision) {
    // Without a resume database every file counts as still to be downloaded.
    return !resume || resume->isDownloadTarget(resumeRecord(file, revision));
}

void BackGroundDownloader::writeBackGroundVersion(const AssetFile& file) {
    finished_.push_back(resumeRecord(file, info_->updatingRevision));
    recordFinishedFiles(0);
}

// At most one batch is written at a time. If A finishes first it is written alone; B and C,
// finishing meanwhile, wait in `finished_` and go together on a later tick. The tick ends once the
// last write is in and nothing is waiting.
void BackGroundDownloader::recordFinishedFiles(float /*seconds*/) {
    const Callback<void(float)> tick = bind(this, &BackGroundDownloader::recordFinishedFiles);
    if (recording_.valid()) {
        if (!isReady(recording_)) {
            if (!scheduler().isScheduled(tick)) scheduler().schedule(tick);
            return;
        }
        // Frees the slot for the next batch, and rethrows here whatever the write threw.
        recording_.get();
    }
    if (finished_.empty()) return scheduler().unschedule(tick);
    // Many files may finish in a second; each row alone would be a commit, and a sync, of its own.
    recording_ = inBackground([resume = resume_, files = std::exchange(finished_, {})] { resume->replaceData(files); });
    if (!scheduler().isScheduled(tick)) scheduler().schedule(tick);
}

void BackGroundDownloader::startDownload() {
    // This comes before the `stopped_` test, so an empty queue completes the update even when
    // stopped.
    if (queue_.empty()) return downloadSuccessFinishProc();
    if (stopped_ || inFlight_) return;
    inFlight_ = true;
    BackGroundHttpClient::getInstance()->send({queue_.front().url},
                                              bind(this, &BackGroundDownloader::completeDownload));
}

void BackGroundDownloader::completeDownload(const HttpResponse& response) {
    // A file that the server does not have counts as finished, so that it cannot block those
    // behind it.
    if (!response.succeeded) return DownloadFileModel::isAbsentStatus(response.code) ? finishFile() : retryFile();

    // The writer thread works on a copy, while the entry in the queue keeps the count of retries.
    DownloadFileModel copy = queue_.front();
    copy.setFileData(response.body);
    try {
        std::thread([this, file = std::move(copy), work = BackgroundWork()] { writeDownloadData(file); }).detach();
    } catch (const std::system_error& error) {
        ErrorReportWrapper::create()->sendErrorToServer("Downloader::completeDownload", error.code().value(),
                                                        "fail in writing background download data.");
        retryFile();
    }
}

void BackGroundDownloader::writeDownloadData(const DownloadFileModel& file) {
    // `store` runs on the writer thread and only picks the next step; the step itself runs through
    // the scheduler.
    scheduler().handOff(bind(this, store(file)));
}

BackGroundDownloader::Step BackGroundDownloader::store(const DownloadFileModel& file) {
    if (!file.freeSpaceCheck()) return &BackGroundDownloader::waitForFreeSpace;
    if (!file.writeData()) return &BackGroundDownloader::retryFile;
    // Now that an archive is on the device, this asks for the room to unpack it.
    if (!file.freeSpaceCheck()) return &BackGroundDownloader::waitForFreeSpace;
    return file.install() ? &BackGroundDownloader::finishFile : &BackGroundDownloader::retryFile;
}

void BackGroundDownloader::finishFile() {
    inFlight_ = false;
    // The record is made from the front entry, so it must come before the pop. `inFlight_` is
    // cleared above because `startDownload` would otherwise return at once.
    writeBackGroundVersion(queue_.front());
    queue_.pop_front();
    startDownload();
}

void BackGroundDownloader::retryFile() {
    inFlight_ = false;
    // The file keeps its place at the front, so after the retries run out a later `start` begins
    // with it again.
    if (queue_.front().takeRetry()) return startDownload();
    logDebug("retry count over! %s", queue_.front().url);
    stop();
}

// Lack of room costs no retry. The queue stays as it is until `start` is called again.
void BackGroundDownloader::waitForFreeSpace() {
    inFlight_ = false;
    logDebug("no room for %s", queue_.front().url);
    stop();
}

void BackGroundDownloader::downloadSuccessFinishProc() {
    // The revision is saved before the table is dropped: if the process ends in between, the next
    // start finds the update complete and does not need the table.
    info_->updatedRevision = targetRevision_;
    info_->updatingRevision = DownloadInfo::kNone;
    info_->writeInfo();
    // The table goes once what was being written to it is in, beside the game, as the vacuum rewrites the file.
    finished_.clear();
    // The earlier write moves into this task, which waits for it, so no row can arrive after the
    // drop.
    recording_ = inBackground([resume = std::exchange(resume_, nullptr), previous = std::move(recording_)] {
        if (previous.valid()) previous.wait();
        if (resume) resume->dropTable();
    });
    // Nothing is left to record; this call starts the tick that collects the result of the drop.
    recordFinishedFiles(0);
    info_.reset();
    running_ = false;
}
