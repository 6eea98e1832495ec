// One studio frame at 1080 x 1920 while the soap paints: the real "MainScene" built from the
// generated art, the soap picked up from its slot and dragged round the face about 30 pixels a frame.
// Each frame is the engine's step (input, the drag handler, tweens, particles), the face canvas's
// stroke loop and upload, and the render of the whole scene. Reported per frame: the median of the
// whole frame and of each part in thread CPU time, and the frame's share of the 16.7 ms budget of a
// 60 Hz frame. The canvas part is the stroke loop and its upload together; the upload of a rectangle
// of that size is timed apart on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cmath>
#include <filesystem>
#include <vector>

#include "content/Scenes.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "paint/Pinxel.h"

namespace {

using namespace engine;
// Thread CPU time: the figure is one core's work, and other processes on the machine do not add to it.
struct Clock {
  using time_point = double;
  static double now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }
};

double Ms(double a, double b) { return b - a; }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_StudioSoapFrame(benchmark::State& state) {
  Log::SetStderrEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / "nolu-studio-bench";
  Application app{ApplicationOptions{.headless = true, .dataDir = dir.string()}};
  content::RegisterScenes();
  app.LoadScene("MainScene");
  app.RunSeconds(1.5f);

  GameObject* faceObject = GameObject::FindPath("MakingCanvas/GirlHolder/FaceLayer", false);
  GameObject* soap = GameObject::FindPath("MakingCanvas/ToolBoard/Board0/SoapToolSlot/SoapTool", false);
  Camera* camera = Camera::main();
  if (!faceObject || !soap || !camera) {
    state.SkipWithError("the studio scene is missing its face layer, soap or camera");
    return;
  }
  auto* face = faceObject->GetComponent<Pinxel::Pinxel>();
  const Vector3 at = camera->WorldToScreenPoint(soap->transform()->position());
  InputSource::SetPointer({at.x, at.y}, true);
  app.Step(1.0f / 60);
  if (!face->drawEnabled) {
    state.SkipWithError("pressing the soap did not switch its canvas on");
    return;
  }
  // The canvas's own frame call is made here, so that its stroke loop and upload are timed apart.
  face->SetEnabled(false);

  const Vector2 centre{540, 1130};
  float angle = 0;
  engine::Frame frame;
  std::vector<double> total, step, canvas, render, area, redrawn;
  int uploads = 0;
  for (auto _ : state) {
    angle += 0.1f;  // about 30 reference pixels a frame on a 300-pixel circle
    const float r = 220 + 80 * std::sin(angle * 0.37f);
    InputSource::SetPointer({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)}, true);

    const auto t0 = Clock::now();
    app.Step(1.0f / 60);
    const auto t1 = Clock::now();
    const std::uint64_t version = face->tex->uploadVersion();
    face->Update();
    const auto t2 = Clock::now();

    // The rectangle the canvas sent: the upload copies just these texels.
    TexelRect changed;
    if (face->tex->uploadVersion() != version) {
      ++uploads;
      if (!face->tex->ChangedSince(version, changed)) changed = {0, 0, face->texWidth, face->texHeight};
      area.push_back(double(changed.x1 - changed.x0) * double(changed.y1 - changed.y0));
    }
    const auto t3a = Clock::now();
    Renderer::RenderFrame(frame);
    const auto t3 = Clock::now();
    total.push_back(Ms(t0, t2) + Ms(t3a, t3));
    step.push_back(Ms(t0, t1));
    canvas.push_back(Ms(t1, t2));
    if (std::getenv("NOLU_BENCH_TRACE"))
      std::fprintf(stderr, "frame %zu canvas %.3f ms render %.3f ms\n", total.size(), Ms(t1, t2), Ms(t3a, t3));
    render.push_back(Ms(t3a, t3));
    const RectInt drawn = Renderer::lastRedrawn();
    redrawn.push_back(100.0 * drawn.width * drawn.height / (double(frame.width) * frame.height));
  }
  const double frameMs = Median(total);
  state.counters["frame_ms"] = frameMs;
  std::vector<double> sorted = total;
  std::sort(sorted.begin(), sorted.end());
  state.counters["frame_p95_ms"] = sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
  // The share of the screen a painting frame drew again: it follows the stroke, not the screen.
  state.counters["redrawn_pct"] = Median(redrawn);
  state.counters["step_ms"] = Median(step);
  state.counters["canvas_ms"] = Median(canvas);
  state.counters["canvas_max_ms"] = canvas.empty() ? 0 : *std::max_element(canvas.begin(), canvas.end());
  state.counters["upload_texels"] = Median(area);
  state.counters["render_ms"] = Median(render);
  state.counters["upload_frames_pct"] = 100.0 * uploads / std::max<std::size_t>(1, total.size());
  state.counters["budget_pct"] = 100.0 * frameMs / (1000.0 / 60.0);
}
BENCHMARK(BM_StudioSoapFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// The upload alone, on a face-sized canvas texture: a square of the given side changed and sent, as
// the canvas sends the rectangle its stamps touched (the frame above reports that rectangle's size).
void BM_CanvasRectUpload(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  constexpr int kFace = 768;
  auto tex = std::make_shared<Texture2D>(kFace, kFace, TextureFormat::RGBA32, false);
  std::vector<std::uint8_t> pixels(std::size_t(kFace) * kFace * 4, 0);
  tex->LoadRawTextureData(pixels) ? tex->Apply(false) : void();
  const TexelRect rect{300, 300, 300 + side, 300 + side};
  std::uint8_t v = 0;
  for (auto _ : state) {
    ++v;
    for (int y = rect.y0; y < rect.y1; ++y) pixels[(std::size_t(y) * kFace + rect.x0) * 4] = v;
    benchmark::DoNotOptimize(tex->ApplyRawTextureData(pixels, rect));
  }
}
BENCHMARK(BM_CanvasRectUpload)->Arg(128)->Arg(768)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
