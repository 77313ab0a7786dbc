/*
 * Registers the billing methods that the library calls and answers them through native callbacks.
 * A purchase is signed first and then put to the simulator as a question, whose outcome decides
 * whether its receipt is stored, redeemed or dropped. Paying stores the receipt before posting it,
 * and redeem removes it only after the server has answered with kCredited. Whatever stays in the
 * file is posted again by consumeRemaining.
 */
#include "host/services/Billing.h"

#include <openssl/evp.h>

#include <memory>

#include "host/Files.h"
#include "host/services/Network.h"
#include "server/shop/Purchases.h"

using server::Json;

namespace host {
namespace {

using Text = const std::string&;

constexpr int kCredited = 0;
// Stands for a missing or unreadable reply and for a receipt that could not be stored. Like every
// code without a case of its own, it makes pay report failure.
constexpr int kNoAnswer = -1;
constexpr int kMaintenance = -2000;
constexpr std::size_t kOrderIdBytes = 12;

/// The store knows no prices, so each product costs a dollar more than the one before it.
Json describeProducts(const std::vector<std::string>& productIds) {
    Json products = Json::array();
    for (Text id : productIds) {
        // The number of products listed so far sets the price: the first costs $0.99 and the third
        // $2.99.
        const std::size_t dollars = products.items().size();
        products.push(Json::object({{"productId", id},
                                    {"price", "$" + std::to_string(dollars) + ".99"},
                                    {"numericPrice", Json::number(static_cast<double>(dollars) + 0.99)}}));
    }
    return products;
}

/// The simulated store's signing key. The game server holds its public half and credits only what it signed.
constexpr char kStoreSigningKey[] = "15ea8cd4676e7489cfce7850e883fbfcff87feee8c0eca7eb91707b259b7ba4b";

/// The receipt with the store's signature added, as a real store hands it to the app after payment.
Json signedByStore(Json receipt) {
    const std::string key = fromHex(kStoreSigningKey);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> privateKey(
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                                     key.size()),
        EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> signing(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Taken before "signature" is added, so the signature does not cover itself.
    const std::string text = server::signedPartOfReceipt(receipt);
    // An Ed25519 signature has 64 bytes. The call below takes this capacity in length and replaces
    // it with the size written.
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    if (!privateKey || !signing ||
        EVP_DigestSignInit(signing.get(), nullptr, nullptr, nullptr, privateKey.get()) != 1 ||
        EVP_DigestSign(signing.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
        throw std::runtime_error("the simulated store cannot sign");
    }
    signature.resize(length);
    return receipt.set("signature", toHex(signature));
}

}  // namespace

Billing::Billing(JavaSide java, const Network& network, std::filesystem::path receiptFile)
    : java_(java), network_(network), receiptFile_(std::move(receiptFile)) {
    // The player picks the outcome here, and needs no message to learn it.
    java.vm.define(kActivityClass, "setBillingMessage", [](Text, Text, Text, Text) {});
    // The handlers hold this, so the object must stay alive and in place while the library can
    // call them.
    java.vm.define(kActivityClass, "requestProduct",
                   [this](const std::vector<std::string>& ids) { listProducts(ids); });
    java.vm.define(kActivityClass, "addPaymentProduct",
                   [this](Text userId, Text productId, float price, Text url, Text locale) {
                       // Signed before the question is asked, so a receipt kept by an interrupted
                       // purchase has the same order ID and signature when it is redeemed later.
                       offer(signedByStore(Json::object({{"user_id", userId},
                                                         {"product_id", productId},
                                                         {"price", price},
                                                         {"order_id", toHex(randomBytes(kOrderIdBytes))},
                                                         {"language", locale}})),
                             url);
                   });
    java.vm.define(kActivityClass, "consumeRemainingProducts", [this](Text userId, Text url, Text /*locale*/) {
        // Redeeming waits for the network, so it leaves the caller's thread. The task holds copies
        // of both texts, since the references end with this call.
        java_.thread.post([this, userId, url] { consumeRemaining(userId, url); });
    });
}

void Billing::listProducts(const std::vector<std::string>& productIds) {
    java_.simulator.ask(
        {Service::ProductList,
         "Simulated store",
         "The game asks for prices.",
         {{Outcome::Success, "Answer",
           nativeCall(ACTIVITY_NATIVE(callBackSuccessRequestProducts), describeProducts(productIds).print())},
          {Outcome::Failure, "Fail", nativeCall(ACTIVITY_NATIVE(callBackFailRequestProducts))}}});
}

void Billing::offer(const Json& receipt, const std::string& url) {
    const auto fail = nativeCall(ACTIVITY_NATIVE(callBackFailPayProduct));
    // The library hears of a failure although the order is paid and its receipt stored, so the
    // crystals arrive only through consumeRemaining.
    const auto interrupt = [this, receipt, fail] {
        keep(receipt);
        fail();
    };
    java_.simulator.ask({Service::Purchase,
                         "Simulated store",
                         "Buy " + receipt["product_id"].text() + "? No money changes hands.",
                         {{Outcome::Success, "Buy", [this, receipt, url] { pay(receipt, url); }},
                          {Outcome::Interrupted, "Buy, interrupted", interrupt},
                          {Outcome::Failure, "Fail", fail},
                          {Outcome::Cancel, "Cancel", fail}}});
}

void Billing::pay(const Json& receipt, const std::string& url) const {
    // Nothing is posted unless the receipt was stored first; otherwise a lost answer would leave
    // no trace of the order.
    switch (keep(receipt) ? redeem(receipt, url).code : kNoAnswer) {
        case kCredited: return callNative(ACTIVITY_NATIVE(callBackSuccessPayProduct));
        case kMaintenance: return callNative(ACTIVITY_NATIVE(callBackMaintenancePayProduct));
        default: return callNative(ACTIVITY_NATIVE(callBackFailPayProduct));
    }
}

void Billing::consumeRemaining(const std::string& userId, const std::string& url) const {
    // A snapshot, because redeem rewrites the file during the loop.
    const Json receipts = storedReceipts();
    int crystals = 0;
    for (const auto& [orderId, receipt] : receipts.members()) {
        // Receipts of other users stay stored. One that fails adds 0, so the sum holds only what
        // was credited in this run.
        if (receipt["user_id"].text() == userId) crystals += redeem(receipt, url).crystals;
    }
    callNative(ACTIVITY_NATIVE(callBackConsumeFinished), crystals);
}

Billing::Verdict Billing::redeem(const Json& receipt, const std::string& url) const {
    const Network::Reply answer = network_.post(url, receipt.print());
    const Json entries = answer.ok ? Json::parse(answer.text).value_or(Json()) : Json();
    Json reply;
    // Turns the list of pairs into one object: [{"key": "header", "value": 0}, {"key": "detail",
    // "value": {"qty": 10}}] becomes {"header": 0, "detail": {"qty": 10}}. After a failed post
    // there are no pairs, so the header is missing.
    for (const Json& entry : entries.items()) reply.set(entry["key"].text(), entry["value"]);
    if (!reply.has("header")) return {kNoAnswer};
    // A refused receipt stays in the file and is posted again next time.
    if (reply["header"].integer() != kCredited) return {reply["header"].integer()};

    Json receipts = storedReceipts();
    receipts.erase(receipt["order_id"].text());
    writeFile(receiptFile_, receipts.print());
    return {kCredited, reply["detail"]["qty"].integer()};
}

bool Billing::keep(const Json& receipt) const {
    // Stored under its order ID, so keeping the same order twice leaves one entry.
    return writeFile(receiptFile_, storedReceipts().set(receipt["order_id"].text(), receipt).print());
}

Json Billing::storedReceipts() const {
    // Text that does not parse, as from an empty file, counts as no receipts.
    return Json::parse(readFile(receiptFile_)).value_or(Json::object());
}

}  // namespace host
