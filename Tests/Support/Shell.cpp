/*
 * Runs a command line through popen, gathers what it prints and turns its wait status into an exit
 * code, or -1 if the shell did not exit normally.
 */
#include "Tests/Support/Shell.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace Tests {

ShellResult RunShell(const std::string& command)
{
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The redirection comes first, so the error output of the whole command line goes into the
    // pipe as well.
    FILE* pipe = popen(fmt::format("export PATH='{}':\"$PATH\"; exec 2>&1; {}", programs, command).c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start a shell");

    ShellResult result;
    // The character is an int so that the byte 0xFF is not taken for EOF.
    for (int character = 0; (character = std::fgetc(pipe)) != EOF;)
        result.output += static_cast<char>(character);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace Tests
