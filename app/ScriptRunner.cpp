#include "app/ScriptRunner.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>

#include "app/ObjectDump.h"
#include "app/Targets.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSource.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {
namespace {

int FramesFor(float seconds) {
  if (seconds <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(seconds / engine::Time::kFixedStep)));
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// What the preference store holds under key, written as a script would spell it; nullopt if nothing.
std::optional<std::string> PrefValue(const std::string& key) {
  using engine::PlayerPrefs;
  if (!PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string none = "\x1f\x1e";
  if (std::string s = PlayerPrefs::GetString(key, none); s != none) return s;
  int a = PlayerPrefs::GetInt(key, INT_MIN), b = PlayerPrefs::GetInt(key, INT_MAX);
  if (a == b) return std::to_string(a);
  float f = PlayerPrefs::GetFloat(key, -1.0f), g = PlayerPrefs::GetFloat(key, 1.0f);
  if (f == g) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", double(f));
    return std::string(buf);
  }
  return std::string();
}

}  // namespace

ScriptRunner::ScriptRunner(std::vector<Command> commands, std::ostream& err) : commands_(std::move(commands)), err_(err) {}

void ScriptRunner::Finish(int code) {
  finished_ = true;
  exitCode_ = code;
}

void ScriptRunner::Error(const Command& c, const std::string& why) {
  err_ << "script line " << c.line << ": " << c.source << "\n  cannot run: " << why << "\n";
  Finish(kScriptError);
}

void ScriptRunner::Failed(const Command& c, const std::string& seen) {
  err_ << "script line " << c.line << ": " << c.source << "\n  failed: " << seen << "\n";
  Finish(kExpectFailed);
}

bool ScriptRunner::BeforeFrame(engine::Application& app) {
  while (!finished_) {
    if (index_ >= commands_.size()) {
      Finish(kAllHeld);
      break;
    }
    const Command& c = commands_[index_];
    if (!running_) {
      frame_ = 0;
      if (!Start(app, c)) {
        if (finished_) break;
        ++index_;
        continue;
      }
      running_ = true;
    }
    Feed(c);
    return true;
  }
  return false;
}

void ScriptRunner::AfterFrame() {
  if (!running_) return;
  if (++frame_ >= framesNeeded_) {
    running_ = false;
    ++index_;
  }
}

bool ScriptRunner::Start(engine::Application& app, const Command& c) {
  std::string why;
  auto point = [&](const Target& t, engine::Vector2& out) {
    auto p = TargetPoint(t, why);
    if (!p) Error(c, why);
    else out = *p;
    return p.has_value();
  };
  switch (c.op) {
    case Op::Scene:
      if (!engine::SceneManager::HasScene(c.arg)) {
        Error(c, "no scene named " + Quote(c.arg));
        return false;
      }
      app.LoadScene(c.arg);
      framesNeeded_ = 1;  // Start runs in the first frame of the scene
      return true;
    case Op::Wait:
      framesNeeded_ = FramesFor(c.seconds);
      return framesNeeded_ > 0;
    case Op::Frames:
      framesNeeded_ = c.frames;
      return framesNeeded_ > 0;
    case Op::Tap:
      if (!point(c.targets[0], from_)) return false;
      framesNeeded_ = 2;
      return true;
    case Op::Press:
    case Op::MoveTo:
      if (!point(c.targets[0], from_)) return false;
      framesNeeded_ = 1;
      return true;
    case Op::Release:
      framesNeeded_ = 1;
      return true;
    case Op::Drag:
      if (!point(c.targets[0], from_) || !point(c.targets[1], to_)) return false;
      framesNeeded_ = 2 + std::max(1, FramesFor(c.seconds));
      return true;
    case Op::Screenshot: {
      engine::Frame frame;
      engine::Renderer::RenderFrame(frame);
      if (!engine::Renderer::SaveFramePng(frame, c.arg.c_str())) Error(c, "cannot write " + c.arg);
      return false;
    }
    case Op::Dump: {
      std::filesystem::path p(c.arg);
      std::error_code ec;
      if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
      if (!engine::WriteFileAtomic(p, DumpObjects())) Error(c, "cannot write " + c.arg);
      return false;
    }
    case Op::Quit:
      quit_ = true;
      Finish(kAllHeld);
      return false;
    default:
      Check(c);
      return false;
  }
}

void ScriptRunner::Feed(const Command& c) {
  using engine::InputSource;
  switch (c.op) {
    case Op::Tap:
      pointer_ = from_;
      pointerDown_ = frame_ == 0;
      break;
    case Op::Press:
      pointer_ = from_;
      pointerDown_ = true;
      break;
    case Op::MoveTo:
      pointer_ = from_;
      break;
    case Op::Release:
      pointerDown_ = false;
      break;
    case Op::Drag: {
      // Frame 0 presses at the start, the last frame releases at the end, the ones between move.
      const int steps = framesNeeded_ - 2;
      if (frame_ == 0) {
        pointer_ = from_;
        pointerDown_ = true;
      } else if (frame_ <= steps) {
        pointer_ = engine::Vector2::Lerp(from_, to_, float(frame_) / float(steps));
      } else {
        pointer_ = to_;
        pointerDown_ = false;
      }
      break;
    }
    default:
      return;
  }
  InputSource::SetPointer(pointer_, pointerDown_);
}

bool ScriptRunner::Check(const Command& c) {
  auto missing = [&](const Target& t) {
    Error(c, "no object for " + t.spelled);
    return false;
  };
  switch (c.op) {
    case Op::ExpectActive:
    case Op::ExpectInactive: {
      engine::GameObject* go = FindTarget(c.targets[0]);
      if (c.targets[0].kind == TargetKind::Point) {
        Error(c, "a point is neither active nor inactive");
        return false;
      }
      if (!go) return missing(c.targets[0]);
      const bool want = c.op == Op::ExpectActive;
      if (go->activeInHierarchy() != want) {
        Failed(c, go->path() + " is " + (want ? "inactive" : "active"));
        return false;
      }
      return true;
    }
    case Op::ExpectScene:
      if (engine::SceneManager::activeSceneName() != c.arg) {
        Failed(c, "the scene is " + Quote(engine::SceneManager::activeSceneName()));
        return false;
      }
      return true;
    case Op::ExpectLog:
      if (!engine::Log::Contains(c.arg)) {
        Failed(c, "no log line contains " + Quote(c.arg));
        return false;
      }
      return true;
    case Op::ExpectPref: {
      auto seen = PrefValue(c.arg);
      if (!seen) {
        Failed(c, "no preference " + Quote(c.arg));
        return false;
      }
      if (*seen != c.arg2) {
        Failed(c, "preference " + Quote(c.arg) + " is " + Quote(*seen));
        return false;
      }
      return true;
    }
    case Op::ExpectFile: {
      std::filesystem::path p(c.arg);
      if (p.is_relative()) p = std::filesystem::path(engine::Application::persistentDataPath()) / p;
      if (!engine::FileExists(p)) {
        Failed(c, "no file " + p.string());
        return false;
      }
      return true;
    }
    case Op::ExpectText: {
      if (c.targets[0].kind == TargetKind::Point) {
        Error(c, "a point shows no text");
        return false;
      }
      engine::GameObject* go = FindTarget(c.targets[0]);
      if (!go) return missing(c.targets[0]);
      auto text = ShownText(*go);
      if (!text) {
        Failed(c, go->path() + " shows no text");
        return false;
      }
      if (*text != c.arg2) {
        Failed(c, go->path() + " shows " + Quote(*text));
        return false;
      }
      return true;
    }
    default:
      return true;
  }
}

}  // namespace app
