// A whole frame through the renderer for synthetic layer stacks shaped like the game's screens, at
// the 1080 x 1920 reference size and at the 540 x 960 window. Reported per frame: the median and
// p95 in milliseconds and the share of the 16.7 ms budget of a 60 Hz frame.
//   studio:  background, doll, four make-up canvases, face and cream canvases, six tools, two panels;
//            one make-up canvas takes a 64 x 64 stroke rectangle every frame
//   dressing room: background, doll, four layers, fourteen slot images on a side panel that slides,
//            menu bar and bottom panel
//   idle studio: the studio stack with nothing changing
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameTimeCounters.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// A picture with soft round shapes: opaque where `opaque`, else a translucent blob on transparency.
std::shared_ptr<Texture2D> Picture(int w, int h, bool opaque, int seed) {
  auto t = std::make_shared<Texture2D>(w, h);
  auto& px = t->rawData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 4;
      const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
      const float d = dx * dx + dy * dy;
      p[0] = std::uint8_t(200 + seed * 7 + x % 40);
      p[1] = std::uint8_t(150 + seed * 13 + y % 50);
      p[2] = std::uint8_t(180 + seed * 5);
      p[3] = opaque ? 255 : (d < 0.6f ? 255 : (d < 1.0f ? std::uint8_t(255 * (1.0f - d) / 0.4f) : 0));
    }
  t->filterMode = (std::getenv("POINT") ? FilterMode::Point : FilterMode::Bilinear);
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply(false);
  return t;
}

// A make-up layer: transparent with a little paint, point-filtered like a canvas texture.
std::shared_ptr<Texture2D> Layer(int w, int h) {
  auto t = std::make_shared<Texture2D>(w, h);
  auto& px = t->rawData();
  for (int y = h / 3; y < h / 3 + 40; ++y)
    for (int x = w / 4; x < w / 4 + 120; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 4;
      p[0] = 230, p[1] = 80, p[2] = 120, p[3] = 160;
    }
  t->filterMode = FilterMode::Point;
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply(false);
  return t;
}

RectTransform* Place(RectTransform* parent, const std::string& name, std::shared_ptr<Texture2D> texture, Vector2 pos,
                     Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(size);
  rt->gameObject()->AddComponent<RawImage>()->texture = std::move(texture);
  return rt;
}

RectTransform* ScreenCanvas(const char* name, int order) {
  RectTransform* rt = RectTransform::Create(name);
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = order;
  rt->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  return rt;
}

struct Stack {
  std::shared_ptr<Texture2D> stroked;   // the canvas a stroke paints every frame, or null
  RectTransform* sliding = nullptr;     // the panel that slides every frame, or null
};

Stack Studio() {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  RectTransform* root = ScreenCanvas("Studio", 0);
  Stack s;
  Place(root, "Background", Picture(1080, 1920, true, 0), {0, 0}, {1080, 1920});
  Place(root, "Doll", Picture(900, 1500, false, 1), {0, -100}, {900, 1500});
  const char* layers[] = {"Shadow", "LipStick", "Cheek", "Eyebrow", "Face", "Cream"};
  for (int i = 0; i < 6; ++i) {
    auto layer = Layer(512, 672);
    if (i == 1) s.stroked = layer;
    Place(root, layers[i], layer, {0, 100}, {1024, 1344});
  }
  for (int i = 0; i < 6; ++i) Place(root, "Tool" + std::to_string(i), Picture(180, 180, false, 3 + i), {-450.0f + i * 180, -820}, {170, 170});
  Place(root, "ToolBar", Picture(1080, 300, false, 10), {0, -810}, {1080, 300});
  Place(root, "TopPanel", Picture(1080, 180, false, 11), {0, 870}, {1080, 180});
  return s;
}

Stack DressingRoom() {
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->gameObject()->tag = "MainCamera";
  RectTransform* root = ScreenCanvas("Dressing", 0);
  Stack s;
  Place(root, "Background", Picture(1080, 1920, true, 0), {0, 0}, {1080, 1920});
  Place(root, "Doll", Picture(900, 1500, false, 1), {0, -100}, {900, 1500});
  for (int i = 0; i < 4; ++i) Place(root, "Layer" + std::to_string(i), Layer(512, 672), {0, 100}, {1024, 1344});
  RectTransform* side = Place(root, "SidePanel", Picture(360, 1500, false, 12), {360, 0}, {360, 1500});
  for (int i = 0; i < 14; ++i)
    Place(side, "Slot" + std::to_string(i), Picture(150, 150, false, 20 + i), {-80.0f + (i % 2) * 160, 560.0f - (i / 2) * 170},
          {150, 150});
  Place(root, "MenuBar", Picture(1080, 200, false, 13), {0, -860}, {1080, 200});
  Place(root, "TopPanel", Picture(1080, 160, false, 14), {0, 880}, {1080, 160});
  s.sliding = side;
  return s;
}

void RunStack(benchmark::State& state, Stack (*build)(), bool animate) {
  const int height = int(state.range(0));
  Log::SetStderrEnabled(false);
  Application app(ApplicationOptions{.headless = true, .dataDir = "/tmp/nolu-frame-bench", .screenWidth = height * 9 / 16,
                                     .screenHeight = height});
  Stack s = build();
  app.Step(1.0f / 60);
  Frame frame;
  Renderer::RenderFrame(frame);
  std::vector<std::uint8_t> paint;
  if (s.stroked) paint.assign(s.stroked->uploadedRGBA().begin(), s.stroked->uploadedRGBA().end());
  int k = 0;
  for (auto _ : state) {
    const auto start = benchframes::Clock::now();
    if (animate && s.stroked) {
      // A 64 x 64 rectangle of the canvas changes, as under a make-up stroke.
      const int x0 = 100 + (k * 7) % 300, y0 = 150 + (k * 5) % 300;
      for (int y = y0; y < y0 + 64; ++y)
        for (int x = x0; x < x0 + 64; ++x) paint[(std::size_t(y) * 512 + x) * 4 + 3] ^= 0x10;
      if (!s.stroked->ApplyRawTextureData(paint, {x0, y0, x0 + 64, y0 + 64})) state.SkipWithError("upload refused");
    }
    if (animate && s.sliding) s.sliding->SetAnchoredPosition({360.0f - float(k % 60) * 4.0f, 0});
    ++k;
    app.Step(1.0f / 60);
    Renderer::RenderFrame(frame);
    benchmark::DoNotOptimize(frame.argb.data());
    benchframes::Record("stack", start);
  }
  benchframes::Report(state, "stack");
}

void BM_StudioStroke(benchmark::State& state) { RunStack(state, Studio, true); }
void BM_DressingRoomSliding(benchmark::State& state) { RunStack(state, DressingRoom, true); }
void BM_StudioIdle(benchmark::State& state) { RunStack(state, Studio, false); }

BENCHMARK(BM_StudioStroke)->Arg(1920)->Arg(960)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DressingRoomSliding)->Arg(1920)->Arg(960)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StudioIdle)->Arg(1920)->Arg(960)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
