/*
 * Runs the program from parsed options to exit code. Run first reads the script, locks the data
 * folder and settles on a window or headless mode, and only then builds the application, services
 * and scenes, so an early failure returns before the game exists. The main loop then repeats
 * events, script, step, drawing and waiting until a signal, a closed window, a finished script or
 * the game itself ends it. Whether the window optional holds a value is what decides real or fixed
 * time, drawing and pacing.
 */
#include "app/Run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include <SDL.h>

#include "app/Scenes.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/Window.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/FrameTimes.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"

#include "sdk/Services.h"
#include "sdk/overlay/ScreenOverlay.h"
#include "shell/DollLife.h"

namespace app {
namespace {

// The handler does nothing but set this flag, which is about all a signal handler may safely do;
// the loop looks at it once per frame and leaves by the normal path.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

using Clock = std::chrono::steady_clock;

// The game's frame rate, never faster than the display shows frames (displayRate 0: unknown).
double FrameSeconds(int displayRate) {
  int rate = engine::Application::targetFrameRate;
  if (rate <= 0) rate = 60;
  // A target of 60 on a 50 Hz display gives 1/50 s a frame, while a target of 30 stays at 1/30 s.
  if (displayRate > 0 && displayRate < rate) rate = displayRate;
  return 1.0 / double(rate);
}

// seen counts the links already handled, so each is opened once although the list keeps the old
// ones. This relies on the list only growing.
void OpenNewLinks(std::size_t& seen) {
  const auto& urls = engine::Application::openedURLs();
  for (; seen < urls.size(); ++seen) Window::OpenLink(urls[seen]);
}

}  // namespace

int RunMain(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string why;
  auto options = ParseCommandLine(args, why);
  // A bad argument wins over --help, since help is looked at only after the whole line has parsed.
  if (!options) {
    err << "nolu: " << why << "\n" << Usage();
    return kScriptError;
  }
  if (options->help) {
    out << Usage();
    return 0;
  }
  return Run(*options, err);
}

int Run(const LaunchOptions& o, std::ostream& err) {
  const auto started = Clock::now();
  double firstFrameMs = -1;  // until the first frame is shown (drawn, headless)
  std::unique_ptr<ScriptRunner> runner;
  std::string scriptScene;
  if (!o.script.empty()) {
    auto bytes = engine::ReadFile(o.script, kMaxScriptBytes);
    if (!bytes) {
      err << "nolu: cannot read the script: " << CleanText(bytes.error(), 400) << "\n";
      return kScriptError;
    }
    Script script = ParseScript(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (script.error) {
      err << "script line " << script.error->line << ": " << script.error->source << "\n  cannot parse: "
          << CleanText(script.error->reason, 400) << "\n";
      return kScriptError;
    }
    // A script that opens with a scene starts in it, not in the default scene's long-lived objects.
    if (!script.commands.empty() && script.commands.front().name() == "scene" && !script.commands.front().words.empty())
      scriptScene = script.commands.front().words.front();
    runner = std::make_unique<ScriptRunner>(std::move(script.commands), err);
  }

  // Only a warning: the run goes on with the name unchanged in the options.
  if (!o.language.empty() && engine::Application::LanguageNameFromCode(o.language) == "Unknown")
    err << "nolu: unknown --lang \"" << CleanText(o.language, 100)
        << "\" (want a code such as en, ko, ja or a name such as Korean); using the game's first language, English\n";

  // One copy of the game per data folder: a second one changes nothing, not even the preferences.
  engine::DataFolderLock lock;
  const std::string dataDir = o.dataDir.empty() ? engine::Application::DefaultDataDir() : o.dataDir;
  std::string lockWhy;
  switch (lock.Acquire(dataDir, &lockWhy)) {
    case engine::DataFolderLock::Outcome::Held: break;
    case engine::DataFolderLock::Outcome::InUse: {
      const std::string notice = "Nolu Makeover is already running on this computer. Close it first.";
      err << "nolu: another copy of the game is using the data folder " << CleanText(dataDir, 200) << "; close it first\n";
      // The message box needs a display, so it is left out headless; the text on err is written
      // either way.
      if (!o.headless && Window::DisplayAvailable())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Nolu Makeover", notice.c_str(), nullptr);
      return kScriptError;
    }
    case engine::DataFolderLock::Outcome::Failed:
      err << "nolu: " << CleanText(lockWhy, 400) << "\n";
      return kScriptError;
  }

  std::optional<Window> window;
  // A working copy for sizes fitted to the display. o keeps what was asked for, which the error
  // below and the headless fallback still use.
  LaunchOptions screen = o;
  if (!o.headless) {
    std::string why;
    int displayW = 0, displayH = 0;
    if (!Window::DisplayAvailable()) {
      err << "nolu: no display (DISPLAY and WAYLAND_DISPLAY are unset), running headless\n";
    } else if (!Window::ProbeDisplay(displayW, displayH, why)) {
      const char* named = std::getenv("DISPLAY");
      err << "nolu: cannot reach the display " << (named && *named ? named : "named by WAYLAND_DISPLAY") << " (" << why
          << "); start a display server or run with --headless\n";
      return kScriptError;
    } else {
      if (!o.windowGiven) Window::FitToDisplay(screen.windowWidth, screen.windowHeight, displayW, displayH);
      // A window size given by the user is not shrunk to fit, so one that is too large ends the
      // run here.
      if (screen.windowWidth > displayW || screen.windowHeight > displayH) {
        Window::ReleaseDisplay();
        err << "nolu: --window " << o.windowWidth << "x" << o.windowHeight << " is larger than the display (" << displayW
            << "x" << displayH << ")\n";
        return kScriptError;
      }
      if (!o.screenGiven) {
        // Render at the window's own size: a phone's screen is its pixels, and it keeps the frame cheap.
        screen.screenWidth = screen.windowWidth;
        screen.screenHeight = screen.windowHeight;
      }
      // Failing to open is not fatal, unlike an unreachable display above. Resetting the optional
      // makes every later test of window take the headless branch.
      if (window.emplace(); !window->Open(screen.windowWidth, screen.windowHeight, screen.screenWidth, screen.screenHeight, why)) {
        err << "nolu: cannot open a window (" << why << "), running headless\n";
        window.reset();
      }
      Window::ReleaseDisplay();  // the window holds its own connection
    }
  }
  if (!window && !runner)
    err << "nolu: running headless until interrupted (Ctrl+C stops it); give --script to run a script\n";

  engine::ApplicationOptions ao;
  ao.headless = !window;
  ao.dataDir = o.dataDir;
  ao.language = o.language;
  // After a failed window this goes back to the size in o, 1080x1920 by default. A 540x960 window
  // without --screen renders at 540x960, and the density below is scaled by min(540/1080,
  // 960/1920) = 0.5.
  ao.screenWidth = window ? screen.screenWidth : o.screenWidth;
  ao.screenHeight = window ? screen.screenHeight : o.screenHeight;
  // Any screen size stands for the reference phone at another resolution: the density scales with it,
  // so density-independent sizes (the banner) take the same share of every screen.
  ao.dpi = ao.dpi * std::min(float(ao.screenWidth) / 1080.0f, float(ao.screenHeight) / 1920.0f);
  ao.safeArea = o.safeArea;
  ao.servicesProfile = o.servicesProfile;
  DollLife::heldStill = o.still;
  engine::Application app(ao);
  if (!sdk::Services::Configure(o.servicesProfile)) {
    err << "nolu: unknown --services profile \"" << CleanText(o.servicesProfile, 200) << "\"\n";
    return kScriptError;
  }
  sdk::Services::SetInteractive(!ao.headless);
  sdk::Services::InstallFrameHook();
  sdk::InstallOverlay();
  RegisterScenes();

  // An explicit --scene comes first, then the scene the script opens with if it is registered,
  // then the default. An unknown --scene ends the run, while an unknown scene in the script just
  // falls back here. The scenes must be registered before this point.
  std::string scene = o.scene;
  if (scene.empty()) scene = engine::SceneManager::HasScene(scriptScene) ? scriptScene : DefaultScene();
  if (!o.scene.empty() && !engine::SceneManager::HasScene(scene)) {
    err << "nolu: no scene named \"" << CleanText(scene, 200) << "\"\n";
    return kScriptError;
  }
  if (!scene.empty()) app.LoadScene(scene);

  // Cleared so that a signal caught during an earlier call does not stop this run at once. The old
  // handlers are kept and put back after the loop.
  g_stop = 0;
  auto oldInt = std::signal(SIGINT, OnSignal);
  auto oldTerm = std::signal(SIGTERM, OnSignal);
  int code = 0;
  std::size_t linksSeen = 0;
  engine::Frame frame;
  auto last = Clock::now();
  while (!g_stop) {
    const auto frameStart = Clock::now();
    if (window && !window->PumpEvents()) break;
    bool scripted = false;
    if (runner && !runner->finished()) {
      // The script acts before the step, so the game sees its input in this same frame. The result
      // is kept because AfterFrame must follow the step only when BeforeFrame asked for it.
      scripted = runner->BeforeFrame(app);
      if (runner->finished()) {
        code = runner->exitCode();
        // In the window a finished script leaves the game running, unless it failed or said quit.
        if (!window || code != 0 || runner->quitRequested()) break;
      }
    }
    // Headless time advances by a fixed step whatever the real time, so a script's timing does not
    // depend on how fast the machine is.
    float dt = engine::Time::kFixedStep;
    if (window) {
      dt = std::chrono::duration<float>(frameStart - last).count();
      // Capped at a tenth of a second: after a three-second stall the game moves on by 0.1 s
      // instead of jumping.
      dt = dt < 0 ? 0 : (dt > 0.1f ? 0.1f : dt);
    }
    last = frameStart;
    app.Step(dt);
    if (scripted) runner->AfterFrame();
    // Timed headless frames are drawn as the window draws them, so the times are a frame's real cost.
    const bool draws = window || o.stats;
    if (draws) engine::Renderer::RenderFrame(frame);
    if (window) {
      window->Present(frame);
      OpenNewLinks(linksSeen);
    }
    // The negative start value makes this happen once, on the first drawn frame.
    if (draws && firstFrameMs < 0) firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // Measured before the wait below, so the record holds the work of the frame and not the
    // pacing.
    engine::FrameTimes::Record(engine::SceneManager::activeSceneName(),
                               std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count(), draws);
    if (engine::Application::quitRequested()) break;
    // Scripts run headless as fast as they can; everything else keeps to the frame rate.
    if (window || !runner || runner->finished()) {
      // Counted from the start of the frame, so work time is part of it: at 60 frames a second, 5
      // ms of work leaves about 11.7 ms to sleep. When the frame overran, the time is already past
      // and the call returns at once.
      const auto due = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameSeconds(window ? window->refreshRate() : 0)));
      std::this_thread::sleep_until(due);
    }
  }
  std::signal(SIGINT, oldInt);
  std::signal(SIGTERM, oldTerm);
  if (o.stats) {
    if (firstFrameMs >= 0) err << "start-up: first frame " << (window ? "shown" : "drawn") << " after " << int(firstFrameMs + 0.5) << " ms\n";
    err << engine::FrameTimes::Report();
  }
  return code;
}

}  // namespace app
