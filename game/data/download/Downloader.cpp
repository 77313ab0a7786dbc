#include "game/data/download/Downloader.h"

#include <cerrno>
#include <cstring>

#include "game/app/ErrorReportWrapper.h"
#include "game/app/Settings.h"
#include "game/app/platform/DeviceInfoUtility.h"
#include "game/data/download/DownloadModel.h"
#include "game/data/download/FileList.h"
#include "game/data/files/OVFileUtils.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr char kTutorialList[] = "Version/Foreground/Android/Tutorial.json";
constexpr int kConnectTimeout = 60;
constexpr int kReadTimeout = 180;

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

float Downloader::readFileVersion() {
    return DownloadModel::getFileVersion();
}

void Downloader::writeFileVersion(float revision) {
    DownloadModel::setFileVersion(revision);
}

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
    targetRevision_ = DownloadModel::getInstance()->getForeVersion();
    if (targetRevision_ <= std::max(static_cast<int>(readFileVersion()), 0)) return success_();
    parseVersionInfo();
}

void Downloader::parseVersionInfo() {
    const DownloadModel* model = DownloadModel::getInstance();
    const std::optional<Array> groups =
        model->getDownloadType() == DownloadType::Difference ? model->getForeVersionJson() : model->getIncludeJson();
    if (groups) return updateFiles(*groups);

    // The retry has to fetch the lists again, not find an empty queue and call that a success.
    listsReady_ = false;
    fail(Failure::UnreadableList);
    ErrorReportWrapper::create()->sendErrorToServer("Downloader::parseVersionInfo", -1, "json パース失敗！");
}

void Downloader::updateFiles(const Array& groups) {
    queue_.clear();
    for (AssetFile& file : FileList::readForeground(groups)) queue_.emplace_back(std::move(file));
    total_ = static_cast<int>(queue_.size());
    startDownload();
}

void Downloader::startDownload() {
    if (!listsReady_) return initializeLocalData();
    failureState_ = Failure::None;
    if (queue_.empty()) return success_();
    get(queue_.front().url, bind(this, &Downloader::completeDownload));
}

void Downloader::completeDownload(const HttpResponse& response) {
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
    if (!freeSpaceCheck(file)) return fail(Failure::NoFreeSpace);
    if (!file.writeData()) {
        const int reason = errno;
        ErrorReportWrapper::create()->sendErrorToServer("Downloader::writeData", reason,
                                                        "ダウンロードファイルの書き込みに失敗しました[%s] 理由[%s]",
                                                        file.localPath, std::strerror(reason));
        return retryOrFail(Failure::UnusableFile);
    }
    // Now that an archive is on the device, this asks for the room to unpack it.
    if (!freeSpaceCheck(file)) return fail(Failure::NoFreeSpace);
    if (!file.install()) return retryOrFail(Failure::UnusableFile);
    finishFile();
}

bool Downloader::freeSpaceCheck(const DownloadFileModel& file) {
    int64_t need = file.getDataSize() - OVFileUtils::getFileSize(file.localPath);
    if (OVFileUtils::isZipFile(file.localPath) && fileUtils().exists(file.localPath)) {
        const int unpacked = OVFileUtils::getZipUnCompressSize(file.localPath);
        need = unpacked > 0 ? unpacked : 2 * need;
    }
    return need < DeviceInfoUtility::getDeviceFreeSpace();
}

void Downloader::finishFile() {
    queue_.pop_front();
    progress_();
    if (queue_.empty()) recordRevision();
    startDownload();
}

void Downloader::recordRevision() const {
    DownloadModel* model = DownloadModel::getInstance();
    const int type = model->getDownloadType();
    if (type != DownloadType::Difference) model->setIsTutorialDownloaded(true);
    if (type == DownloadType::Bulk) model->setIsBulkDownloaded(true);
    writeFileVersion(static_cast<float>(targetRevision_));
}

void Downloader::retryOrFail(Failure cause) {
    if (queue_.front().takeRetry()) {
        startDownload();
    } else {
        fail(cause);
    }
}

void Downloader::fail(Failure cause) {
    failureState_ = cause;
    failure_(CCLocalizedString(cause == Failure::NoFreeSpace ? "MESSAGE_DOWNLOAD_FAIL_FREESPACE"
                                                             : "MESSAGE_DOWNLOAD_ERROR"));
}
