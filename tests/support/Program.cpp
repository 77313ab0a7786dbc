/*
 * Spawns a child with a merged environment, collects both its output streams from one pipe until
 * that closes, then waits for its exit code. The argument and variable arrays only borrow their
 * strings, which outlive the spawn call.
 */
#include "tests/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace support {

ProgramResult runProgram(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    for (const std::string& variable : environment) variables.push_back(const_cast<char*>(variable.c_str()));
    for (char** inherited = environ; *inherited; ++inherited) {
        const std::string_view name(*inherited, std::strcspn(*inherited, "="));
        // The equals sign must follow the name at once: "HOMEDIR=x" does not replace HOME.
        const bool replaced = std::ranges::any_of(environment, [&](const std::string& variable) {
            return variable.starts_with(name) && variable.size() > name.size() && variable[name.size()] == '=';
        });
        if (!replaced) variables.push_back(*inherited);
    }
    variables.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the pipe out of children that other threads spawn meanwhile; one that
    // held the write end would delay the end of the output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &redirections, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&redirections);
    // While this process holds a write end, the read below cannot see the end of the output.
    close(ends[1]);

    std::string output;
    char buffer[4096];
    // Reading comes before waiting, because a child that has filled the pipe blocks until it is
    // emptied.
    for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size);
    close(ends[0]);
    // Thrown only now, so that both ends of the pipe are closed first.
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace support
