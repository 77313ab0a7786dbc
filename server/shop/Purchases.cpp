#include "server/shop/Purchases.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

namespace server {

namespace {

constexpr char ordersKind[] = "purchase_orders";

/// The public half of the simulated store's signing key. Only the store can sign; anyone may check.
constexpr char storePublicKey[] = "464692557d203ec28bf67373eb57b9f8ab0daa548cf61f382cd57375734dd4bb";

/// Whether the store signed this receipt, so that it stands for an order that was paid.
bool signedByStore(const Json& receipt) {
    using Bytes = std::unique_ptr<unsigned char, void (*)(void*)>;
    const auto decode = [](const std::string& hex, long& length) {
        return Bytes(hex.empty() ? nullptr : OPENSSL_hexstr2buf(hex.c_str(), &length),
                     [](void* bytes) { OPENSSL_free(bytes); });
    };
    long keyLength = 0, signatureLength = 0;
    const Bytes key = decode(storePublicKey, keyLength);
    const Bytes signature = decode(receipt["signature"].text(), signatureLength);
    if (!key || !signature) return false;

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.get(), static_cast<std::size_t>(keyLength)),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> check(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const std::string text = signedPartOfReceipt(receipt);
    return publicKey && check && EVP_DigestVerifyInit(check.get(), nullptr, nullptr, nullptr, publicKey.get()) == 1 &&
           EVP_DigestVerify(check.get(), signature.get(), static_cast<std::size_t>(signatureLength),
                            reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

Json listProducts(Request& request) {
    return Json::arrayOf(request.world.master.table("products"), [&](const Json& product) {
        return Json::object({{"product_id", product["product_id"]},
                             {"item_name", request.localized(product)},
                             {"qty", product["qty"].integer()},
                             {"price", product["price"]}});
    });
}

/// The crystals of an order are credited once, to the player for whom the store signed it; an order posted again,
/// because its answer was lost, is answered with what it is worth and credits nothing more.
Json creditOrder(Request& request) {
    Player& player = request.player();
    const std::string& orderId = request["order_id"].text();
    require(!orderId.empty() && signedByStore(request.parameters));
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

std::string signedPartOfReceipt(const Json& receipt) {
    return receipt["order_id"].text() + '\n' + receipt["product_id"].text() + '\n' + receipt["user_id"].text();
}

void addPurchaseRoutes(Routes& routes) {
    routes["purchase/get_aproduct_id/"] = listProducts;
    routes["purchase/achoco/"] = creditOrder;
}

}  // namespace server
