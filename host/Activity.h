#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/Window.h"
#include "host/services/Billing.h"
#include "host/services/Device.h"
#include "host/services/KeyStore.h"
#include "host/services/Network.h"
#include "host/services/SocialNetworks.h"

namespace host {

inline constexpr int kFramesPerSecond = 30;

enum class TouchEvent { Down, Move, Up, Cancel };

/// Plays the app's Java activity: it owns the surface and the platform services, and is the only way into the library.
/// The thread that makes it is the rendering thread. A process starts the library once.
class Activity {
public:
    struct Options {
        /// Empty picks a phone's.
        PixelSize size;
        bool headless = false;
        /// "ja", "en", "ko" or "zh".
        std::string language = "en";
        std::filesystem::path packageFolder;
        /// Gets the folders "files", which the game writes to, and "device".
        std::filesystem::path dataFolder;
        /// The root of "v1/" and "cdn/", ending in "/".
        std::string serverUrl;
    };

    /// Throws a line for the user when the window or the data folder cannot be had.
    explicit Activity(const Options& options);
    ~Activity();

    /// Loads the library and gives it the first surface.
    void start();
    /// Runs one frame of 1/30 s, unless the app is in the background, and then starts the work that it asked for.
    void frame(bool draw);
    /// Blocks until that work has been answered.
    void waitForAnswers() { thread_.waitUntilIdle(); }
    /// True once the game has ended itself.
    bool hasFinished() const { return finished_; }

    /// In pixels from the upper left corner.
    void touch(TouchEvent event, int finger, float x, float y);
    void pressBack();
    void pressMenu();
    /// "\n" is the return key.
    void insertText(const std::string& text);
    void deleteBackward();
    bool isKeyboardVisible() const { return keyboardVisible_; }

    /// Replaces the running scene by a developer scene; false for a name that the library does not know.
    bool openDeveloperScene(const std::string& name);
    /// Those that it knows.
    std::vector<std::string> developerSceneNames();
    /// In a battle, shows or hides its developer menu.
    void toggleBattleDeveloperMenu();

    /// Changes the surface. A change of orientation is refused while the game has fixed it.
    bool resize(PixelSize size);
    bool rotate() { return resize(surface_.turned()); }
    void toBackground();
    void toForeground();
    void loseContext();

    Window& window() { return window_; }
    JavaVm& vm() { return vm_; }
    Simulator& simulator() { return simulator_; }
    Device& device() { return device_; }
    Network& network() { return network_; }
    SocialNetworks& socialNetworks() { return socialNetworks_; }

private:
    JavaSide java() { return {vm_, thread_, simulator_}; }
    void defineAddresses(const std::string& serverUrl);
    void defineWindowServices();

    JavaVm vm_;
    JavaThread thread_;
    Simulator simulator_{thread_};
    Device device_;
    KeyStore keyStore_;
    Network network_;
    SocialNetworks socialNetworks_;
    Billing billing_;
    Window window_;

    PixelSize surface_;
    bool inBackground_ = false;
    bool keyboardVisible_ = false;
    bool finished_ = false;
};

}  // namespace host
