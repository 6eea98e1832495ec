/*
 * Passes the arguments, without the program name, to app::RunMain.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::RunMain(args, std::cout, std::cerr);
}
