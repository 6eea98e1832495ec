/*
 * Runs an application's whole life: the constructor resets the engine's shared clock, screen and
 * log history and sets the other parts up, Step drives one frame, and the destructor takes them
 * down again. The static queries read the instance through current_ and fall back to defaults when
 * there is none. Options left empty are filled in here from the environment, the locale and the
 * executable's place. Quit only raises a flag, which RunFrames tests before each frame, so the
 * frame under way still completes.
 */
#include "engine/app/Application.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/assets/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/app/AssetRoot.h"
#include "engine/app/PresentationModules.h"

namespace engine {

int Application::targetFrameRate = -1;

namespace {

// Beside the executable when installed, else where the build put the assets (a packaged build puts
// its installed folder here, never the build tree).
std::string DefaultAssetRoot() {
  const std::filesystem::path exe = ExecutablePath();
  std::string root = FindAssetRoot(exe, NOLU_DEFAULT_ASSET_ROOT);
  std::error_code ec;
  // A missing folder is only logged; the path is returned all the same.
  if (!std::filesystem::is_directory(root, ec))
    Log::Error("Application: no game assets beside " + exe.string() + " nor in " + root);
  return root;
}

std::string LocaleLanguage() {
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. C and POSIX name no language, so the search
  // moves on to the next variable.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return v;
  return "en";
}

}  // namespace

std::string Application::DefaultDataDir() {
  namespace fs = std::filesystem;
  constexpr const char* kFolder = "nolu";
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / kFolder).string();
  if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".local/share" / kFolder).string();
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  return ((ec ? fs::path("/tmp") : tmp) / kFolder).string();
}

std::string Application::LanguageNameFromCode(const std::string& code) {
  static const std::array<std::pair<const char*, const char*>, 20> table{{
      {"en", "English"}, {"ko", "Korean"},  {"ja", "Japanese"},   {"zh", "Chinese"},    {"fr", "French"},
      {"de", "German"},  {"es", "Spanish"}, {"pt", "Portuguese"}, {"ru", "Russian"},    {"it", "Italian"},
      {"nl", "Dutch"},   {"pl", "Polish"},  {"tr", "Turkish"},    {"ar", "Arabic"},     {"th", "Thai"},
      {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"sv", "Swedish"}, {"uk", "Ukrainian"}, {"hi", "Hindi"},
  }};
  for (auto& [c, n] : table)
    if (code == n) return n;
  // "ko_KR.UTF-8" is cut at the underscore to "ko"; "PT-br" becomes "pt" and gives Portuguese.
  // Without a separator find_first_of returns npos, and substr keeps the whole code.
  std::string prefix = code.substr(0, code.find_first_of("_.-@"));
  for (auto& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto& [c, n] : table)
    if (prefix == c) return n;
  return "Unknown";
}

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
  if (current_) Log::Error("Application: a second application was created while one is running");
  current_ = this;
  // The log history is this run's: a check of it must not find what an earlier run logged.
  Log::ClearHistory();
  Time::Reset();
  Screen::Reset();
  Screen::SetSize(options_.screenWidth, options_.screenHeight);
  Screen::SetDpi(options_.dpi);
  Screen::SetHeadless(options_.headless);
  if (options_.safeArea.width > 0 && options_.safeArea.height > 0) Screen::SetSafeArea(options_.safeArea);
  dataPath_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  std::error_code ec;
  // An existing folder is no error to create_directories, which then returns false, so ec and not
  // the return value tells failure.
  std::filesystem::create_directories(dataPath_, ec);
  if (ec) Log::Error("Application: cannot create the data folder " + dataPath_);
  else RemoveStaleTemporaries(dataPath_);
  language_ = LanguageNameFromCode(options_.language.empty() ? LocaleLanguage() : options_.language);
  // Static, so a value set during an earlier run would otherwise carry over.
  targetFrameRate = -1;
  Input::Install();
  Renderer::Install();
  InstallPresentationModules();
  DataFolder::SetPath(dataPath_);
  Resources::SetRoot(options_.assetRoot.empty() ? DefaultAssetRoot() : options_.assetRoot);
  if (!PlayerPrefs::Open(std::filesystem::path(dataPath_) / PlayerPrefs::kFileName))
    Log::Error("Application: preferences are kept in memory only for this run");
}

Application::~Application() {
  // Objects go first, while the preferences, resources and scheduler that their teardown code may
  // use are still up.
  World::DestroyAll();
  PlayerPrefs::Close();
  Resources::ClearCache();
  Scheduler::Clear();
  MainThread::Clear();
  FrameHooks::ResetAll();
  ClearApplicationStatics();
  SceneManager::Reset();
  Time::Reset();
  Screen::Reset();
  Log::ClearHistory();
  // If a later application has taken over current_, its pointer is left alone.
  if (current_ == this) current_ = nullptr;
}

void Application::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

// Components depend on this order: starts come before updates, updates before invokes and
// routines, and late updates after those. Destroyed objects are flushed once the end-of-frame work
// has run. A pending scene load waits until the in-frame flag is down, so the scene does not
// change in the middle of the updates.
void Application::Step(float dt) {
  Time::Advance(dt);
  World::SetInFrame(true);
  MainThread::RunDue();
  FrameHooks::Run(FramePhase::EarlyUpdate);
  FrameHooks::Run(FramePhase::PreUpdate);
  World::RunStarts();
  World::RunUpdates();
  Scheduler::RunInvokes();
  Scheduler::RunRoutines();
  FrameHooks::Run(FramePhase::PostUpdate);
  World::RunLateUpdates();
  FrameHooks::Run(FramePhase::PostLateUpdate);
  Scheduler::RunEndOfFrame();
  World::FlushDestroyed();
  World::SetInFrame(false);
  SceneManager::ProcessPendingLoad();
  FrameHooks::Run(FramePhase::EndOfFrame);
  Resources::ReleaseIdlePixels();
  PlayerPrefs::Flush();
}

void Application::RunFrames(int n) {
  for (int i = 0; i < n && !quit_; ++i) Step(Time::kFixedStep);
}

void Application::RunSeconds(float seconds) {
  // Rounds to the nearest frame: 2.6 steps' worth gives int(3.1) = 3, and 2.4 gives int(2.9) = 2.
  // A time of zero still runs one frame.
  int frames = static_cast<int>(seconds / Time::kFixedStep + 0.5f);
  RunFrames(frames < 1 ? 1 : frames);
}

std::string Application::persistentDataPath() { return current_ ? current_->dataPath_ : DefaultDataDir(); }
std::string Application::version() { return NOLU_VERSION; }
std::string Application::systemLanguage() { return current_ ? current_->language_ : "English"; }
bool Application::isHeadless() { return current_ ? current_->options_.headless : true; }

void Application::OpenURL(const std::string& url) {
  Log::Info("OpenURL: " + url);
  if (current_) current_->openedUrls_.push_back(url);
}

const std::vector<std::string>& Application::openedURLs() {
  // The function returns a reference, so the empty list has to outlive the call.
  static const std::vector<std::string> none;
  return current_ ? current_->openedUrls_ : none;
}

void Application::Quit() {
  Log::Info("Application.Quit");
  if (current_) current_->quit_ = true;
}

bool Application::quitRequested() { return current_ && current_->quit_; }

}  // namespace engine
