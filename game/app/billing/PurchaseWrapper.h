#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/app/billing/PurchaseItem.h"

namespace OSPurchaseWrapper {

/// The store's billing. The Java side has each receipt verified by the game server. The callbacks' target lives until
/// the answer; a new call replaces one that is still unanswered.
class PurchaseWrapper {
public:
    using ProductsCallback = engine::Callback<void(const std::vector<PurchaseItem>&)>;

    /// How a purchase can end: `payProduct({.success = ..., .maintenance = ..., .failure = ...}, id, price)`.
    struct PaymentOutcomes {
        /// Half a second after the store's report.
        engine::Callback<> success;
        /// The game server is under maintenance and could not verify the receipt.
        engine::Callback<> maintenance;
        engine::Callback<> failure;
    };

    /// The first use gives the Java side the texts of its own messages.
    static PurchaseWrapper* sharedInstance();

    void requestProducts(const ProductsCallback& productList, const engine::Callback<>& failure,
                         const std::vector<std::string>& productIds);
    void payProduct(const PaymentOutcomes& outcomes, const std::string& productId, float price);
    /// Completes purchases that were paid but never credited. `finished` receives the crystals that this brought.
    void consumeRemainingProducts(const engine::Callback<void(int)>& finished);

    static bool canPayments();

private:
    PurchaseWrapper();
};

}  // namespace OSPurchaseWrapper
