/*
 * Parses the command line and plays one session: a local server if no URL is given, then the
 * activity, then the desktop's loop, after which the activity goes to the background. A standard
 * exception from any of these steps becomes a message on stderr and a failing exit status.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "host/desktop/CommandLine.h"
#include "host/desktop/Desktop.h"
#include "server/Server.h"

namespace {

void play(host::Command command) {
    const std::filesystem::path content = ZARKENFALL_CONTENT_DIR;
    command.activity.packageFolder = content / "package";

    // Declared before the activity, so it is destroyed after it and the URL stays served until
    // then.
    std::optional<server::Server> localServer;
    if (command.activity.serverUrl.empty()) {
        localServer.emplace(server::Server::Options{command.activity.dataFolder / "server", content});
        command.activity.serverUrl = localServer->url();
    }

    host::Activity activity(command.activity);
    host::Desktop desktop(activity);
    activity.start();
    if (!command.scene.empty()) {
        if (!activity.openDeveloperScene(command.scene)) {
            std::string known;
            for (const std::string& name : activity.developerSceneNames()) known += " " + name;
            throw std::runtime_error("--scene: there is no scene " + command.scene + "; the known ones are:" + known);
        }
        desktop.enableDeveloperKey();
    }
    desktop.run(command.frames, command.screenshot);
    activity.toBackground();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Without a command there is nothing to play, which still counts as success.
        if (auto command = host::parseCommandLine(argc, argv)) play(*command);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarkenfall: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
