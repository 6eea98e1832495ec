// Crash safety: a child process saves designs A and B into slot 1 in turn and is killed with SIGKILL
// at random instants; after every kill a fresh process starts the game's title scene (which finishes
// or rolls back what the crash left) and must find exactly A or B, record and files alike, and never
// nothing once A was saved. Runs only when NOLU_KILL_RUNS is set (its own CTest entry); it prints
// its random seed, and NOLU_KILL_SEED replays one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "SlotsFixture.h"
#include "engine/core/Log.h"

namespace slotstest {
namespace {

struct Variant {
  Design design;
  int skin;
};

Variant VariantOf(int which) {
  Variant v;
  if (which == 0) {
    v.design.layer = {200, 40, 90, 255};
    v.design.camera = {0.9f, 0.6f, 0.7f, 1};
    v.design.shirt = 6;
    v.skin = 0;
  } else {
    v.design.layer = {10, 220, 30, 255};
    v.design.camera = {0.2f, 0.5f, 0.9f, 1};
    v.design.shirt = 1;
    v.design.hatShown = true;
    v.skin = 1;
  }
  return v;
}

std::string ExpectedRecord(int which) {
  const Variant v = VariantOf(which);
  SlotData d;
  d._id = 1;
  d._sceneName = "ClothScene";
  d._slotskinIdx = v.skin;
  d._cloth = slotoutfit::ClothOf(OutfitOf(v.design));
  return d.ToJson();
}

ApplicationOptions Options(const std::string& dir) {
  return ApplicationOptions{.headless = true, .dataDir = dir, .assetRoot = NOLU_ASSET_ROOT};
}

void RegisterScenes() {
  SceneManager::Register("IntroScene", BuildTitle);
  SceneManager::Register("MainScene", BuildStudio);
  SceneManager::Register("ClothScene", BuildCloth);
}

// The saver: A, B, A, B ... (or B first) into slot 1; one byte down the pipe after each finished save.
[[noreturn]] void Saver(const std::string& dir, int pipeFd, int first) {
  Log::SetStderrEnabled(false);
  Application app(Options(dir));
  Tweens::Install();
  RegisterScenes();
  app.LoadScene("IntroScene");
  app.RunFrames(1);
  for (int i = first;; ++i) {
    const Variant v = VariantOf(i % 2);
    g_design = v.design;
    app.LoadScene("ClothScene");
    app.RunFrames(1);
    SaveLoadMgr* mgr = SaveLoadMgr::GetInst();
    mgr->_SaveIdx = 1;
    mgr->SettingInfo_Skin(v.skin);
    mgr->SaveXml(0);
    while (mgr->IsSaving()) app.RunFrames(1);
    const char done = static_cast<char>('A' + i % 2);
    if (::write(pipeFd, &done, 1) != 1) ::_exit(3);
  }
}

// A fresh start of the game: 0 when slot 1 holds a whole A or B (or nothing, when allowed).
int Verify(const std::string& dir, bool mustExist) {
  Log::SetStderrEnabled(false);
  Application app(Options(dir));
  RegisterScenes();
  app.LoadScene("IntroScene");
  app.RunFrames(1);
  const std::string text = PlayerPrefs::GetString("1");
  if (text.empty()) {
    if (!mustExist) return 0;
    std::fprintf(stderr, "slot empty after A was saved\n");
    return 1;
  }
  int which = -1;
  for (int w : {0, 1})
    if (text == ExpectedRecord(w)) which = w;
  if (which < 0) {
    std::fprintf(stderr, "record is neither A nor B: %s\n", text.c_str());
    return 2;
  }
  const Variant v = VariantOf(which);
  for (const char* stem : slotstore::kLayerStems) {
    Result<PngImage> png = DecodePngFile(slotstore::Folder() / slotstore::FileName(stem, 1));
    if (!png || png->width != kLayerSide || png->rgba[0] != v.design.layer.r || png->rgba[1] != v.design.layer.g) {
      std::fprintf(stderr, "layer %s does not belong to design %c\n", stem, 'A' + which);
      return 3;
    }
  }
  Result<PngImage> shot = DecodePngFile(slotstore::Folder() / slotstore::FileName(slotstore::kThumbStem, 1));
  const std::size_t mid = (static_cast<std::size_t>(960) * 1080 + 540) * 4;
  if (!shot || shot->width != 1080 || std::abs(shot->rgba[mid + 2] - v.design.camera.b * 255) > 3) {
    std::fprintf(stderr, "thumbnail does not belong to design %c\n", 'A' + which);
    return 4;
  }
  return 0;
}

TEST(SlotKillTest, EverySlotSurvivesSigkillWhole) {
  const char* runs = std::getenv("NOLU_KILL_RUNS");
  if (!runs) GTEST_SKIP() << "set NOLU_KILL_RUNS to run the kill test";
  const int kills = std::max(1, std::atoi(runs));
  const nolu::test::TempFolder tmp{"kill"};
  const std::string dir = tmp.str();

  // NOLU_KILL_SEED replays the kill instants of an earlier run.
  const char* given = std::getenv("NOLU_KILL_SEED");
  const unsigned seed = given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10))
                                        : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::printf("kill test seed %u (NOLU_KILL_SEED=%u replays it)\n", seed, seed);
  std::fflush(stdout);
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> waitMicros(5'000, 260'000);
  bool aSaved = false;
  int savesSeen = 0;
  for (int k = 0; k < kills; ++k) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      Saver(dir, fds[1], k % 2);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    char buf[256];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) {
      savesSeen += static_cast<int>(n);
      aSaved = true;
    }
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "saver ended on its own at kill " << k;

    const pid_t checker = ::fork();
    ASSERT_GE(checker, 0);
    if (checker == 0) ::_exit(Verify(dir, aSaved));
    ::waitpid(checker, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "after kill " << k << " of " << kills << ", seed " << seed;
  }
  std::printf("%d kills, %d finished saves seen\n", kills, savesSeen);
  EXPECT_TRUE(aSaved);
}

}  // namespace
}  // namespace slotstest
