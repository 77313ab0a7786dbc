/*
 * Starts the store operations on the Java side and brings their outcomes back to the game. Each
 * operation first files its callbacks in the shared pending call and then calls Java; the native
 * entries at the end later pick the member that fits the outcome and run it through that same
 * pending call. These entries never touch the `PurchaseWrapper` instance.
 */
#include "game/app/billing/PurchaseWrapper.h"

#include "game/app/Settings.h"
#include "game/app/bridge/Bridge.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/CCJSONConverter.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;
using OSPurchaseWrapper::PurchaseWrapper;

namespace {

/// Seconds between the store's report of a purchase and its delivery.
constexpr float kPurchaseDelay = 0.5f;

/// All billing operations share one pending call; each fills the members that it can end in.
struct Customer {
    PurchaseWrapper::ProductsCallback productList;
    Callback<> success;
    Callback<> maintenance;
    Callback<> failure;
    Callback<void(int)> consumed;
};

PendingCall<Customer>& pending() {
    return pendingCall<Customer>();
}

std::string verificationUrl() {
    // The root already ends in "/", so the default gives an address ending in
    // "/v1/purchase/achoco/".
    return settings::apiBase() + "purchase/achoco/";
}

// Text that yields no JSON array gives an empty list, which still goes to `productList` and not to
// `failure`. `itemName` stays empty and `quantity` 0 until someone else fills them.
std::vector<PurchaseItem> readProducts(const std::string& json) {
    std::vector<PurchaseItem> products;
    for (const Value& product : CCJSONConverter::arrayFrom(json).value_or(Array())) {
        products.push_back({.productId = product["productId"].asString(),
                            .priceValue = product["numericPrice"].asFloat(),
                            .priceText = product["price"].asString()});
    }
    return products;
}

}  // namespace

PurchaseWrapper* PurchaseWrapper::sharedInstance() {
    static PurchaseWrapper instance;
    return &instance;
}

PurchaseWrapper::PurchaseWrapper() {
    // The texts go over by position: complete, cancel, failed connection, restore. They are looked
    // up once, when the shared instance is first used, and are not sent again from here.
    java::activity.call("setBillingMessage",
                        {CCLocalizedString("MESSAGE_PURCHASE_COMPLETE"), CCLocalizedString("MESSAGE_PURCHASE_CANCEL"),
                         CCLocalizedString("MESSAGE_FAIL_CONECTION"), CCLocalizedString("MESSAGE_PURCHASE_RESTORE")});
}

void PurchaseWrapper::requestProducts(const ProductsCallback& productList, const Callback<>& failure,
                                      const std::vector<std::string>& productIds) {
    // The callbacks are filed before Java is called, because the answer may come on another thread
    // before that call returns.
    pending().begin({.productList = productList.retained(), .failure = failure.retained()});
    java::activity.call("requestProduct", {productIds});
}

void PurchaseWrapper::payProduct(const PaymentOutcomes& outcomes, const std::string& productId, float price) {
    pending().begin({.success = outcomes.success.retained(),
                     .maintenance = outcomes.maintenance.retained(),
                     .failure = outcomes.failure.retained()});
    java::activity.call("addPaymentProduct", {UserModel::getInstance()->getGameUserId(), productId, price,
                                              verificationUrl(), LocalizedString::getLocaleCode()});
}

void PurchaseWrapper::consumeRemainingProducts(const Callback<void(int)>& finished) {
    // Only `consumed` is filled, so the count is the one answer that a caller can get; there is no
    // failure callback to run.
    pending().begin({.consumed = finished.retained()});
    java::activity.call("consumeRemainingProducts", {UserModel::getInstance()->getGameUserId(), verificationUrl(),
                                                     LocalizedString::getLocaleCode()});
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessRequestProducts(JNIEnv* env, jclass, jstring json) {
    // The text is read on the rendering thread, because a malformed one is reported to the server.
    pending().answer([json = JniHelper::toString(env, json)](const Customer& customer) {
        customer.productList(readProducts(json));
    });
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailRequestProducts(JNIEnv*, jclass) {
    pending().report(&Customer::failure);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPayProduct(JNIEnv*, jclass) {
    pending().answer([](const Customer& customer) { customer.success(); }, kPurchaseDelay);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMaintenancePayProduct(JNIEnv*, jclass) {
    // Only `payProduct` fills `maintenance`; the other two operations leave it empty.
    pending().report(&Customer::maintenance);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailPayProduct(JNIEnv*, jclass) {
    // The same member serves a failed product request, so the callback that runs is that of
    // whichever operation is pending.
    pending().report(&Customer::failure);
}

void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackConsumeFinished(JNIEnv*, jclass, jint count) {
    pending().report(&Customer::consumed, count);
}
