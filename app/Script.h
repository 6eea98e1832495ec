#pragma once
// The script language of the driver: one command a line, '#' starts a comment line. The commands,
// their arguments and what they do are one table (ScriptCommands.cpp); the README lists them.
// Targets: path:A/B/C, text:LABEL, @X,Y (1080 x 1920 reference layout, origin bottom-left). An
// argument with spaces can be written in double quotes ("text:Start Game"); the last argument of a
// command takes the rest of the line as it stands.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace app {

enum class TargetKind { Path, Text, Point };

struct Target {
  TargetKind kind = TargetKind::Path;
  std::string value;      // the path or the label
  engine::Vector2 point;  // for @X,Y, in the reference layout
  std::string spelled;    // as written, for messages
};

// Longest wait or drag a script may ask for, and the most frames.
inline constexpr float kMaxScriptSeconds = 86400;
inline constexpr int kMaxScriptFrames = 86400 * 60;

struct CommandSpec;

struct Command {
  const CommandSpec* spec = nullptr;
  int line = 0;
  std::string source;              // the line as written
  std::vector<Target> targets;
  std::vector<std::string> words;  // names, files, texts, keys, value kinds, in the order written
  float seconds = 0;
  int frames = 0;
  std::optional<engine::Rect> area;  // safearea: nullopt for "full"

  std::string_view name() const;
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
// Outside text fit for a message: control bytes and broken UTF-8 as '?', cut after maxChars
// characters with the whole length in bytes.
std::string CleanText(std::string_view text, std::size_t maxChars);
// A script line fit for a message: CleanText cut after 120 characters.
std::string ShownLine(std::string_view line);

// Largest script read.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

// The file a script names: "data:NAME" in the data folder, anything else as written (a relative
// path from the folder nolu was started in). Empty, with why, for a data name that is empty,
// absolute or climbs out of the data folder.
std::filesystem::path ScriptFile(const std::string& written, std::string& why);

}  // namespace app
