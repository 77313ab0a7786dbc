#include "server/shop/Purchases.h"

namespace server {

namespace {

constexpr char ordersKind[] = "purchase_orders";

Json listProducts(Request& request) {
    return Json::arrayOf(request.world.master.table("products"), [&](const Json& product) {
        return Json::object({{"product_id", product["product_id"]},
                             {"item_name", request.localized(product)},
                             {"qty", product["qty"].integer()},
                             {"price", product["price"]}});
    });
}

/// The crystals of an order are credited once; an order posted again, because its answer was lost, is answered with
/// what it is worth and credits nothing more.
Json creditOrder(Request& request) {
    Player& player = request.player();
    const std::string& orderId = request["order_id"].text();
    require(!orderId.empty());
    const Json& product = request.world.master.row("products", {{"product_id", request["product_id"]}});
    const int crystals = product["qty"].integer();

    Json& orders = request.world.document(ordersKind, player.id);
    if (!orders.has(orderId)) {
        orders.set(orderId, Json::object({{"product_id", product["product_id"]}, {"time", request.world.now}}));
        player.crystals += crystals;
    }
    return Json::object({{"qty", crystals}});
}

}  // namespace

void addPurchaseRoutes(Routes& routes) {
    routes["purchase/get_aproduct_id/"] = listProducts;
    routes["purchase/achoco/"] = creditOrder;
}

}  // namespace server
