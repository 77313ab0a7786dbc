/*
 * Reports a sale missing from the local tables and then tells the player. The follow-up goes to
 * the error dialog, or runs at once when there is no screen to show one on.
 */
#include "game/collection/sale/UnstoredSale.h"

#include "game/app/ErrorReportWrapper.h"
#include "game/data/network/ResultCode.h"

void showUnstoredSale(engine::Node* screen, const std::string& place, const std::string& detail,
                      engine::Callback<> then, modal::Options options) {
    ErrorReportWrapper::create()->sendErrorToServer(place, -1, "sold things not removed: %s", detail);
    if (screen) {
        modal::showError(screen, ResultCode::Fatal, std::move(then), options);
    } else if (then) {
        then();
    }
}
