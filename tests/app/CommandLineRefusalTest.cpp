/*
 * Runs the whole program in this process through app::RunMain and checks its exit code and what it
 * writes to the error stream. The first test goes through a table of command lines: in it, 2 means
 * the run was refused, 1 that a script's check failed, and 0 that it went through, perhaps with a
 * warning. The second holds the data folder's lock while a run tries to use the same folder, then
 * releases it and repeats the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "app/Run.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/EnvScope.h"
#include "TestSupport.h"

namespace {

using nolu::test::EnvScope;

TEST(CommandLineRefusalTest, ExitCodesAndMessages) {
  const nolu::test::TempFolder tmp{"nolu-cli"};
  const auto dir = tmp.path();
  const std::string script = (dir / "one.nolu").string();
  // The temporary stream closes at the end of the statement, so the script is on disk before a run
  // reads it.
  std::ofstream(script) << "frames 1\n";
  const std::string data = (dir / "data").string();
  const std::string fifo = (dir / "fifo.nolu").string();
  // mkfifo fails on a path that already exists.
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string huge = (dir / "huge.nolu").string();
  std::ofstream(huge) << "frames 1\n";
  // Growing the file to 8 MiB fills it up with zero bytes, so it starts as a valid script and is
  // refused for its size alone.
  std::filesystem::resize_file(huge, 8u << 20);
  const std::string climbs = (dir / "climbs.nolu").string();
  std::ofstream(climbs) << "screenshot data:../outside.png\n";
  const std::string longCheck = (dir / "long.nolu").string();
  // Puts a terminal escape and 2 MiB of text into one check, so its failure message has to be both
  // cleaned and shortened.
  std::ofstream(longCheck) << "expect log \x1b[2J" << std::string(2u << 20, 'y') << "\n";
  // With these two unset, DISPLAY alone decides whether a case has a screen.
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
      {{"--headless", "--data-dir", ""}, nullptr, 2, "--data-dir needs a folder name"},
      {{"--headless", "--script", fifo}, nullptr, 2, "is not a regular file"},
      {{"--headless", "--script", "/dev/zero"}, nullptr, 2, "is not a regular file"},
      {{"--headless", "--script", huge}, nullptr, 2, "is larger than"},
      {{"--headless", "--script", climbs}, nullptr, 2, "does not name a file inside the data folder"},
      {{"--headless", "--lang", "\x1b]0;owned\x07", "--script", script}, nullptr, 0, "unknown --lang \"?]0;owned?\""},
      {{std::string(1 << 20, 'x')}, nullptr, 2, "... (1048576 bytes)'"},
      {{"--headless", "--script", longCheck}, nullptr, 1, "failed: no log line contains \"?[2Jyyy"},
  };
  // The cases run in turn on the same data folder, so each run has to let go of it before the next
  // one starts.
  for (const auto& c : cases) {
    EnvScope display("DISPLAY", c.display);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--data-dir", data});
    std::ostringstream out, err;
    std::string spelled;
    for (const auto& a : c.args) spelled += a + " ";
    EXPECT_EQ(app::RunMain(args, out, err), c.code) << spelled << "\n" << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << spelled.substr(0, 200) << "\n" << err.str().substr(0, 400);
    // Holds for every case: a control character from an argument or script comes out as "?", as in
    // "?]0;owned?".
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    // Even the argument of 1048576 bytes must give a short message, which names the length instead
    // of repeating the text.
    EXPECT_LT(err.str().size(), 4096u);
  }
  // From the data folder, "../outside.png" would land right here beside it.
  EXPECT_FALSE(std::filesystem::exists(dir / "outside.png"));
}

TEST(CommandLineRefusalTest, ASecondCopyOnTheSameDataFolderChangesNothing) {
  const nolu::test::TempFolder scratch{"nolu-second"};
  const auto dir = scratch.path();
  std::filesystem::remove_all(dir);
  const std::string script = (dir / "save.nolu").string();
  std::filesystem::create_directories(dir);
  std::ofstream(script) << "frames 1\n";
  engine::DataFolderLock first;
  // The lock is held by this same process, so it must also turn away a second taker that is not a
  // separate program.
  ASSERT_EQ(first.Acquire(dir / "data", nullptr), engine::DataFolderLock::Outcome::Held);
  std::ostringstream out, err;
  // The arguments are the same as in the run after Release, so the lock is the only difference
  // between exit codes 2 and 0.
  EXPECT_EQ(app::RunMain(std::vector<std::string>{"--headless", "--data-dir", (dir / "data").string(), "--script", script}, out, err), 2);
  EXPECT_NE(err.str().find("another copy of the game is using the data folder"), std::string::npos) << err.str();
  // Not even the preferences were opened.
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "prefs.sqlite"));
  // The lock goes with its holder, however it ends.
  first.Release();
  std::ostringstream out2, err2;
  EXPECT_EQ(app::RunMain(std::vector<std::string>{"--headless", "--data-dir", (dir / "data").string(), "--script", script}, out2, err2), 0)
      << err2.str();
}

}  // namespace
