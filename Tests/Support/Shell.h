#pragma once

#include <string>

namespace Tests {

struct ShellResult {
    int status = 0;
    /// Standard output and standard error together.
    std::string output;
};

/// Runs a command line with the programs of this build first on the path.
ShellResult RunShell(const std::string& command);

} // namespace Tests
