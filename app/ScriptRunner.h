#pragma once
// Runs a parsed script inside the frame loop, headless or in the window: before each frame it
// carries out the commands that need no frame and sets the input of the coming frame; after the
// frame it counts it towards the command in progress. What each command does is in its table row.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/math/Vector.h"

namespace engine {
class Application;
}

namespace app {

enum ExitCode { kAllHeld = 0, kExpectFailed = 1, kScriptError = 2 };

class ScriptRunner {
 public:
  ScriptRunner(std::vector<Command> commands, std::ostream& err);

  // False when the script is over (the rest of the loop should not step for it).
  bool BeforeFrame(engine::Application& app);
  void AfterFrame();

  bool finished() const { return finished_; }
  bool quitRequested() const { return quit_; }  // the script ended with "quit"
  int exitCode() const { return exitCode_; }

  // For the commands' table rows.
  engine::Application& app() { return *app_; }
  void Error(const Command& c, const std::string& why);   // the command cannot run: exit 2
  void Failed(const Command& c, const std::string& seen);  // an expectation did not hold: exit 1
  void Quit();
  // The screen point a target names; reports the error when there is none.
  std::optional<engine::Vector2> ScreenPoint(const Command& c, const Target& t);
  void SetPointer(engine::Vector2 at, bool down);
  void SetPointerDown(bool down);
  void MovePointer(engine::Vector2 at);  // the button stays as it is
  engine::Vector2 from, to;  // where the command in progress presses and ends

 private:
  void Finish(int code);

  std::vector<Command> commands_;
  std::ostream& err_;
  engine::Application* app_ = nullptr;
  std::size_t index_ = 0;
  bool running_ = false;  // the current command has started and needs more frames
  int frame_ = 0;         // frames done for the current command
  int framesNeeded_ = 0;
  engine::Vector2 pointer_;
  bool pointerDown_ = false;
  bool finished_ = false;
  bool quit_ = false;
  int exitCode_ = kAllHeld;
};

}  // namespace app
