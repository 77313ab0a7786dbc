#pragma once

#include <string_view>

namespace engine {

enum class Language {
    English = 0,
    Chinese = 1,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean = 7,
    Japanese = 8,
    Hungarian,
    Portuguese,
    Arabic,
    TraditionalChinese = 12,
};

enum class Platform { Windows, Linux, MacOS, Android = 3, IPhone, IPad };

/// From a tag such as "ja", "zh_TW" or "zh-Hant"; English for one that is not known.
Language languageFromTag(std::string_view tag);

/// The base of the game's application delegate. There is at most one.
class Application {
public:
    /// Null before the delegate is made.
    static Application* shared();
    Application();
    virtual ~Application();

    bool run() { return applicationDidFinishLaunching(); }

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// The director has ended and taken its scenes down.
    virtual void applicationDidEnd() {}
};

/// What the platform says about the device, before the application runs.
void setCurrentLanguage(Language language);
Language currentLanguage();
void setTargetPlatform(Platform platform);
Platform targetPlatform();

}  // namespace engine
