/*
 * Brings the device to the foreground revision, one file at a time. The lists fill `queue_`, whose
 * front is the file being fetched, stored, checked and unpacked; it leaves the queue when it is
 * finished or the server does not have it. Slow work runs on other threads, and scheduled methods
 * poll its futures before taking the next step. A failure keeps the queue, so `startDownload` can
 * go on with the same file. When the last file leaves, the revision is recorded before the success
 * callback runs.
 */
#include "game/data/download/Downloader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/FileList.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/files/ZipUnpacker.h"
#include "game/ui/text/CCJSONConverter.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kTutorialList[] = "Version/Foreground/Android/Tutorial.json";
constexpr int kConnectTimeout = 60;
constexpr int kReadTimeout = 180;
/// What one frame unpacks of an archive: about a megabyte, or 64 small entries (`ZipUnpacker::kEntryWork`).
constexpr int64_t kSliceWork = int64_t{1} << 20;

}  // namespace

Downloader* Downloader::create(Callback<> success, FailureCallback failure, Callback<> progress) {
    return make<Downloader>(std::move(success), std::move(failure), std::move(progress));
}

bool Downloader::init(Callback<> success, FailureCallback failure, Callback<> progress) {
    success_ = std::move(success);
    failure_ = std::move(failure);
    progress_ = std::move(progress);
    return true;
}

int Downloader::readFileVersion() {
    return DownloadModel::getFileVersion();
}

void Downloader::writeFileVersion(int revision) {
    DownloadModel::setFileVersion(revision);
}

// A difference does without the tutorial list. For the other types `listsReady_` stays false until
// that list has arrived, so a retry after a failed request begins here again.
void Downloader::initializeLocalData() {
    listsReady_ = false;
    if (DownloadModel::getInstance()->getDownloadType() == DownloadType::Difference) return updateImageFiles();
    get(settings::cdnBase() + kTutorialList, bind(this, &Downloader::receiveTutorialList));
}

void Downloader::get(const std::string& url, HttpCallback answer) {
    httpClient().setTimeouts(kConnectTimeout, kReadTimeout);
    httpClient().send({url}, std::move(answer));
}

void Downloader::receiveTutorialList(const HttpResponse& response) {
    if (!response.succeeded) {
        fail(Failure::Http);
        ErrorReportWrapper::create()->sendErrorToServer("Downloader::parseVersionInfo", response.code,
                                                        "チュートリアル用JSONダウンロード失敗");
        return;
    }
    DownloadModel::getInstance()->setTutorialJson(response.body);
    updateImageFiles();
}

void Downloader::updateImageFiles() {
    listsReady_ = true;
    const std::optional<int> target = DownloadModel::getInstance()->getForeVersion();
    if (!target) return refuseList();
    targetRevision_ = *target;
    // A missing revision, stored as -1, counts as 0 here. A target of 7 over a stored 5 goes on to
    // the lists; a target equal to the stored revision, or one of 0, is a success with nothing
    // fetched.
    if (targetRevision_ <= std::max(readFileVersion(), 0)) return success_();
    parseVersionInfo();
}

void Downloader::parseVersionInfo() {
    // A long list takes a while to read; the screen goes on meanwhile.
    reading_ = inBackground(
        [texts = DownloadModel::getInstance()->getForegroundListTexts()] { return FileList::readForeground(texts); });
    scheduler().schedule(bind(this, &Downloader::listRead));
}

void Downloader::listRead(float /*seconds*/) {
    // Polled by the scheduler so that the rendering thread never blocks on the result. The polling
    // ends before `get`, because a future gives its result only once.
    if (!isReady(reading_)) return;
    scheduler().unschedule(bind(this, &Downloader::listRead));
    FileList::Read list = reading_.get();
    if (!list.unreadable) return updateFiles(std::move(list.files));
    CCJSONConverter::reportWrongFormat(*list.unreadable);
    refuseList();
}

void Downloader::refuseList() {
    // The retry has to fetch the lists again, not find an empty queue and call that a success.
    listsReady_ = false;
    fail(Failure::UnreadableList);
    ErrorReportWrapper::create()->sendErrorToServer("Downloader::parseVersionInfo", -1, "json パース失敗！");
}

void Downloader::updateFiles(std::vector<AssetFile> files) {
    queue_.clear();
    for (AssetFile& file : files) queue_.emplace_back(std::move(file));
    // Fixed for the whole download, while the queue shrinks: the gauge measures against it.
    total_ = static_cast<int>(queue_.size());
    startDownload();
}

// Serves the next file, the automatic retries and the player's retry alike. It asks for the front
// of the queue, so finished files are not fetched again.
void Downloader::startDownload() {
    if (!listsReady_) return initializeLocalData();
    failureState_ = Failure::None;
    if (queue_.empty()) return success_();
    get(queue_.front().url, bind(this, &Downloader::completeDownload));
}

void Downloader::completeDownload(const HttpResponse& response) {
    // The code below works on the front file, and an empty queue has none.
    if (queue_.empty()) return;
    if (response.succeeded) {
        queue_.front().setFileData(response.body);
        store(queue_.front());
    } else if (DownloadFileModel::isAbsentStatus(response.code)) {
        finishFile();
    } else {
        retryOrFail(Failure::Http);
    }
}

