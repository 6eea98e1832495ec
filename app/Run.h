#pragma once
#include <iosfwd>
#include <span>
#include <string>

#include "app/CommandLine.h"

namespace app {

// The whole program: parses the command line, then runs the game in a window or headless, with or
// without a script. Returns the process exit code (0 ok; with a script 1 when an expectation
// failed; 2 for a bad command line, a script that cannot be parsed or a target that does not exist).
int RunMain(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int Run(const LaunchOptions& options, std::ostream& err);

}  // namespace app
