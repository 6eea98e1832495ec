#pragma once
// Runs a parsed script inside the frame loop, headless or in the window: before each frame it
// carries out the commands that need no frame and sets the input of the coming frame; after the
// frame it counts it towards the command in progress.
#include <iosfwd>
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

 private:
  // Starts the current command; returns whether it needs frames.
  bool Start(engine::Application& app, const Command& c);
  void Feed(const Command& c);  // input for the coming frame of a frame command
  bool Check(const Command& c);  // an expectation; false when it failed (reported)
  void Finish(int code);
  void Error(const Command& c, const std::string& why);
  void Failed(const Command& c, const std::string& seen);

  std::vector<Command> commands_;
  std::ostream& err_;
  std::size_t index_ = 0;
  bool running_ = false;  // the current command has started and needs more frames
  int frame_ = 0;         // frames done for the current command
  int framesNeeded_ = 0;
  engine::Vector2 from_, to_;
  engine::Vector2 pointer_;
  bool pointerDown_ = false;
  bool finished_ = false;
  bool quit_ = false;
  int exitCode_ = kAllHeld;
};

}  // namespace app
