#pragma once
// nolu [--headless] [--data-dir DIR] [--lang CODE] [--services PROFILE] [--scene NAME]
//      [--script FILE] [--window WxH] [--screen WxH] [--safe-area X,Y,W,H] [--stats] [--still]
// nolu --version
#include <optional>
#include <span>
#include <string>

#include "engine/math/Rect.h"

namespace app {

// No phone or monitor is larger on a side; bigger sizes are refused before anything is allocated.
inline constexpr int kMaxScreenSide = 8192;

struct LaunchOptions {
  bool headless = false;
  bool help = false;
  bool stats = false;  // report frame times per scene on leaving
  bool still = false;  // the doll holds still (blinks, breath and smiles off), for comparing pictures
  std::string dataDir;
  std::string language;
  std::string servicesProfile;
  std::string scene;
  std::string script;
  int windowWidth = 540, windowHeight = 960;
  int screenWidth = 1080, screenHeight = 1920;
  bool windowGiven = false;  // the default window shrinks to fit a small display; a given one must fit
  bool screenGiven = false;  // without --screen a window's screen is the window itself, as on a phone
  engine::Rect safeArea{};
};

// nullopt with the reason on a bad command line.
std::optional<LaunchOptions> ParseCommandLine(std::span<const std::string> args, std::string& why);
const char* Usage();

}  // namespace app
