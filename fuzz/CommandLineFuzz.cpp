// The command line: the input split at NUL bytes into arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"

// There is at least one argument, even for empty input, and reading stops once a 64th is begun.
// Accepted options must keep their sizes within the limits, and a refusal must give a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
    if (data[i] == 0) args.emplace_back();
    else args.back() += char(data[i]);
  }
  std::string why;
  auto o = app::ParseCommandLine(args, why);
  if (o && (o->windowWidth > app::kMaxScreenSide || o->screenHeight > app::kMaxScreenSide || o->windowWidth <= 0))
    __builtin_trap();
  if (!o && why.empty()) __builtin_trap();
  return 0;
}
