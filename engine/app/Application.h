#pragma once
// The frame loop. One application per process at a time; a test may create and destroy one per case,
// and nothing of one survives into the next.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

struct ApplicationOptions {
  bool headless = true;
  std::string dataDir;           // empty: $XDG_DATA_HOME/nolu or ~/.local/share/nolu
  std::string assetRoot;         // empty: <executable>/../share/nolu, else the build's asset folder
  std::string language;          // device language: a code ("ko") or a name ("Korean"); empty: from the locale
  int screenWidth = 1080;
  int screenHeight = 1920;
  float dpi = 420;
  Rect safeArea{};               // zero size: the whole screen
  std::string servicesProfile;   // simulated platform services profile
};

class Application {
 public:
  explicit Application(ApplicationOptions options = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* current() { return current_; }
  const ApplicationOptions& options() const { return options_; }

  // Loads a scene now (outside a frame); game code calls SceneManager::LoadScene instead.
  void LoadScene(const std::string& name);
  // One frame of dt seconds (unscaled); headless runs use the fixed step.
  void Step(float dt);
  void RunFrames(int n);
  void RunSeconds(float seconds);

  static std::string persistentDataPath();
  // The game's own folder under the user's data home: $XDG_DATA_HOME/nolu when that is an absolute
  // path (a relative one is ignored), else ~/.local/share/nolu, else the temporary folder.
  static std::string DefaultDataDir();
  static std::string version();
  static std::string systemLanguage();  // a language name such as "English" or "Korean"
  static bool isHeadless();
  static void OpenURL(const std::string& url);
  static const std::vector<std::string>& openedURLs();
  static void Quit();
  static bool quitRequested();
  static int targetFrameRate;

  // "ko", "ko_KR.UTF-8" or "Korean" -> "Korean"; unknown codes give "Unknown".
  static std::string LanguageNameFromCode(const std::string& code);

 private:
  static inline Application* current_ = nullptr;
  ApplicationOptions options_;
  std::string dataPath_;
  std::string language_;
  std::vector<std::string> openedUrls_;
  bool quit_ = false;
};

}  // namespace engine
