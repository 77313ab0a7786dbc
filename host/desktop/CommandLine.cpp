/*
 * Turns the arguments and a few environment variables into a Command. The environment's language
 * is put in first, so an option can replace it; the parser then writes each option into the
 * command, through a callback where the text needs checking or converting. The data folder is
 * settled last, once it is known whether --data was given. Bad values leave as exceptions, and a
 * request for help as an empty result.
 */
#include "host/desktop/CommandLine.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace host {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// An unset variable and an empty one give the same answer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

PixelSize parseSize(const std::string& text) {
    PixelSize size;
    char rest = 0;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // The trailing %c catches leftovers: "640x1136" fills two fields and passes, "640x1136px"
    // fills three and is refused. Five digits at most keep the numbers within an int; a sixth
    // stands where the x should be and ends the match.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) == 2 && fits(size.width) &&
        fits(size.height))
        return size;
    throw std::runtime_error("--size: " + text + " is not WxH with sides from " + std::to_string(kSmallestSide) +
                             " to " + std::to_string(kLargestSide));
}

std::string parseServerUrl(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("--server: " + url + " begins with neither http:// nor https://");
    // The result ends with a slash either way, so a relative path can be appended directly.
    return url.ends_with('/') ? url : url + '/';
}

std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as if it were unset, and the search goes on to HOME.
    if (const std::string data = environment("XDG_DATA_HOME"); data.starts_with('/')) return data + "/zarkenfall";
    if (const std::string home = environment("HOME"); !home.empty()) return home + "/.local/share/zarkenfall";
    throw std::runtime_error("there is no home folder to keep the game in; name one with --data");
}

/// Makes the folder if need be, so that a folder that cannot be kept is named before anything starts.
std::filesystem::path usableDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that already exists is no error to create_directories, yet may be read-only, hence
    // the second test. It is skipped after a failure, which keeps the first error for the message.
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error("--data: cannot write to " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace

std::optional<Command> parseCommandLine(int argc, const char* const* argv) {
    const std::vector<std::string> languages{"ja", "en", "ko", "zh"};
    Command command;
    Activity::Options& activity = command.activity;
    // "ja_JP.UTF-8" gives "ja". "C" or an unset LANG matches nothing, and the default in the
    // options stands.
    if (const std::string own = environment("LANG").substr(0, 2); std::ranges::count(languages, own) > 0)
        activity.language = own;

    CLI::App app("Plays Zarkenfall on the desktop.", "./play");
    app.footer("The mouse is the finger and the wheel pinches. Escape is the back key; F2 turns the device.");
    // The callbacks hold references to `command` and `activity`, so parsing must happen before
    // this function returns.
    const auto addText = [&app](const char* name, const char* type, const char* help, auto use) {
        app.add_option_function<std::string>(name, use, help)->option_text(type);
    };
    addText("--size", "WxH", "Window size in pixels (default: 640x1136, or what fits the display)",
            [&](const std::string& text) { activity.size = parseSize(text); });
    app.add_option("--language", activity.language, "The device's language (default: yours, else en)")
        ->check(CLI::IsMember(languages))
        ->option_text("ja|en|ko|zh");
    addText("--data", "DIR",
            "Where the device and the local server keep their state (default: $XDG_DATA_HOME/zarkenfall)",
            [&](const std::string& text) { activity.dataFolder = text; });
    addText("--server", "URL", "Use this server, which has v1/ and cdn/ below it, instead of starting one",
            [&](const std::string& text) { activity.serverUrl = parseServerUrl(text); });
    app.add_flag("--headless", activity.headless, "Run without a window or sound");
    // Without this option `frames` stays empty, which means no limit; 0 is refused.
    app.add_option("--frames", command.frames, "Stop after this many frames, 30 to the second")
        ->check(CLI::Range(1L, 1'000'000'000L))
        ->option_text("N");
    app.add_option("--scene", command.scene,
                   "Open a developer scene (\"hub\" lists them all) in place of the title; F3 then opens the "
                   "battle's developer menu")
        ->option_text("NAME");
    addText("--screenshot", "FILE", "Save the last frame as a PNG file",
            [&](const std::string& text) { command.screenshot = text; });

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    // This runs after parsing, so asking for help creates no folder. The default is looked up only
    // when --data is absent, so a missing HOME does no harm beside it. An absolute path keeps its
    // meaning if the working directory changes.
    activity.dataFolder = usableDataFolder(
        std::filesystem::absolute(activity.dataFolder.empty() ? defaultDataFolder() : activity.dataFolder));
    return command;
}

}  // namespace host
