// A whole frame of each registered scene (the game's and the samples'): the frame loop's step and
// the renderer, at the 1080 x 1920 reference size and at the 540 x 960 window. Each scene first runs
// two seconds so its entry animations are over; then the pointer goes down and circles over the
// middle of the screen, as a finger painting or dragging. Reported: p50 and p95 in milliseconds, and
// the median as a share of the 16.7 ms budget of a 60 Hz frame. The second argument 0 runs the same
// frames with the renderer's shortcuts off, as the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "bench/FrameTimeCounters.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSource.h"
#include "engine/render/Renderer.h"

namespace {

void BM_SceneFrame(benchmark::State& state, const char* scene, bool stroke) {
  const int height = int(state.range(0));
  // range(1) 0 draws every frame whole, call by call: the renderer without its shortcuts.
  engine::Renderer::SetShortcuts(state.range(1) != 0);
  engine::Log::SetStderrEnabled(false);
  engine::Application app(engine::ApplicationOptions{.headless = true, .dataDir = "/tmp/nolu-scene-bench", .screenWidth = height * 9 / 16,
                                                     .screenHeight = height});
  content::RegisterScenes();
  if (!engine::SceneManager::HasScene(scene)) {
    state.SkipWithError("scene not registered");
    return;
  }
  app.LoadScene(scene);
  app.RunFrames(120);
  engine::Frame frame;
  engine::Renderer::RenderFrame(frame);
  int k = 0;
  const float scale = float(height) / 1920.0f;
  for (auto _ : state) {
    const auto start = benchframes::Clock::now();
    if (stroke) {
      const float a = 0.08f * float(k++);
      engine::InputSource::SetPointer({(540 + 250 * std::cos(a)) * scale, (1000 + 250 * std::sin(a)) * scale}, true);
    }
    app.RunFrames(1);
    engine::Renderer::RenderFrame(frame);
    benchmark::DoNotOptimize(frame.argb.data());
    benchframes::Record(scene, start);
  }
  benchframes::Report(state, scene);
  engine::Renderer::SetShortcuts(true);
}

#define SCENE_BENCH(name, stroke)                                                                                   \
  BENCHMARK_CAPTURE(BM_SceneFrame, name, #name, stroke)->ArgsProduct({{1920, 960}, {1, 0}})->Unit(benchmark::kMillisecond)->UseRealTime()

SCENE_BENCH(IntroScene, false);
SCENE_BENCH(MainScene, true);
SCENE_BENCH(ClothScene, true);
SCENE_BENCH(PaintDemo, true);
SCENE_BENCH(UiSample, false);
SCENE_BENCH(ShellSample, false);
SCENE_BENCH(RenderSample, true);
SCENE_BENCH(AdSample, false);

}  // namespace

BENCHMARK_MAIN();
