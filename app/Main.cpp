/*
 * Prints the version if --version appears anywhere, before other arguments are checked; otherwise
 * the exit code comes from RunMain.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/Run.h"
#include "engine/app/Application.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (std::find(args.begin(), args.end(), "--version") != args.end()) {
    std::cout << "nolu " << engine::Application::version() << "\n";
    return 0;
  }
  return app::RunMain(args, std::cout, std::cerr);
}
