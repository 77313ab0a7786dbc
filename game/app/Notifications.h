#pragma once

/// The notifications that the application shell posts.
namespace notice {

inline constexpr char kComeToBackground[] = "event_come_to_background";
/// The GL context was lost and has been made again.
inline constexpr char kComeToForeground[] = "event_come_to_foreground";
inline constexpr char kOrientationChanged[] = "NOTICE_ORIENTATION_CHANGED";
inline constexpr char kDidEnterBackground[] = "applicationDidEnterBackground";
/// These two carry the seconds since the app last went to the background, as a text.
inline constexpr char kWillEnterForeground[] = "applicationWillEnterForeground";
inline constexpr char kDidBecomeActive[] = "applicationDidBecomeActive";
inline constexpr char kPowerKeyLongPress[] = "NOTICE_POWER_KEY_LONG_PRESS";
inline constexpr char kWebViewClose[] = "NOTIFICATION_WEBVIEW_CLOSE";
inline constexpr char kShownReward[] = "NOTICE_SHOWN_REWARD";

}  // namespace notice
