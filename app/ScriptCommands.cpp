/*
 * Ties each script command to the functions that carry it out and to the kinds of argument it
 * takes. A row has either a start function, with a feed where input is needed, or a check. The
 * runner calls start once and takes the returned number as the frames to spend, then calls feed
 * before each of them. Start resolves targets into the runner's from and to, which feed reads
 * back. The runner ignores what a check returns: only Error or Failed ends the run, so a check
 * must report before it returns false.
 */
#include "app/ScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ContactSheet.h"
#include "app/ObjectDump.h"
#include "app/ScriptRunner.h"
#include "app/Targets.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLookup.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using A = ArgKind;
using R = ScriptRunner;

// Rounds to the nearest whole number of fixed steps, but a positive time takes at least one: a
// third of a step would round to 0 and is raised to 1.
int FramesFor(float seconds) {
  if (seconds <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround(seconds / engine::Time::kFixedStep)));
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// The file the command names; empty (reported as the script's error) when it may not be used.
fs::path NamedFile(R& r, const Command& c) {
  std::string why;
  fs::path p = ScriptFile(c.words[0], why);
  // Error ends the run but not the calling function, so callers still have to test for the empty
  // path and return.
  if (p.empty()) r.Error(c, why);
  return p;
}

// Only the result of write is returned. The error code keeps create_directories from throwing, and
// a bare file name has no folder to make.
bool WriteWithFolder(const fs::path& p, auto&& write) {
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  return write(p);
}

// %g keeps six significant digits, so the float 0.1, widened to double, reads 0.1 and not
// 0.10000000149.
std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// --- commands that take frames ------------------------------------------------------------------

int StartScene(R& r, const Command& c) {
  // Tested first, so that a misspelt name ends as a script error and never reaches LoadScene.
  if (!engine::SceneManager::HasScene(c.words[0])) {
    r.Error(c, "no scene named " + Quote(c.words[0]));
    return 0;
  }
  r.app().LoadScene(c.words[0]);
  return 1;  // Start runs in the first frame of the scene
}

// Waiting commands have no feed, so the runner sends no new pointer state meanwhile: press, wait
// 1, release is a long press.
int StartWait(R&, const Command& c) { return FramesFor(c.seconds); }
int StartFrames(R&, const Command& c) { return c.frames; }

// The target is resolved once, here. If its object moves during the command, the input stays at
// the first point.
int StartAt(R& r, const Command& c, int frames) {
  auto p = r.ScreenPoint(c, c.targets[0]);
  if (!p) return 0;
  r.from = *p;
  return frames;
}

// Two frames, because the button goes down in frame 0 and up in frame 1; within a single frame
// only one of the two states could be fed.
int StartTap(R& r, const Command& c) { return StartAt(r, c, 2); }
// Also starts "moveto"; only the feed function in the table row tells the two apart.
int StartPress(R& r, const Command& c) { return StartAt(r, c, 1); }
int StartRelease(R&, const Command&) { return 1; }

void FeedTap(R& r, const Command&, int frame, int) { r.SetPointer(r.from, frame == 0); }
void FeedPress(R& r, const Command&, int, int) { r.SetPointer(r.from, true); }
// Releases at the position the runner last sent, which is why "release" takes no target.
void FeedRelease(R& r, const Command&, int, int) { r.SetPointerDown(false); }

// A move keeps the button as it is: moving while pressed drags.
void FeedMove(R& r, const Command&, int, int) { r.MovePointer(r.from); }

int StartDrag(R& r, const Command& c) {
  auto a = r.ScreenPoint(c, c.targets[0]);
  if (!a) return 0;
  auto b = r.ScreenPoint(c, c.targets[1]);
  if (!b) return 0;
  r.from = *a;
  r.to = *b;
  // One frame to press, one to release and at least one to move, so a drag of 0 seconds takes 3
  // frames.
  return 2 + std::max(1, FramesFor(c.seconds));
}

// Frame 0 presses at the start, the last frame releases at the end, the ones between move.
void FeedDrag(R& r, const Command&, int frame, int frames) {
  // With 5 frames, steps is 3: frames 1 to 3 move to 1/3, 2/3 and all of the way, and frame 4
  // releases there. StartDrag returns at least 3, so steps is never 0 in the division.
  const int steps = frames - 2;
  if (frame == 0) r.SetPointer(r.from, true);
  else if (frame <= steps) r.SetPointer(engine::Vector2::Lerp(r.from, r.to, float(frame) / float(steps)), true);
  else r.SetPointer(r.to, false);
}

// --- commands done at once ----------------------------------------------------------------------

