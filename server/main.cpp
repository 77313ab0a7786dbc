#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/Server.h"

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only declaring the options throws, on a bad name.
int main(int argc, char** argv) {
    server::Server::Options options{.contentFolder = ZARKENFALL_CONTENT_DIR};
    CLI::App app("The stand-in for Zarkenfall's game server and asset CDN. It listens on the loopback address only.");
    app.add_option("--data", options.dataFolder, "The folder that keeps the players")->required();
    app.add_option("--port", options.port, "The port to listen on; a free one by default")->check(CLI::Range(0, 65535));
    app.add_option("--content", options.contentFolder, "The generated content")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    try {
        const server::Server server(options);
        std::cout << "Serving; join with ./play --server " << server.url() << std::endl;
        int ending = 0;
        sigwait(&endings, &ending);
    } catch (const std::exception& error) {
        std::cerr << "zarkenfall-server: " << error.what() << '\n';
        return 1;
    }
}
