// The canvas component at work on a 1024 x 1024 texture: one studio frame (a pattern-circle stroke
// sample, the line that joins it to the previous one, the upload), reported against the 16.7 ms
// budget of a 60 Hz frame; and undo replay against the length of the history.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureSurfaces.h"
#include "paint/PaintUndoManager.h"
#include "paint/Pinxel.h"
#include "paint/UStep.h"

namespace {

constexpr int kSize = 1024;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// One application per benchmark run, as the engine allows one at a time.
engine::ApplicationOptions Headless() { return {.headless = true, .dataDir = "/tmp/nolu-paint-bench"}; }

std::shared_ptr<engine::Texture2D> Pattern() {
  auto t = std::make_shared<engine::Texture2D>(256, 256);
  std::vector<engine::Color32> px(256 * 256);
  for (int i = 0; i < 256 * 256; ++i) {
    px[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 120,
                                       static_cast<std::uint8_t>(i % 5 == 0 ? 255 : 180)};
  }
  t->SetPixels32(px);
  return t;
}

// A set-up canvas with the studio's lipstick brush: pattern circle of size 32, drawn with drawMode Pattern.
Pinxel::Pinxel* StudioCanvas(int size = kSize) {
  engine::Log::SetStderrEnabled(false);
  auto* go = engine::GameObject::Create("Layer");
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial = engine::Material::Create("Layer");
  auto* canvas = go->AddComponent<Pinxel::Pinxel>();
  canvas->tex = std::make_shared<engine::Texture2D>(size, size);
  canvas->InitializeEverything();
  canvas->SetVectorBrush(Pinxel::VectorBrush::Circle, 32, engine::Color(1, 0, 0, 1), Pattern(),
                         {.additive = true, .canDrawOnBlack = true, .useBrushAlpha = true});
  canvas->drawMode = Pinxel::DrawMode::Pattern;
  canvas->brushAlphaStrength = 0.6f;
  return canvas;
}

void BM_StudioFrame(benchmark::State& state) {
  engine::Application app(Headless());
  Pinxel::Pinxel* canvas = StudioCanvas();
  int k = 0;
  engine::Vector2 previous{200, 200};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A finger moving 40 pixels a frame around a circle: farther than the brush size, so a line joins.
    const double a = 0.1 * k++;
    const engine::Vector2 sample{static_cast<float>(512 + 300 * std::cos(a)), static_cast<float>(512 + 300 * std::sin(a))};
    canvas->DrawPatternCircle(static_cast<int>(sample.x), static_cast<int>(sample.y));
    canvas->DrawLineWithPattern(previous, sample);
    // As the stroke loop's upload: the rectangle these stamps changed.
    canvas->UploadCanvas();
    previous = sample;
  }
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["percent_of_frame_budget"] = 100.0 * elapsed.count() / static_cast<double>(state.iterations()) / kFrameBudgetMs;
}

// Only the upload of the frame, of a whole 4 MB canvas (a flag raised from outside), and the
// renderer's surface brought up to date with it: the canvas shares its bytes with the texture, so
// the conversion is what such an upload costs.
void BM_StudioFrameUploadOnly(benchmark::State& state) {
  engine::Application app(Headless());
  Pinxel::Pinxel* canvas = StudioCanvas();
  for (auto _ : state) {
    canvas->textureNeedsUpdate = true;
    canvas->UpdateTexture();
    benchmark::DoNotOptimize(engine::TextureSurfaces::Get(*canvas->tex));
  }
}

// The whole-canvas upload (a clear or undo, or any frame before dirty rectangles): everything the
// canvas bytes go through before the renderer can draw them, its surface included. bytes_per_second
// counts one canvas.
void BM_CanvasUploadWhole(benchmark::State& state) {
  engine::Application app(Headless());
  const int size = static_cast<int>(state.range(0));
  Pinxel::Pinxel* canvas = StudioCanvas(size);
  for (auto _ : state) {
    canvas->pixels[static_cast<std::size_t>(state.iterations() % 1024) * 4] ^= 1;
    canvas->textureNeedsUpdate = true;
    canvas->UpdateTexture();
    benchmark::DoNotOptimize(engine::TextureSurfaces::Get(*canvas->tex));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(canvas->pixels.size()));
}

// A stroke's frame from the canvas to the renderer: a radius-32 pattern stamp (a 64 x 64 rectangle),
// its upload, and the conversion of that rectangle into the renderer's surface (range(1) 1), or the
// stamp alone (range(1) 0). The difference is the upload path; compare it with BM_DirtyRectCopy.
void BM_DirtyRectStamp(benchmark::State& state) {
  engine::Application app(Headless());
  const int size = static_cast<int>(state.range(0));
  const bool upload = state.range(1) != 0;
  Pinxel::Pinxel* canvas = StudioCanvas(size);
  engine::TextureSurfaces::Get(*canvas->tex);
  int k = 0;
  for (auto _ : state) {
    canvas->DrawPatternCircle(100 + (k * 37) % (size - 200), 100 + (k * 53) % (size - 200));
    ++k;
    if (upload) {
      canvas->UploadCanvas();
      benchmark::DoNotOptimize(engine::TextureSurfaces::Get(*canvas->tex));
    }
  }
  state.SetLabel(upload ? "stamp, upload, convert" : "stamp only");
}

