/*
 * Keeps one shared record of the login bonus, overwritten by each login reply so that the dialog
 * can read it later.
 */
#include "game/shop/bonus/TotalLoginModel.h"

#include "game/data/network/TransferDataModel.h"

using namespace engine;

TotalLoginModel* TotalLoginModel::getInstance() {
    static TotalLoginModel instance;
    return &instance;
}

void TotalLoginModel::initWithDictionary(const Dictionary* bonus) {
    if (!bonus) {
        totalDays_ = -1;
        getMessage_.clear();
        return;
    }
    const Value record(*bonus);
    totalDays_ = record["total_days"].asInt();
    getMessage_ = record["get_msg"].asString();
}

void TotalLoginModel::initWithLoginReply(const TransferDataModel* reply) {
    const Value& bonus = reply ? reply->getValue(0, "bonus") : Value();
    if (bonus.isDictionary() && !bonus.asDictionary().empty()) {
        initWithDictionary(&bonus.asDictionary());
    } else {
        // A reply without a bonus resets the record, so the values of an earlier login do not
        // linger. The days become 0 here, not -1.
        init();
    }
}
