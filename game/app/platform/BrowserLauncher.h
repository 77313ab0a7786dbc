#pragma once

#include <string>

#include "engine/core/Object.h"

class CCAndroidLayer;

/// What a link of a web page opens in the game.
class IBrowserActionStrategy {
public:
    virtual ~IBrowserActionStrategy() = default;
    virtual void show() = 0;
};

namespace NativeKit {

/// The system browser and the in-app web view.
class BrowserLauncher {
public:
    static void launchUrl(const std::string& url);
    /// "NOTIFICATION_WEBVIEW_CLOSE" is posted when the player closes the view.
    static void showWebView(const std::string& url);
    /// As `showWebView`; should the page return to the title, `opener` releases its animations first.
    static void showWebViewWithScene(const std::string& url, CCAndroidLayer* opener);
    static void closeWebView();

    // What the web view reports, on the rendering thread.

    /// Returns to the title.
    static void doAction();
    static void doClose();
    /// Follows the link "event" or "gacha", and ignores any other.
    static void openLayer(const std::string& link);

private:
    static engine::Weak<CCAndroidLayer> layer;
};

}  // namespace NativeKit
