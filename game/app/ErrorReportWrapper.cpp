#include "game/app/ErrorReportWrapper.h"

#include "engine/Engine.h"
#include "game/data/files/DirectoryPath.h"
#include "game/data/files/OVFileUtils.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/network/TransferDataModel.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace {

constexpr size_t kMaxDetailBytes = 511;
/// What a report holds; "user_id" is the player's when it was first sent.
constexpr std::string_view kReportKeys[] = {"path", "message", "json", "user_id"};

}  // namespace

ErrorReportWrapper* ErrorReportWrapper::create() {
    return create(Clock::formatTime("Err_%Y%m%d-%H%M%S"));
}

ErrorReportWrapper* ErrorReportWrapper::create(const std::string& fileName) {
    return make<ErrorReportWrapper>(fileName);
}

void ErrorReportWrapper::sendDetail(const std::string& path, const std::string& message, const std::string& detail) {
    sendErrorToServer(
        Dictionary{{"path", path}, {"message", message}, {"json", StringUtil::cutToBytes(detail, kMaxDetailBytes)}});
}

void ErrorReportWrapper::sendErrorToServer(Dictionary record) {
    record.set("user_id", UserModel::getInstance()->getGameUserId());
    // A report that cannot be stored is sent all the same.
    if (OVFileUtils::createDirectory(DirectoryPath::getErrorReportPath())) {
        claimUnusedName();
        fileUtils().write(filePath(), toJson(record));
    }
    post(record);
}

void ErrorReportWrapper::claimUnusedName() {
    // Failures come in bursts: a second report of the same second must not replace the first, which may yet fail to
    // be sent, nor be deleted by the first one's reply.
    const std::string base = fileName_;
    for (int copy = 2; fileUtils().exists(filePath()); ++copy) fileName_ = format("%s_%d", base, copy);
}

void ErrorReportWrapper::sendErrorToServer(const std::string& filePath) {
    // The game's own JSON converter would report a damaged file, and so leave one more report behind at every launch.
    const std::optional<Value> stored = parseJson(OVFileUtils::readAllText(filePath));
    if (!stored || !stored->isDictionary()) return;
    Dictionary record;
    for (const std::string_view key : kReportKeys) {
        if (const Value* value = stored->asDictionary().find(key)) record.set(key, *value);
    }
    post(record);
}

void ErrorReportWrapper::retrySendErrorToServer() {
    for (const std::string& name : OVFileUtils::getFiles(DirectoryPath::getErrorReportPath())) {
        ErrorReportWrapper* report = create(name);
        report->sendErrorToServer(report->filePath());
    }
}

void ErrorReportWrapper::post(const Dictionary& record) {
    NetworkManager* request = NetworkManager::create();
    request->setTarget(bind(this, &ErrorReportWrapper::successSendErrorToServer),
                       bind(this, &ErrorReportWrapper::failSendErrorToServer));
    request->asyncConnection(std::string(kRequestPath), record);
}

std::string ErrorReportWrapper::filePath() const {
    return OVFileUtils::pathCombine(DirectoryPath::getErrorReportPath(), fileName_);
}

void ErrorReportWrapper::successSendErrorToServer(TransferDataModel* reply) {
    if (reply->getHeader() == 0) std::remove(filePath().c_str());
}
