// Scripts given with --script.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::Script s = app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  // A parsed command has its row and times in range; a reported line is always printable.
  for (const app::Command& c : s.commands)
    if (!c.spec || !(c.seconds >= 0 && c.seconds <= app::kMaxScriptSeconds) || c.frames < 0 || c.frames > app::kMaxScriptFrames)
      __builtin_trap();
  if (s.error)
    for (char ch : s.error->source)
      if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') __builtin_trap();
  return 0;
}