int StartScreenshot(R& r, const Command& c) {
  engine::Frame frame;
  // Rendered on the spot, as the command returns 0 and gets no frame of its own.
  engine::Renderer::RenderFrame(frame);
  const fs::path p = NamedFile(r, c);
  if (p.empty()) return 0;
  // The picture is noted only once its file has been written.
  if (!WriteWithFolder(p, [&](const fs::path& f) { return engine::Renderer::SaveFramePng(frame, f.string().c_str()); }))
    r.Error(c, "cannot write " + p.string());
  else NoteScreenshot(p);
  return 0;
}

int StartDump(R& r, const Command& c) {
  const fs::path p = NamedFile(r, c);
  if (p.empty()) return 0;
  if (!WriteWithFolder(p, [&](const fs::path& f) { return engine::WriteFileAtomic(f, DumpObjects()); }))
    r.Error(c, "cannot write " + p.string());
  return 0;
}

int StartSafeArea(R&, const Command& c) {
  // The area is mapped when the command runs: on a 540 x 960 screen, 0,0,1080,1800 becomes
  // 0,0,540,900.
  if (c.area) engine::Screen::SetSafeArea(ReferenceToScreen(*c.area));
  else engine::Screen::ClearSafeArea();
  return 0;
}

int StartQuit(R& r, const Command&) {
  r.Quit();
  return 0;
}

// --- checks -------------------------------------------------------------------------------------

engine::GameObject* Object(R& r, const Command& c, const char* pointWhy) {
  const Target& t = c.targets[0];
  // FindTarget gives null for a point too, so points are refused first, with the reason the caller
  // supplies.
  if (t.kind == TargetKind::Point) {
    r.Error(c, pointWhy);
    return nullptr;
  }
  engine::GameObject* go = FindTarget(t);
  // A missing object is an error (exit 2), not a failed expectation (exit 1), even for "expect
  // inactive".
  if (!go) r.Error(c, "no object for " + t.spelled);
  return go;
}

bool CheckActive(R& r, const Command& c, bool want) {
  engine::GameObject* go = Object(r, c, "a point is neither active nor inactive");
  if (!go) return false;
  if (go->activeInHierarchy() == want) return true;
  // The state differs from want here, so the message can name the opposite of want.
  r.Failed(c, go->path() + " is " + (want ? "inactive" : "active"));
  return false;
}

bool CheckActiveOn(R& r, const Command& c) { return CheckActive(r, c, true); }
bool CheckInactive(R& r, const Command& c) { return CheckActive(r, c, false); }

bool CheckScene(R& r, const Command& c) {
  if (engine::SceneManager::activeSceneName() == c.words[0]) return true;
  r.Failed(c, "the scene is " + Quote(engine::SceneManager::activeSceneName()));
  return false;
}

bool CheckLog(R& r, const Command& c) {
  if (engine::Log::Contains(c.words[0])) return true;
  r.Failed(c, "no log line contains " + Quote(c.words[0]));
  return false;
}

bool CheckPref(R& r, const Command& c) {
  using engine::PlayerPrefs;
  using engine::PrefKind;
  const std::string& kind = c.words[0];
  const std::string& key = c.words[1];
  const std::string& want = c.words[2];
  // Whatever is not "int" or "float" counts as string; the parser's ValueKind argument is meant to
  // admit just the three words.
  const PrefKind wantKind = kind == "int" ? PrefKind::Int : kind == "float" ? PrefKind::Float : PrefKind::String;
  const PrefKind seen = PlayerPrefs::KindOf(key);
  if (seen == PrefKind::None) {
    r.Failed(c, "no preference " + Quote(key));
    return false;
  }
  // The kinds must match before any value is read: a stored int 1 does not satisfy "float 1".
  if (seen != wantKind) {
    // Indexed by PrefKind, so the order must follow the enum's values.
    const char* names[] = {"nothing", "an int", "a float", "a string"};
    r.Failed(c, "preference " + Quote(key) + " holds " + names[int(seen)]);
    return false;
  }
  std::string value;
  bool same = false;
  if (wantKind == PrefKind::Int) {
    int v = PlayerPrefs::GetInt(key), w = 0;
    auto res = std::from_chars(want.data(), want.data() + want.size(), w);
    // from_chars stops at the first character it cannot use: "12x" yields 12 with res.ptr at the
    // x, hence the test for the end. A malformed number is the script's mistake, so it goes to
    // Error.
    if (res.ec != std::errc() || res.ptr != want.data() + want.size()) {
      r.Error(c, Quote(want) + " is not an int");
      return false;
    }
    value = std::to_string(v);
    same = v == w;
  } else if (wantKind == PrefKind::Float) {
    float v = PlayerPrefs::GetFloat(key), w = 0;
    auto res = std::from_chars(want.data(), want.data() + want.size(), w);
    if (res.ec != std::errc() || res.ptr != want.data() + want.size()) {
      r.Error(c, Quote(want) + " is not a float");
      return false;
    }
    value = Number(v);
    // The tolerance is relative: around 1000 it is about 0.001, while an expected 0 does not match
    // 1e-9. The plain comparison is needed for equal infinities, whose difference is NaN.
    same = v == w || std::fabs(v - w) <= 1e-6f * std::max(std::fabs(v), std::fabs(w));
  } else {
    value = PlayerPrefs::GetString(key);
    same = value == want;
  }
  if (same) return true;
  r.Failed(c, "preference " + Quote(key) + " is " + Quote(value));
  return false;
}

