/*
 * Looks up each address of the deployment by name in the Java side's configuration and falls back
 * to a built-in default. Nothing is cached here, so every call asks Java again.
 */
#include "game/app/Settings.h"

#include "game/app/bridge/JavaClass.h"

namespace settings {
namespace {

std::string address(const char* name, const char* fallback) {
    std::string configured = java::activity.getText("getConfiguredAddress", {name});
    // An empty text counts as not configured. A configured root is used as it stands, so it must
    // bring its own final "/" for the paths appended to it.
    return configured.empty() ? fallback : configured;
}

}  // namespace

std::string apiBase() {
    return address("apiBase", "https://api.zarkenfall.example/v1/");
}

std::string cdnBase() {
    return address("cdnBase", "http://cdn.zarkenfall.example/");
}

std::string webSite() {
    return address("webSite", "https://www.zarkenfall.example/");
}

std::string staticFileHost() {
    return address("staticFileHost", "https://static.zarkenfall.example/");
}

std::string walkthroughSite() {
    return address("walkthroughSite", "https://guide.zarkenfall.example/");
}

std::string storePage() {
    return address("storePage", "https://play.google.com/store/apps/details?id=jp.orvane.Zarkenfall");
}

std::string appStorePage() {
    return address("appStorePage", "https://apps.zarkenfall.example/details");
}

std::string appStoreReviewPage() {
    return address("appStoreReviewPage", "https://apps.zarkenfall.example/reviews");
}

}  // namespace settings
