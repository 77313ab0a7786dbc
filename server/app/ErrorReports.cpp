#include "server/app/ErrorReports.h"

namespace server {

namespace {

constexpr char reportKind[] = "error_report";
constexpr std::size_t reportsKept = 200;

Json saveError(Request& request) {
    const auto ids = request.world.documentIds(reportKind);
    if (ids.size() >= reportsKept) request.world.document(reportKind, ids.front()) = {};

    // The report's own members only: the request also carries the player's access token.
    Json& report = request.world.document(reportKind, ids.empty() ? 1 : ids.back() + 1);
    for (const char* key : {"user_id", "path", "message", "json"}) report.set(key, request[key].text());
    report.set("time", request.world.now);
    return Json::object();
}

}  // namespace

void addErrorReportRoutes(Routes& routes) {
    routes["backdoor/save_app_error/"] = saveError;
}

}  // namespace server