bool CheckFile(R& r, const Command& c) {
  const fs::path p = NamedFile(r, c);
  if (p.empty()) return false;
  // Existence is enough; the contents are not looked at.
  if (engine::FileExists(p)) return true;
  r.Failed(c, "no file " + p.string());
  return false;
}

bool CheckText(R& r, const Command& c) {
  engine::GameObject* go = Object(r, c, "a point shows no text");
  if (!go) return false;
  // The text may come from an active descendant, so a script can name a button instead of the
  // label inside it.
  auto text = ShownText(*go);
  if (!text) {
    r.Failed(c, go->path() + " shows no text");
    return false;
  }
  if (*text == c.words[0]) return true;
  r.Failed(c, go->path() + " shows " + Quote(*text));
  return false;
}

bool CheckImage(R& r, const Command& c) {
  engine::GameObject* go = Object(r, c, "a point shows no picture");
  if (!go) return false;
  auto image = engine::ImageNameLookup::Find(*go);
  // The whole name must match. No picture and a different picture both fail below, each with its
  // own wording.
  if (image && *image == c.words[0]) return true;
  r.Failed(c, go->path() + (image ? " shows " + Quote(*image) : " shows no picture"));
  return false;
}

// Lines containing the text so far: lets a script tell that something did not happen again.
bool CheckLogCount(R& r, const Command& c) {
  int n = 0;
  // Counts entries, not occurrences: a line holding the text twice adds 1.
  for (const engine::LogEntry& e : engine::Log::History()) n += e.text.find(c.words[0]) != std::string::npos ? 1 : 0;
  // The N of a Count argument is kept in frames, though here it is a number of lines; 0 asserts
  // that the text was not logged.
  if (n == c.frames) return true;
  r.Failed(c, std::to_string(n) + " log lines contain " + Quote(c.words[0]));
  return false;
}

}  // namespace

// Built on the first call and constant from then on, so pointers to its rows, such as
// Command::spec, stay valid.
const std::vector<CommandSpec>& ScriptCommands() {
  static const std::vector<CommandSpec> table = {
      {"scene", "NAME", {A::Text}, StartScene},
      {"wait", "SECONDS", {A::Seconds}, StartWait},
      {"frames", "N", {A::Count}, StartFrames},
      {"tap", "TARGET", {A::TargetRest}, StartTap, FeedTap},
      {"press", "TARGET", {A::TargetRest}, StartPress, FeedPress},
      {"moveto", "TARGET", {A::TargetRest}, StartPress, FeedMove},
      {"release", "", {}, StartRelease, FeedRelease},
      {"drag", "TARGET TARGET [SECONDS]", {A::Target, A::Target, A::OptSeconds}, StartDrag, FeedDrag},
      {"screenshot", "FILE", {A::Text}, StartScreenshot},
      {"dump", "FILE", {A::Text}, StartDump},
      {"sheet", "FILE", {A::Text}, StartSheet},
      {"safearea", "X,Y,W,H|full", {A::Area}, StartSafeArea},
      {"quit", "", {}, StartQuit},
      {"expect active", "TARGET", {A::TargetRest}, nullptr, nullptr, CheckActiveOn},
      {"expect inactive", "TARGET", {A::TargetRest}, nullptr, nullptr, CheckInactive},
      {"expect scene", "NAME", {A::Text}, nullptr, nullptr, CheckScene},
      {"expect log", "TEXT", {A::Text}, nullptr, nullptr, CheckLog},
      {"expect pref", "int|float|string KEY VALUE", {A::ValueKind, A::Word, A::Text}, nullptr, nullptr, CheckPref},
      {"expect file", "FILE", {A::Text}, nullptr, nullptr, CheckFile},
      {"expect text", "TARGET TEXT", {A::Target, A::Text}, nullptr, nullptr, CheckText},
      {"expect image", "TARGET NAME", {A::Target, A::Text}, nullptr, nullptr, CheckImage},
      {"expect logcount", "N TEXT", {A::Count, A::Text}, nullptr, nullptr, CheckLogCount},
  };
  return table;
}

// Compares the full name, so "expect" alone finds nothing; null means an unknown command.
const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& c : ScriptCommands())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace app
