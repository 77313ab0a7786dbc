/*
 * Keeps the running application, the device's language and its platform for the whole process, and
 * turns language tags into languages. The three values are atomics, so threads can read and set
 * them without a lock. Until the setters are called, the device counts as English and Android.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <utility>

namespace engine {
namespace {

/// The first prefix that fits holds.
constexpr std::pair<std::string_view, Language> kLanguageTags[] = {
    {"zh-Hans", Language::Chinese},
    {"zh-Hant", Language::TraditionalChinese},
    {"zh-TW", Language::TraditionalChinese},
    {"zh-HK", Language::TraditionalChinese},
    {"zh", Language::Chinese},
    {"ja", Language::Japanese},
    {"ko", Language::Korean},
    {"fr", Language::French},
    {"it", Language::Italian},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"ru", Language::Russian},
    {"hu", Language::Hungarian},
    {"pt", Language::Portuguese},
    {"ar", Language::Arabic},
};

std::atomic<Application*> application{nullptr};
std::atomic<Language> deviceLanguage{Language::English};
std::atomic<Platform> devicePlatform{Platform::Android};

}  // namespace

Language languageFromTag(std::string_view tag) {
    std::string dashed(tag);
    // The table is written with dashes, so "zh_TW" has to become "zh-TW" to match.
    std::replace(dashed.begin(), dashed.end(), '_', '-');
    // The order of the table matters: "zh-TW" is met before the plain "zh", which then catches the
    // rest, such as "zh-SG".
    for (const auto& [prefix, language] : kLanguageTags) {
        if (dashed.starts_with(prefix)) return language;
    }
    return Language::English;
}

Application* Application::shared() {
    return application;
}

Application::Application() {
    application = this;
}

Application::~Application() {
    application = nullptr;
}

void setCurrentLanguage(Language language) {
    deviceLanguage = language;
}

Language currentLanguage() {
    return deviceLanguage;
}

void setTargetPlatform(Platform platform) {
    devicePlatform = platform;
}

Platform targetPlatform() {
    return devicePlatform;
}

}  // namespace engine
