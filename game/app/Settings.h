#pragma once

#include <string>

/// Everything that ties a build to one deployment: addresses, the database pass phrase and the SDK ids.
namespace settings {

/// Sent with every request; "%f" of it is the form that the server and the web pages know.
inline constexpr double clientVersion = 10603;

/// Keys LocalDB.db and Resume.db. The content generator reads this line to key the packaged database.
inline constexpr char databasePassPhrase[] = "k7TqVd2mXr9BhLw4";

inline constexpr char offerWallUserId[] = "TKRMWAPGEV0417";
inline constexpr char offerWallAppId[] = "ZCYQEUHLMB0582";
inline constexpr char offerWallAppKey[] = "q7w3tz81kd4rpya";
inline constexpr int offerWallSdkMode = 0;

// Each address has a default, which the app's configuration on the Java side may replace. Roots end in "/".

/// The game server's root, "/v1/" included; a request path follows it unchanged.
std::string apiBase();
/// The asset CDN's root; "Images/..." follows it.
std::string cdnBase();
/// The root of the game's public web site: information, help and legal pages.
std::string webSite();
/// The root of the share pictures and of the invitation and greeting pages.
std::string staticFileHost();
std::string walkthroughSite();
/// The app's details page in the Android store, for updates and reviews.
std::string storePage();
std::string appStorePage();
std::string appStoreReviewPage();

}  // namespace settings
