#pragma once
// The script language of the driver: one command a line, '#' starts a comment line.
//   scene NAME | wait SECONDS | frames N | tap T | press T | moveto T | release
//   drag T1 T2 [SECONDS] | screenshot FILE | dump FILE | quit
//   expect active T | expect inactive T | expect scene NAME | expect log TEXT
//   expect pref KEY VALUE | expect file PATH | expect text T TEXT
// Targets: path:A/B/C, text:LABEL, @X,Y. An argument with spaces can be written in double quotes
// ("text:Start Game"); the last argument of a command takes the rest of the line as it stands.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace app {

enum class TargetKind { Path, Text, Point };

struct Target {
  TargetKind kind = TargetKind::Path;
  std::string value;     // the path or the label
  engine::Vector2 point;  // for @X,Y
  std::string spelled;   // as written, for messages
};

enum class Op {
  Scene, Wait, Frames, Tap, Press, MoveTo, Release, Drag, Screenshot, Dump, Quit,
  ExpectActive, ExpectInactive, ExpectScene, ExpectLog, ExpectPref, ExpectFile, ExpectText,
};

struct Command {
  Op op = Op::Quit;
  int line = 0;
  std::string source;  // the line as written
  std::vector<Target> targets;
  std::string arg;     // scene name, file, text, key
  std::string arg2;    // pref value, expected text
  float seconds = 0;
  int frames = 0;
};

struct ScriptError {
  int line = 0;
  std::string source;
  std::string reason;
};

struct Script {
  std::vector<Command> commands;
  std::optional<ScriptError> error;  // the first line that cannot be parsed
};

Script ParseScript(std::string_view text);
std::optional<Target> ParseTarget(std::string_view text, std::string& why);

}  // namespace app
