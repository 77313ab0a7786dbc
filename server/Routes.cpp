#include "server/Routes.h"

#include "server/app/ErrorReports.h"
#include "server/data/VersionCheck.h"
#include "server/home/Startup.h"

namespace server {

Routes allRoutes() {
    Routes routes;
    addErrorReportRoutes(routes);
    addVersionCheckRoutes(routes);
    addStartupRoutes(routes);
    return routes;
}

}  // namespace server