void Downloader::store(DownloadFileModel& file) {
    if (!file.freeSpaceCheck()) return fail(Failure::NoFreeSpace);
    // Putting the file on the disk, decoding a picture, reading a list and adding up the sizes of an archive of many
    // entries take a while; the screen goes on meanwhile.
    DownloadFileModel stored(static_cast<const AssetFile&>(file));
    // The bytes move out of the queue's entry into a model that the thread alone owns. The entry
    // keeps its address and its count of retries; another attempt fetches the bytes anew.
    stored.setFileData(file.takeFileData());
    checking_ = inBackground([stored = std::move(stored)] {
        // `errno` belongs to the thread that failed, so it has to be picked up here and carried
        // over in the result.
        if (!stored.writeData()) return Checked{.written = false, .writeError = errno};
        return Checked{.need = DownloadFileModel::neededSpace(stored.localPath, stored.getDataSize()),
                       .usable = stored.fileCheck()};
    });
    scheduler().schedule(bind(this, &Downloader::installSlice));
}

// Judges the stored file in a fixed order: written, room, usable. An archive that declares 30 MB
// with 25 MB free ends in the dialog without using up a retry, whereas a failed write or an
// unusable file does use one.
void Downloader::install(Checked checked) {
    stopInstalling();
    DownloadFileModel& file = queue_.front();
    if (!checked.written) {
        ErrorReportWrapper::create()->sendErrorToServer("Downloader::writeData", checked.writeError,
                                                        "ダウンロードファイルの書き込みに失敗しました[%s] 理由[%s]",
                                                        file.localPath, std::strerror(checked.writeError));
        return retryOrFail(Failure::UnusableFile);
    }
    // Now that an archive is on the device, this asks for the room to unpack it.
    if (checked.need >= DeviceInfoUtility::getDeviceFreeSpace()) return fail(Failure::NoFreeSpace);
    if (!checked.usable) return discard(file);
    const std::optional<std::string> folder = file.unpackFolder();
    if (!folder) return finishFile();
    unpacker_ = std::make_unique<ZipUnpacker>(file.localPath, *folder);
    scheduler().schedule(bind(this, &Downloader::installSlice));
    // The first slice is unpacked right away instead of a frame later.
    installSlice(0);
}

// Passes through up to three phases for one file: waiting for the check, unpacking a slice per
// call, and waiting for the sync. Which one is on shows in `checking_` and `unpacker_`, so these
// must be cleared as each phase ends.
void Downloader::installSlice(float /*seconds*/) {
    if (checking_.valid()) {
        // `get` empties `checking_` before `install` runs. That matters because `install` may call
        // this method again, which then has to go past this branch to the unpacker.
        if (isReady(checking_)) install(checking_.get());
        return;
    }
    if (unpacker_) {
        if (unpacker_->unpackSome(kSliceWork)) return progress_();
        const bool unpacked = !unpacker_->hasFailed();
        // Copied out first, since the names would go with the unpacker.
        std::vector<std::string> files = unpacker_->unpackedFiles();
        unpacker_.reset();
        // The archive has served its purpose, or was unusable.
        std::remove(queue_.front().localPath.c_str());
        if (!unpacked) return installed(false);
        // Putting many files on the disk can take long; the screen goes on meanwhile.
        syncing_ = inBackground([files = std::move(files)] { return FileWriter::sync(files); });
    }
    // The archive counts as finished only after its files have been synced, so the revision is not
    // recorded ahead of them.
    if (isReady(syncing_)) installed(syncing_.get());
}

void Downloader::installed(bool usable) {
    stopInstalling();
    usable ? finishFile() : retryOrFail(Failure::UnusableFile);
}

void Downloader::stopInstalling() {
    scheduler().unschedule(bind(this, &Downloader::installSlice));
}

void Downloader::discard(const DownloadFileModel& file) {
    std::remove(file.localPath.c_str());
    retryOrFail(Failure::UnusableFile);
}

// With three of ten files finished and the fourth half unpacked, this gives (3 + 0.5) / 10 = 0.35.
// An empty download counts as complete, which also avoids a division by zero.
double Downloader::getProgress() const {
    if (total_ == 0) return 1;
    const double unpacking = unpacker_ ? unpacker_->progress() : 0;
    return (getFinishedCount() + unpacking) / total_;
}

void Downloader::finishFile() {
    queue_.pop_front();
    progress_();
    // Recorded before `startDownload`, which finds the queue empty and calls the success callback;
    // whoever is called there already sees the new revision.
    if (queue_.empty()) recordRevision();
    startDownload();
}

// A difference stores just the revision, a restore also the tutorial mark, a bulk download both
// marks. The revision comes last, so that it is not stored without the marks that belong to it.
void Downloader::recordRevision() const {
    DownloadModel* model = DownloadModel::getInstance();
    const int type = model->getDownloadType();
    if (type != DownloadType::Difference) model->setIsTutorialDownloaded(true);
    if (type == DownloadType::Bulk) model->setIsBulkDownloaded(true);
    writeFileVersion(targetRevision_);
}

// The first attempt and three retries pass without a word to the player. The count stays used up
// after that, so each tap on the dialog's button buys one more attempt at this file.
void Downloader::retryOrFail(Failure cause) {
    if (queue_.front().takeRetry()) {
        startDownload();
    } else {
        fail(cause);
    }
}

void Downloader::fail(Failure cause) {
    // Set before the callback, which may ask for the cause while it runs.
    failureState_ = cause;
    failure_(CCLocalizedString(cause == Failure::NoFreeSpace ? "MESSAGE_DOWNLOAD_FAIL_FREESPACE"
                                                             : "MESSAGE_DOWNLOAD_ERROR"));
}
