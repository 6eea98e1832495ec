#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Run.h"
#include "engine/EnvScope.h"
#include "TestSupport.h"

namespace {

using nolu::test::EnvScope;

TEST(CommandLineRefusalTest, ExitCodesAndMessages) {
  const nolu::test::TempFolder tmp{"nolu-cli"};
  const auto dir = tmp.path();
  const std::string script = (dir / "one.nolu").string();
  std::ofstream(script) << "frames 1\n";
  const std::string data = (dir / "data").string();
  EnvScope wayland("WAYLAND_DISPLAY", nullptr);
  EnvScope driver("SDL_VIDEODRIVER", nullptr);

  const struct {
    std::vector<std::string> args;
    const char* display;  // DISPLAY for the run (nullptr: unset)
    int code;
    const char* says;
  } cases[] = {
      {{"--headless", "--window", "9000x100", "--script", script}, nullptr, 2, "larger than a screen can be"},
      {{"--headless", "--screen", "100x8193"}, nullptr, 2, "at most 8192 pixels a side"},
      {{"--headless", "--screen", "99999999999x2"}, nullptr, 2, "larger than a screen can be"},
      {{"--headless", "--window", "540"}, nullptr, 2, "takes WIDTHxHEIGHT"},
      {{"--headless", "--services", "no-such-profile", "--script", script}, nullptr, 2, "unknown --services profile"},
      {{"--headless", "--services", "no-such-profile"}, nullptr, 2, "unknown --services profile"},
      {{"--headless", "--lang", "xx", "--script", script}, nullptr, 0, "unknown --lang \"xx\""},
      {{"--headless", "--lang", "ko", "--script", script}, nullptr, 0, ""},
      {{"--script", script}, ":987", 2, "cannot reach the display :987"},
      {{"--script", script}, nullptr, 0, "no display (DISPLAY and WAYLAND_DISPLAY are unset), running headless"},
      {{"--fullscreen"}, nullptr, 2, "unknown option '--fullscreen'"},
  };
  for (const auto& c : cases) {
    EnvScope display("DISPLAY", c.display);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", data});
    std::ostringstream out, err;
    std::string spelled;
    for (const auto& a : c.args) spelled += a + " ";
    EXPECT_EQ(app::RunMain(args, out, err), c.code) << spelled << "\n" << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << spelled << "\n" << err.str();
  }
}

}  // namespace
