// One dressing-room frame at 1080 x 1920: the real "ClothScene" on the generated art, entered from
// the title's Start as in the game, the doll wearing an item of every accessory category, shoes and a
// background, the side panel open on the shirts, and a child tapping a shirt every 18 frames, so the
// highlight's pop tween and the sparkle burst are always running. Each frame is the engine's step
// (input, the side panel's animator, tweens, particles, the wearing rules on a tap) and the render of
// the whole screen. Reported: the median of the frame and of each part in thread CPU time, the 90th
// percentile of the frame (the frames just after a tap redraw the changed doll), and the median
// frame's share of the 16.7 ms budget of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureSurfaces.h"
#include "engine/tween/Tween.h"
#include "sdk/Services.h"
#include "engine/ui/Button.h"
#include "shell/IntroCanvas.h"
#include "studio/ColorButton.h"
#include "wardrobe/ClothIconCreator.h"
#include "wardrobe/MenuCreateor.h"

namespace {

using namespace engine;
using M = MENUSELECTOR;

struct Clock {
  static double now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * v.size()))];
}
double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

void BM_DressingRoomFrame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "nolu-wardrobe-bench";
  std::filesystem::remove_all(dir);
  Application app{ApplicationOptions{.headless = true, .dataDir = dir.string()}};
  // No fill: no ad overlay is drawn over the game (on a phone the banner is the platform's).
  if (!sdk::Services::Configure("nofill")) {
    state.SkipWithError("the services profile is not understood");
    return;
  }
  sdk::Services::InstallFrameHook();
  content::RegisterScenes();
  app.LoadScene("IntroScene");
  app.RunFrames(2);
  auto* intro = FindObjectOfType<IntroCanvas>(true);
  if (!intro) {
    state.SkipWithError("the title scene has no front-end canvas");
    return;
  }
  intro->OnClickStart();
  for (int i = 0; i < 600 && SceneManager::activeSceneName() != "MainScene"; ++i) app.RunFrames(1);
  app.RunSeconds(1.5f);  // the studio's entry puts the title away
  if (SceneManager::activeSceneName() != "MainScene" || intro->m_IntroPannel->activeSelf()) {
    state.SkipWithError("Start did not reach the studio");
    return;
  }
  if (intro->m_SkinSelectPannel) intro->m_SkinSelectPannel->SetActive(false);
  app.LoadScene("ClothScene");
  app.RunSeconds(1.0f);

  auto* wardrobe = FindObjectOfType<ClothIconCreator>(true);
  auto* menu = FindObjectOfType<MenuCreateor>(true);
  if (!wardrobe || !menu) {
    state.SkipWithError("the dressing room has no wardrobe or category bar");
    return;
  }
  // Fully dressed: every accessory, shoes and a background, then the shirts on show.
  const std::pair<M, int> outfit[] = {{M::PANTS, 2},    {M::HAT, 2},     {M::EARING, 2}, {M::GLASS, 2},
                                      {M::ARMRING, 2},  {M::NECKLESS, 2}, {M::SHOSE, 2}, {M::OTHER, 1},
                                      {M::PET, 2},      {M::CLOTHBACKGROUND, 2}};
  for (auto [cate, idx] : outfit) {
    menu->OnClickBottomButton(static_cast<int>(cate));
    app.RunSeconds(0.7f);
    wardrobe->OnClickClothBtn(cate, nullptr, idx, false, (*wardrobe->ButtonsOf(cate))[idx].get());
  }
  menu->OnClickBottomButton(static_cast<int>(M::SHIRT));
  app.RunSeconds(1.0f);
  auto& shirts = *wardrobe->ButtonsOf(M::SHIRT);
  if (shirts.size() < 5) {
    state.SkipWithError("the shirts did not come up");
    return;
  }

  engine::Frame frame;
  std::vector<double> total, step, render, redrawn;
  int frameNo = 0, tweening = 0;
  // NOLU_BENCH_TRACE=1 prints each frame's render time, kept calls and converted texels.
  const bool trace = std::getenv("NOLU_BENCH_TRACE") != nullptr;
  for (auto _ : state) {
    if (frameNo++ % 18 == 0) {
      const int idx = 1 + (frameNo / 18) % 4;
      if (auto* button = shirts[idx]->GetComponent<Button>()) button->Press();
    }
    const auto t0 = Clock::now();
    app.Step(1.0f / 60);
    const auto t1 = Clock::now();
    const auto texels0 = TextureSurfaces::convertedTexels();
    Renderer::RenderFrame(frame);
    const auto t2 = Clock::now();
    if (trace)
      std::fprintf(stderr, "frame %d render %.2f ms kept %zu converted %llu\n", frameNo, t2 - t1, Renderer::keptCalls(),
                   static_cast<unsigned long long>(TextureSurfaces::convertedTexels() - texels0));
    tweening += Tweens::activeCount() > 0 ? 1 : 0;
    total.push_back(t2 - t0);
    step.push_back(t1 - t0);
    render.push_back(t2 - t1);
    const RectInt r = Renderer::lastRedrawn();
    redrawn.push_back(100.0 * r.width * r.height / (double(frame.width) * frame.height));
  }
  // NOLU_BENCH_FRAME=FILE keeps the last frame, to look at what was measured.
  if (const char* out = std::getenv("NOLU_BENCH_FRAME")) (void)Renderer::SaveFramePng(frame, out);
  const double frameMs = Median(total);
  state.counters["frame_ms"] = frameMs;
  state.counters["frame_p90_ms"] = Percentile(total, 0.9);
  state.counters["frame_p95_ms"] = Percentile(total, 0.95);
  // The share of the screen a frame drew again (the rest kept from the last frame).
  state.counters["redrawn_pct"] = Median(redrawn);
  state.counters["step_ms"] = Median(step);
  state.counters["render_ms"] = Median(render);
  state.counters["tween_frames_pct"] = 100.0 * tweening / std::max<std::size_t>(1, total.size());
  state.counters["budget_pct"] = 100.0 * frameMs / (1000.0 / 60.0);
}
BENCHMARK(BM_DressingRoomFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
