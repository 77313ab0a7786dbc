#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class TransferDataModel;

namespace ErrorReport {

/// Tells the game server of an unexpected failure, and keeps the report on the device until the server has accepted it.
/// The player sees nothing of this. Rendering thread only.
///
///     ErrorReportWrapper::create()->sendErrorToServer("DaoMst", code, "no table %s", name);
class ErrorReportWrapper : public engine::Object {
public:
    /// A bad reply to this path must not be reported in turn.
    static constexpr std::string_view kRequestPath = "backdoor/save_app_error/";

    /// For a new report, whose file is named after the current time.
    static ErrorReportWrapper* create();
    /// For the stored report of this name.
    static ErrorReportWrapper* create(const std::string& fileName);
    explicit ErrorReportWrapper(std::string fileName) : fileName_(std::move(fileName)) {}

    /// `path` says where it happened. The formatted detail is cut to 511 bytes.
    template <class... Arguments>
    void sendErrorToServer(const std::string& path, const std::string& message, std::string_view format,
                           const Arguments&... arguments) {
        sendDetail(path, message, engine::format(format, arguments...));
    }
    template <class... Arguments>
    void sendErrorToServer(const std::string& path, int code, std::string_view format, const Arguments&... arguments) {
        sendErrorToServer(path, std::to_string(code), format, arguments...);
    }
    /// Adds the user id to the record, stores it and sends it.
    void sendErrorToServer(engine::Dictionary record);
    /// Sends a stored report again, as it is, but for anything a report does not hold: a file can say no more than a
    /// report does, and so cannot set the keys that every request carries, the access token among them. A file that
    /// holds no JSON object is left alone.
    void sendErrorToServer(const std::string& filePath);

    /// Sends every stored report again.
    static void retrySendErrorToServer();
    /// Hands a text to the Java side's own crash reporting.
    static void sendErrorReport(const std::string& text);

private:
    void sendDetail(const std::string& path, const std::string& message, const std::string& detail);
    void post(const engine::Dictionary& record);
    /// Adds a number to the file name when a stored report has it already.
    void claimUnusedName();
    std::string filePath() const;
    void successSendErrorToServer(TransferDataModel* reply);
    /// The file stays for the next launch.
    void failSendErrorToServer() {}

    std::string fileName_;
};

}  // namespace ErrorReport

using ErrorReport::ErrorReportWrapper;
