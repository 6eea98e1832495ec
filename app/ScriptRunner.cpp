/*
 * Steps through the commands from the frame loop. BeforeFrame starts commands and feeds input,
 * AfterFrame counts the frame and moves to the next command once enough have passed, so the two
 * must be called in turn around each frame. Errors, failures, quit and the end of the list all go
 * through Finish, which ends the loop.
 */
#include "app/ScriptRunner.h"

#include <ostream>

#include "app/ScriptCommands.h"
#include "app/Targets.h"
#include "engine/input/InputSource.h"

namespace app {
namespace {
constexpr std::size_t kShownReason = 400;
}

ScriptRunner::ScriptRunner(std::vector<Command> commands, std::ostream& err) : commands_(std::move(commands)), err_(err) {}

void ScriptRunner::Finish(int code) {
  finished_ = true;
  exitCode_ = code;
}

void ScriptRunner::Error(const Command& c, const std::string& why) {
  err_ << "script line " << c.line << ": " << ShownLine(c.source) << "\n  cannot run: " << CleanText(why, kShownReason) << "\n";
  Finish(kScriptError);
}

void ScriptRunner::Failed(const Command& c, const std::string& seen) {
  err_ << "script line " << c.line << ": " << ShownLine(c.source) << "\n  failed: " << CleanText(seen, kShownReason) << "\n";
  Finish(kExpectFailed);
}

void ScriptRunner::Quit() {
  quit_ = true;
  Finish(kAllHeld);
}

std::optional<engine::Vector2> ScriptRunner::ScreenPoint(const Command& c, const Target& t) {
  std::string why;
  auto p = TargetPoint(t, why);
  if (!p) Error(c, why);
  return p;
}

// Remembers both halves of the state, so that a release or a move can change one and resend the
// other.
void ScriptRunner::SetPointer(engine::Vector2 at, bool down) {
  pointer_ = at;
  pointerDown_ = down;
  engine::InputSource::SetPointer(pointer_, pointerDown_);
}

void ScriptRunner::SetPointerDown(bool down) { SetPointer(pointer_, down); }
void ScriptRunner::MovePointer(engine::Vector2 at) { SetPointer(at, pointerDown_); }

bool ScriptRunner::BeforeFrame(engine::Application& app) {
  app_ = &app;
  while (!finished_) {
    if (index_ >= commands_.size()) {
      Finish(kAllHeld);
      break;
    }
    const Command& c = commands_[index_];
    if (!running_) {
      frame_ = 0;
      framesNeeded_ = 0;
      if (c.spec->check) c.spec->check(*this, c);
      else if (c.spec->start) framesNeeded_ = c.spec->start(*this, c);
      // A command that ended the run gets no input and no frame, whatever start returned.
      if (finished_) break;
      if (framesNeeded_ <= 0) {
        ++index_;
        continue;
      }
      running_ = true;
    }
    if (c.spec->feed) c.spec->feed(*this, c, frame_, framesNeeded_);
    return true;
  }
  return false;
}

void ScriptRunner::AfterFrame() {
  // Without this, a frame counted with no command in progress would skip one.
  if (!running_) return;
  // A tap needs 2: frame_ becomes 1, then 2, which completes it.
  if (++frame_ >= framesNeeded_) {
    running_ = false;
    ++index_;
  }
}

}  // namespace app
