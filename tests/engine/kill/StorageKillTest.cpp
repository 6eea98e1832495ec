// Processes killed (SIGKILL) in the middle of preference writes and of large atomic file writes:
// afterwards nothing is torn and nothing is older than the last write the process saw finish.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

constexpr int kKills = 100;

// The text a generation writes: derived from the number, so a torn or mixed write shows.
std::string Pattern(long generation, std::size_t size) {
  std::string s = "gen=" + std::to_string(generation) + "\n";
  std::uint32_t x = std::uint32_t(generation) * 2654435761u + 1;
  while (s.size() < size) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s += char('a' + x % 26);
  }
  return s + "\nend=" + std::to_string(generation);
}

// Runs `work` in a child that reports each finished write's number on a pipe, kills it at a random
// moment after its first finished write and returns the last number it reported (-1 for none).
template <class Work>
long KillDuringWrites(std::mt19937& rng, Work&& work) {
  int fds[2];
  if (::pipe(fds) != 0) return -2;
  pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    engine::Log::SetStderrEnabled(false);
    work([&](long n) {
      if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(3);
    });
    ::_exit(0);
  }
  ::close(fds[1]);
  long last = -1, n = 0;
  if (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (::read(fds[0], &n, sizeof n) == sizeof n) last = n;
  ::close(fds[0]);
  return last;
}

TEST(StorageKillTest, PreferenceWritesSurviveKills) {
  const nolu::test::TempFolder tmp{"kill-prefs"};
  const fs::path dir = tmp.path();
  const fs::path file = dir / PlayerPrefs::kFileName;
  std::mt19937 rng(20261225);
  long highest = -1;
  for (int k = 0; k < kKills; ++k) {
    const long reported = KillDuringWrites(rng, [&](auto report) {
      if (!PlayerPrefs::Open(file)) ::_exit(4);
      for (long n = PlayerPrefs::GetInt("counter", -1) + 1;; ++n) {
        PlayerPrefs::SetInt("counter", int(n));
        PlayerPrefs::SetString("blob", Pattern(n, 3000));
        PlayerPrefs::Flush();  // one frame's writes, committed together
        report(n);
      }
    });
    engine::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file)) << "kill " << k;
    EXPECT_FALSE(log.Contains("unreadable")) << "kill " << k;
    const long counter = PlayerPrefs::GetInt("counter", -1);
    EXPECT_GE(counter, std::max(reported, highest)) << "kill " << k << ": a reported write was lost";
    EXPECT_LE(counter, std::max(reported, highest) + 1) << "kill " << k;
    if (counter >= 0) {
      EXPECT_EQ(PlayerPrefs::GetString("blob"), Pattern(counter, 3000)) << "kill " << k << ": torn";
    }
    highest = std::max(highest, counter);
    PlayerPrefs::Close();
  }
  EXPECT_GT(highest, 10) << "the children wrote almost nothing before being killed";
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().string().find(".corrupt"), std::string::npos) << e.path();
}

TEST(StorageKillTest, AtomicFileWritesSurviveKills) {
  const nolu::test::TempFolder tmp{"kill-atomic"};
  const fs::path dir = tmp.path();
  const fs::path file = dir / "slot.json";
  constexpr std::size_t kSize = 1u << 20;
  std::mt19937 rng(4242);
  long highest = -1;
  for (int k = 0; k < kKills; ++k) {
    const long reported = KillDuringWrites(rng, [&](auto report) {
      long n = highest + 1;
      for (;; ++n) {
        if (!engine::WriteFileAtomic(file, Pattern(n, kSize))) ::_exit(5);
        report(n);
      }
    });
    auto bytes = engine::ReadFile(file);
    ASSERT_TRUE(bytes) << "kill " << k << ": " << bytes.error();
    const std::string text(bytes->begin(), bytes->end());
    const long gen = std::strtol(text.c_str() + 4, nullptr, 10);
    EXPECT_EQ(text, Pattern(gen, kSize)) << "kill " << k << ": the file is torn";
    EXPECT_GE(gen, std::max(reported, highest)) << "kill " << k << ": older than the last finished write";
    EXPECT_LE(gen, std::max(reported, highest) + 1) << "kill " << k;
    highest = std::max(highest, gen);
  }
  EXPECT_GT(highest, 5);
  // What the killed writers left behind is cleared away at the next start; the file stays.
  engine::RemoveStaleTemporaries(dir);
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"slot.json"});
}

}  // namespace
