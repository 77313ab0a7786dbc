// Members that nothing in the game calls: reading the server's date texts on the friend list, and making one helper
// record at a time.

#include <cctype>

#include "game/data/database/DaoMst.h"
#include "game/social/friends/FriendListLayer.h"
#include "game/social/helpers/HelperLayerModel.h"

using namespace engine;

namespace {

/// The fields of "YYYY-MM-DD hh:mm:ss": where each begins and how long it is.
struct Field {
    size_t at;
    size_t length;
};
constexpr Field kYear{0, 4}, kMonth{5, 2}, kDay{8, 2}, kHour{11, 2}, kMinute{14, 2}, kSecond{17, 2};
constexpr size_t kLength = 19;

// Builds the value digit by digit, so "07" becomes 0 and then 0 * 10 + 7 = 7. It does not look at
// the text's length: the caller must make sure that the field lies inside it.
std::optional<int> number(const std::string& text, Field field) {
    int value = 0;
    for (size_t i = field.at; i < field.at + field.length; ++i) {
        // The cast matters because isdigit is undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::tm> FriendListLayer::toTm(const std::string& text) {
    // The last field ends at 17 + 2 = 19, so this one test covers each index that number reads.
    if (text.size() < kLength) return std::nullopt;
    const auto year = number(text, kYear), month = number(text, kMonth), day = number(text, kDay),
               hour = number(text, kHour), minute = number(text, kMinute), second = number(text, kSecond);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    std::tm time{};
    // A tm counts years from 1900 and months from 0: "2014-03-05" gives 114 and 2.
    time.tm_year = *year - 1900;
    time.tm_mon = *month - 1;
    time.tm_mday = *day;
    time.tm_hour = *hour;
    time.tm_min = *minute;
    time.tm_sec = *second;
    // A negative value lets mktime work out daylight saving time itself.
    time.tm_isdst = -1;
    return time;
}

std::optional<long> FriendListLayer::GeTelapsedTime(const std::string& text) {
    std::optional<std::tm> then = toTm(text);
    if (!then) return std::nullopt;
    // The fields are read as local time, and -1 is how mktime reports a failure.
    const time_t moment = std::mktime(&*then);
    if (moment == static_cast<time_t>(-1)) return std::nullopt;
    // Positive for a moment before Clock::time(), negative for one after it.
    return static_cast<long>(Clock::time() - moment);
}

HelperLayerModel* HelperLayerModel::create(const Dictionary& entry) {
    DaoMst* master = DaoMst::create();
    const RefVector<HelperLayerModel> masters =
        master ? master->getHelperLayerModelModelList({entry["grimoire_id"]}) : RefVector<HelperLayerModel>{};
    if (masters.empty()) return nullptr;
    // The user's data goes onto a copy, which leaves the master record as it was read.
    HelperLayerModel* helper = masters.front()->clone();
    helper->addHelperUserData(entry);
    return helper;
}
