#pragma once

#include <filesystem>
#include <string>

#include "host/services/JavaSide.h"
#include "server/core/Json.h"

namespace host {

class Network;

/// A simulated store, in which nothing costs money. A purchase leaves a receipt in a file until the game server has
/// credited it, so one that is interrupted is completed later, also after a restart.
///
/// A receipt is posted as {"user_id", "product_id", "price", "order_id", "language", "signature"}, the last the store's
/// signature of the order; the server answers code 0 with the crystals that the order is worth as "qty" of its detail,
/// and credits each signed order once.
class Billing {
public:
    Billing(JavaSide java, const Network& network, std::filesystem::path receiptFile);

private:
    struct Verdict {
        int code;
        int crystals = 0;
    };

    void listProducts(const std::vector<std::string>& productIds);
    void offer(const server::Json& receipt, const std::string& url);

    // On the Java thread, which alone touches the receipts.
    void pay(const server::Json& receipt, const std::string& url) const;
    void consumeRemaining(const std::string& userId, const std::string& url) const;
    Verdict redeem(const server::Json& receipt, const std::string& url) const;
    bool keep(const server::Json& receipt) const;
    server::Json storedReceipts() const;

    JavaSide java_;
    const Network& network_;
    std::filesystem::path receiptFile_;
};

}  // namespace host