// The same stroke frame with the stamp untimed: the canvas's upload of the stamp's 64 x 64
// rectangle and the renderer bringing its surface up to date, per frame, against one plain copy of
// such a rectangle's rows between two canvas-sized buffers; ratio is the median over the copy's.
void BM_StrokeUploadAgainstCopy(benchmark::State& state) {
  engine::Application app(Headless());
  Pinxel::Pinxel* canvas = StudioCanvas(kSize);
  engine::TextureSurfaces::Get(*canvas->tex);
  std::vector<std::uint8_t> from(canvas->pixels.size(), 7), to(canvas->pixels.size());
  std::vector<double> uploads, copies;
  int k = 0;
  for (auto _ : state) {
    const int x = 100 + (k * 37) % (kSize - 200), y = 100 + (k * 53) % (kSize - 200);
    ++k;
    state.PauseTiming();
    canvas->DrawPatternCircle(x, y);
    const std::uint64_t before = canvas->tex->uploadVersion();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    canvas->UploadCanvas();
    cairo_surface_t* surface = engine::TextureSurfaces::Get(*canvas->tex);
    benchmark::DoNotOptimize(surface);
    const auto uploaded = std::chrono::steady_clock::now();
    for (int row = y - 32; row < y + 32; ++row) {
      const std::size_t at = (static_cast<std::size_t>(row) * kSize + static_cast<std::size_t>(x - 32)) * 4;
      std::memcpy(to.data() + at, from.data() + at, 64 * 4);
    }
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    const auto copied = std::chrono::steady_clock::now();
    uploads.push_back(std::chrono::duration<double, std::nano>(uploaded - start).count());
    copies.push_back(std::chrono::duration<double, std::nano>(copied - uploaded).count());
    if (!surface || canvas->tex->uploadVersion() == before) {
      state.SkipWithError("the stroke was not uploaded");
      break;
    }
  }
  auto median = [](std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double upload = median(uploads), copy = median(copies);
  state.counters["upload_ns"] = upload;
  state.counters["copy_ns"] = copy;
  state.counters["ratio"] = copy > 0 ? upload / copy : 0;
}

// One plain copy of a 64 x 64 rectangle of canvas rows, the yardstick of the upload path.
void BM_DirtyRectCopy(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> from(size * size * 4, 7), to(size * size * 4);
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t x = 100 + (k * 37) % (size - 200), y = 100 + (k * 53) % (size - 200);
    ++k;
    for (std::size_t row = y - 32; row < y + 32; ++row) {
      std::memcpy(to.data() + (row * size + x - 32) * 4, from.data() + (row * size + x - 32) * 4, 64 * 4);
    }
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 64 * 64 * 4);
}

// One plain copy of the canvas bytes, the yardstick of the upload.
void BM_CanvasCopyOnce(benchmark::State& state) {
  const auto size = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> from(size * size * 4, 7), to(size * size * 4);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()));
}

void BM_UndoReplay(benchmark::State& state) {
  engine::Application app(Headless());
  Pinxel::Pinxel* canvas = StudioCanvas();
  auto* undo = canvas->gameObject()->AddComponent<Pinxel::PaintUndoManager>();
  canvas->undoEnabled = true;
  canvas->undoPixels = canvas->pixels;
  undo->paintEngine = canvas;
  const auto strokes = static_cast<int>(state.range(0));
  for (int s = 0; s < strokes; ++s) {
    auto step = std::make_shared<Pinxel::UStep>();
    step->type = Pinxel::StepKind::RoundOrPattern;
    step->SetStepPropertiesFromEngine(*canvas);
    for (int i = 0; i < 10; ++i) {
      step->drawCoordinates.push_back({static_cast<float>((s * 37 + i * 11) % kSize), static_cast<float>((s * 91 + i * 7) % kSize)});
    }
    undo->AddStep(step);
  }
  for (auto _ : state) {
    canvas->CopyUndoPixels(canvas->pixels);
    undo->UndoRedrawSteps();
  }
  state.counters["strokes"] = strokes;
}

BENCHMARK(BM_StudioFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StudioFrameUploadOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasUploadWhole)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirtyRectStamp)->ArgsProduct({{1024, 2048}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrokeUploadAgainstCopy)->Iterations(4000);
BENCHMARK(BM_DirtyRectCopy)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasCopyOnce)->Arg(1024)->Arg(2048)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoReplay)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
