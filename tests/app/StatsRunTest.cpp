/*
 * Runs a headless script with and without --stats and checks, from the report text and from a
 * count of Draw calls, when frames are really drawn. A component enters itself as a drawer in
 * Awake and leaves in OnDestroy, and each Draw raises a global counter that SetUp resets. The
 * fixture's Run leaves the report in err for the test to read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Run.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Renderer.h"
#include "TestSupport.h"

using namespace engine;

namespace {

int g_draws = 0;

// Counts the frames the renderer asks it to draw.
struct DrawCounter : Component, Drawer {
  // The renderer is handed a raw pointer to this object, so the removal in OnDestroy must stay
  // paired with it.
  void Awake() override { Renderer::AddDrawer(this); }
  void OnDestroy() override { Renderer::RemoveDrawer(this); }
  void Draw(DrawContext&) override { ++g_draws; }
};

class StatsRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = scratch.path();
    SceneManager::Register("DrawCounter", [] { GameObject::Create("Counter")->AddComponent<DrawCounter>(); });
    g_draws = 0;
  }

  int Run(const std::string& script, bool stats) {
    const auto file = dir / "test.nolu";
    std::ofstream(file) << script;
    std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--script", file.string()};
    if (stats) args.push_back("--stats");
    std::ostringstream out;
    err.str("");
    return app::RunMain(args, out, err);
  }

  nolu::test::TempFolder scratch{"stats"};
  std::filesystem::path dir;
  std::ostringstream err;
};

TEST_F(StatsRunTest, TimedHeadlessFramesAreDrawnAndReportedPerScene) {
  ASSERT_EQ(Run("scene DrawCounter\nframes 30\n", true), 0) << err.str();
  const std::regex line(R"(frame times DrawCounter: (\d+) frames, (\d+) drawn, p50 [0-9.]+ ms, p95 [0-9.]+ ms, max [0-9.]+ ms)");
  std::smatch m;
  // The match keeps iterators into the searched string, so the report needs a named copy that
  // stays alive while m is read.
  const std::string report = err.str();
  ASSERT_TRUE(std::regex_search(report, m, line)) << report;
  const int frames = std::stoi(m[1]), drawn = std::stoi(m[2]);
  EXPECT_GE(frames, 30);
  EXPECT_EQ(drawn, frames);
  // The counter may exceed the timed frames, since it counts every Draw call.
  EXPECT_GE(g_draws, frames) << "every timed frame goes through the renderer";
  EXPECT_TRUE(std::regex_search(report, std::regex(R"(start-up: first frame drawn after \d+ ms)"))) << report;
}

TEST_F(StatsRunTest, UntimedHeadlessFramesDrawOnlyForScreenshots) {
  ASSERT_EQ(Run("scene DrawCounter\nframes 30\n", false), 0) << err.str();
  EXPECT_EQ(g_draws, 0);
  EXPECT_EQ(err.str().find("frame times"), std::string::npos);
}

}  // namespace
