#pragma once
// The table of script commands: what each one is called, what it takes, and what it does when it
// starts, in each of its frames (the input it feeds) and as a check.
#include <string_view>
#include <vector>

#include "app/Script.h"

namespace app {

class ScriptRunner;

enum class ArgKind {
  Word,        // one token
  Text,        // the rest of the line
  Target,      // one target token
  TargetRest,  // the rest of the line as a target
  Seconds,     // 0 .. kMaxScriptSeconds
  OptSeconds,  // the same, optional (0.5 when left out)
  Count,       // whole number 0 .. kMaxScriptFrames
  ValueKind,   // int, float or string
  Area,        // X,Y,W,H in the reference layout, or "full"
};

struct CommandSpec {
  std::string_view name;   // "tap", "expect pref"
  std::string_view usage;  // the arguments as the README spells them
  std::vector<ArgKind> args;
  // Frames the command needs from now (0: done at once). Errors and failures end the run.
  int (*start)(ScriptRunner&, const Command&) = nullptr;
  // The input for frame `frame` of `frames`.
  void (*feed)(ScriptRunner&, const Command&, int frame, int frames) = nullptr;
  // An expectation, checked at once; false when it did not hold (reported).
  bool (*check)(ScriptRunner&, const Command&) = nullptr;
};

const std::vector<CommandSpec>& ScriptCommands();
// "expect" commands are looked up by both words.
const CommandSpec* FindCommand(std::string_view name);

}  // namespace app
