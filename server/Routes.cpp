/*
 * Builds the server's routing table by having each area of the game add its own handlers to one
 * table. The server's state calls this once while it is constructed and keeps the result constant,
 * so request threads can look up paths without a lock. A new area needs both its include and its
 * call here; without the call, its paths are answered over HTTP with status 404.
 */
#include "server/Routes.h"

#include "server/app/ErrorReports.h"
#include "server/battle/board/ShootLog.h"
#include "server/battle/flow/Outcomes.h"
#include "server/battle/flow/Sortie.h"
#include "server/collection/BoxExpansion.h"
#include "server/collection/Compendium.h"
#include "server/collection/Evolution.h"
#include "server/collection/Parties.h"
#include "server/collection/Powerup.h"
#include "server/collection/Sales.h"
#include "server/collection/SwordWorkshop.h"
#include "server/data/VersionCheck.h"
#include "server/home/Map.h"
#include "server/home/Profile.h"
#include "server/home/Startup.h"
#include "server/home/Village.h"
#include "server/script/Stories.h"
#include "server/shop/Events.h"
#include "server/shop/Gacha.h"
#include "server/shop/Gifts.h"
#include "server/shop/Purchases.h"
#include "server/shop/Spending.h"
#include "server/social/Friends.h"
#include "server/social/Helpers.h"
#include "server/social/Networks.h"
#include "server/tutorial/FirstRun.h"
#include "server/tutorial/StoryLessons.h"

namespace server {

// The server finds a handler by the exact path, not by a prefix, so each area must add its paths
// in full, without the /v1/ that the HTTP side strips off.
Routes allRoutes() {
    Routes routes;
    addErrorReportRoutes(routes);
    addVersionCheckRoutes(routes);
    addStartupRoutes(routes);
    addMapRoutes(routes);
    addProfileRoutes(routes);
    addVillageRoutes(routes);
    addStoryRoutes(routes);
    addSortieRoutes(routes);
    addOutcomeRoutes(routes);
    addShootLogRoutes(routes);
    addCompendiumRoutes(routes);
    addEventRoutes(routes);
    addGiftRoutes(routes);
    addPurchaseRoutes(routes);
    addSpendingRoutes(routes);
    addSwordWorkshopRoutes(routes);
    addHelperRoutes(routes);
    addFriendRoutes(routes);
    addNetworkRoutes(routes);
    addFirstRunRoutes(routes);
    addStoryLessonRoutes(routes);
    addGachaRoutes(routes);
    addPartyRoutes(routes);
    addPowerupRoutes(routes);
    addBoxExpansionRoutes(routes);
    addSaleRoutes(routes);
    addEvolutionRoutes(routes);
    return routes;
}

}  // namespace server
