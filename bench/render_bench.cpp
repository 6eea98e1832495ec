// Compositing a full frame through the engine's renderer: 20 full-screen textured quads at the
// 1080 x 1920 reference size. "budget" is the time of one frame as a fraction of 16.7 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

std::shared_ptr<Texture2D> Picture(int w, int h, bool alpha, int seed) {
  auto t = std::make_shared<Texture2D>(w, h);
  auto& px = t->rawData();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y) * w + x) * 4;
      p[0] = std::uint8_t(x * 7 + seed * 31);
      p[1] = std::uint8_t(y * 5 + seed * 17);
      p[2] = std::uint8_t((x ^ y) + seed);
      p[3] = alpha ? std::uint8_t(((x / 16 + y / 16) & 1) ? 255 : 96) : 255;
    }
  t->filterMode = alpha ? FilterMode::Bilinear : FilterMode::Point;
  t->wrapMode = TextureWrapMode::Clamp;
  t->Apply();
  return t;
}

// kind 0: opaque pictures of screen size; 1: 512 x 512 pictures with alpha, stretched and filtered.
void BuildScene(int kind) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>();
  auto mesh = Mesh::Quad(1080, 1920);
  for (int i = 0; i < 20; ++i) {
    auto* go = GameObject::Create("Quad" + std::to_string(i));
    go->transform()->SetPosition({0, 0, float(20 - i)});
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = Material::Create("m");
    r->sharedMaterial->SetMainTexture(kind == 0 ? Picture(1080, 1920, false, i) : Picture(512, 512, true, i));
  }
}

void BM_RenderFrame20Quads(benchmark::State& state) {
  Application app(ApplicationOptions{.headless = true, .dataDir = "/tmp/nolu-render-bench"});
  BuildScene(int(state.range(0)));
  Frame frame;
  Renderer::RenderFrame(frame);  // converts the textures once; frames after that reuse them
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    Renderer::RenderFrame(frame);
    benchmark::DoNotOptimize(frame.argb.data());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["budget"] = seconds / double(std::max<std::int64_t>(1, state.iterations())) * 60.0;
  state.SetLabel(state.range(0) == 0 ? "opaque 1080x1920 textures, point" : "512x512 textures with alpha, bilinear");
}
BENCHMARK(BM_RenderFrame20Quads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
