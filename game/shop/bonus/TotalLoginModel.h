#pragma once

#include "engine/Engine.h"

class TransferDataModel;

/// The login bonus that the latest login brought.
class TotalLoginModel {
public:
    static TotalLoginModel* getInstance();

    /// No days and no bonus.
    void init() { *this = {}; }
    /// Without a dictionary the days become -1.
    void initWithDictionary(const engine::Dictionary* bonus);
    /// From the "bonus" of a login reply, which only the first login of a day carries.
    void initWithLoginReply(const TransferDataModel* reply);

    int getTotalDays() const { return totalDays_; }
    void setTotalDays(int days) { totalDays_ = days; }
    /// What today's bonus is; empty when there is none.
    const std::string& getGetMessage() const { return getMessage_; }
    void setGetMessage(std::string text) { getMessage_ = std::move(text); }

private:
    int totalDays_ = 0;
    std::string getMessage_;
};
