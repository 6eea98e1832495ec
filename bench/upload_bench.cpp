// What a painted canvas costs the frame: a 64 x 64 rectangle of a 1024 x 1024 canvas changed, sent
// with ApplyRawTextureData and brought into the renderer's surface, against one plain copy of the
// same rectangle's rows (the yardstick). The canvas paints into bytes its texture shares, as the
// paint canvas does. The paint is a stroke's round stamp (transparent corners, an opaque middle, a
// soft edge), a solid opaque square, or a translucent wash. The ratio counter is this run's median
// over the copy's median, both measured in the same run; every upload is checked to reach the surface.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <cairo.h>

#include "engine/assets/Texture2D.h"
#include "engine/render/TextureSurfaces.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 1024, kSide = 64;

enum Paint { kStamp, kOpaque, kWash };

// The rectangle's texels as the paint leaves them, varied by k so every upload changes something.
void PaintRect(std::vector<std::uint8_t>& px, int x0, int y0, Paint paint, int k) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      std::uint8_t* p = px.data() + (std::size_t(y0 + y) * kSize + std::size_t(x0 + x)) * 4;
      const float dx = float(x) - 31.5f, dy = float(y) - 31.5f, d = std::sqrt(dx * dx + dy * dy);
      std::uint8_t a = 255;
      if (paint == kWash) a = 150;
      if (paint == kStamp) a = d > 32 ? 0 : (d > 26 ? std::uint8_t((32 - d) / 6 * 255) : 255);
      p[0] = std::uint8_t(200 + k), p[1] = std::uint8_t(60 + x), p[2] = std::uint8_t(120 + y), p[3] = a;
    }
}

double Median(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Median of one plain copy of a 64 x 64 rectangle's rows between two canvas-sized buffers.
double CopyMedianNs(const std::vector<std::uint8_t>& from, std::vector<std::uint8_t>& to) {
  std::vector<double> times;
  for (int k = 0; k < 4000; ++k) {
    const std::size_t x0 = std::size_t(64 + (k * 37) % 800), y0 = std::size_t(64 + (k * 53) % 800);
    const auto start = Clock::now();
    for (std::size_t y = y0; y < y0 + kSide; ++y)
      std::memcpy(to.data() + (y * kSize + x0) * 4, from.data() + (y * kSize + x0) * 4, kSide * 4);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  return Median(times);
}

// The renderer's texel (x, y) of the surface (rows from the top) against the canvas byte it shows.
bool SurfaceShows(cairo_surface_t* surface, const std::vector<std::uint8_t>& canvas, int x, int y) {
  if (!surface) return false;
  cairo_surface_flush(surface);
  const std::uint8_t* p = canvas.data() + (std::size_t(y) * kSize + std::size_t(x)) * 4;
  const std::uint32_t got = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                   std::size_t(kSize - 1 - y) * std::size_t(cairo_image_surface_get_stride(surface)))[x];
  auto mul = [](std::uint32_t c, std::uint32_t a) { return (c * a + 127) / 255; };
  const std::uint32_t want = (std::uint32_t(p[3]) << 24) | (mul(p[0], p[3]) << 16) | (mul(p[1], p[3]) << 8) | mul(p[2], p[3]);
  return got == want;
}

void BM_PaintedRectUpload(benchmark::State& state) {
  const Paint paint = Paint(state.range(0));
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  auto shared = std::make_shared<std::vector<std::uint8_t>>(std::size_t(kSize) * kSize * 4, 0);
  std::vector<std::uint8_t>& canvas = *shared;
  if (!tex->ShareRawTextureData(shared)) state.SkipWithError("sharing refused");
  if (!tex->ApplyRawTextureData(canvas, {0, 0, kSize, kSize})) state.SkipWithError("upload refused");
  TextureSurfaces::Clear();
  TextureSurfaces::Get(*tex);
  std::vector<std::uint8_t> spare(canvas.size(), 1);
  const double copyNs = CopyMedianNs(canvas, spare);

  std::vector<double> times, applies;
  int k = 0;
  for (auto _ : state) {
    const int x0 = 64 + (k * 37) % 800, y0 = 64 + (k * 53) % 800;
    ++k;
    PaintRect(canvas, x0, y0, paint, k);  // outside the timed part, which the counters report
    const auto start = Clock::now();
    if (!tex->ApplyRawTextureData(canvas, {x0, y0, x0 + kSide, y0 + kSide})) state.SkipWithError("upload refused");
    const auto applied = Clock::now();
    cairo_surface_t* surface = TextureSurfaces::Get(*tex);
    benchmark::DoNotOptimize(surface);
    const auto end = Clock::now();
    times.push_back(std::chrono::duration<double, std::nano>(end - start).count());
    applies.push_back(std::chrono::duration<double, std::nano>(applied - start).count());
    if (!tex->sharesOwnerBytes() || !SurfaceShows(surface, canvas, x0 + 40, y0 + 31)) {
      state.SkipWithError("the upload did not reach the renderer's surface");
      break;
    }
  }
  const double ns = Median(times);
  state.counters["upload_ns"] = ns;
  state.counters["apply_ns"] = Median(applies);
  state.counters["copy_ns"] = copyNs;
  state.counters["ratio"] = copyNs > 0 ? ns / copyNs : 0;
  state.SetLabel(paint == kStamp ? "round stamp" : paint == kOpaque ? "opaque square" : "translucent wash");
}
BENCHMARK(BM_PaintedRectUpload)->Arg(kStamp)->Arg(kOpaque)->Arg(kWash)->Iterations(4000);

// The same upload after the texture's bytes were reached for writing (rawData), which gives the
// texture bytes of its own and once made the next rectangle upload send and convert the whole picture.
void BM_RectUploadAfterBytesReached(benchmark::State& state) {
  auto tex = std::make_shared<Texture2D>(kSize, kSize);
  auto shared = std::make_shared<std::vector<std::uint8_t>>(std::size_t(kSize) * kSize * 4, 0);
  std::vector<std::uint8_t>& canvas = *shared;
  if (!tex->ShareRawTextureData(shared)) state.SkipWithError("sharing refused");
  if (!tex->ApplyRawTextureData(canvas, {0, 0, kSize, kSize})) state.SkipWithError("upload refused");
  TextureSurfaces::Clear();
  TextureSurfaces::Get(*tex);
  std::vector<double> times;
  std::vector<std::uint8_t> saved;
  int k = 0;
  for (auto _ : state) {
    const int x0 = 64 + (k * 37) % 800, y0 = 64 + (k * 53) % 800;
    ++k;
    PaintRect(canvas, x0, y0, kStamp, k);
    saved = tex->rawData();  // untimed: the copy a save makes
    const auto start = Clock::now();
    if (!tex->ApplyRawTextureData(canvas, {x0, y0, x0 + kSide, y0 + kSide})) state.SkipWithError("upload refused");
    benchmark::DoNotOptimize(TextureSurfaces::Get(*tex));
    times.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  state.counters["upload_us"] = Median(times) / 1000.0;
}
BENCHMARK(BM_RectUploadAfterBytesReached)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
