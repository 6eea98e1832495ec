// Stamps on a 1024 x 1024 canvas: the engine's kernels, the plain references, Cairo filling the same
// circle on an image surface, and a memset of the same rows. Centres move around a ring so that
// consecutive stamps touch fresh memory, as a stroke does.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "bench/reference/ReferenceKernels.h"
#include "paint/BitmapBrush.h"
#include "paint/CircleSpans.h"
#include "paint/PatternBrush.h"
#include "paint/RoundBrush.h"

namespace {

constexpr int kCanvas = 1024;
// Neighbouring centres lie about 2 * pi * 300 / 64 = 29 pixels apart, so a stamp of radius 18 (36
// pixels across) still overlaps the one before it.
constexpr int kRing = 64;

// Holds the pixels a benchmark works on. The views refer to these vectors, so the scene must
// outlive them. It is built before the timed loop, so its setup is not measured.
struct Scene {
  std::vector<std::uint8_t> canvas, pattern, patternRows, brush;
  int patternSize = 256;
  int centres[kRing][2];

  // size is the stamp radius and shapes only the brush picture; canvas, pattern and centres are
  // the same for every size.
  explicit Scene(int size) : canvas(Pinxel::PictureBytes(kCanvas, kCanvas)) {
    for (std::size_t i = 0; i < canvas.size(); i += 4) {
      // The fourth byte is 255, so the background is opaque, and no stamp here paints this colour,
      // which lets RunStamps see a change.
      canvas[i] = 180, canvas[i + 1] = 170, canvas[i + 2] = 160, canvas[i + 3] = 255;
    }
    pattern.resize(Pinxel::PictureBytes(patternSize, patternSize));
    for (std::size_t i = 0; i < pattern.size(); i += 4) {
      // The cast keeps the pixel index modulo 256, which equals the pattern's side, so every run
      // of 256 pixels repeats the same values.
      const auto k = static_cast<std::uint8_t>(i / 4);
      pattern[i] = k, pattern[i + 1] = static_cast<std::uint8_t>(k * 3), pattern[i + 2] = 90;
      // Alpha varies from pixel to pixel between 128 and 255: k = 99 gives 255, k = 100 gives 128
      // + 50 = 178. The sum cannot overflow, as k = 254 gives exactly 255.
      pattern[i + 3] = static_cast<std::uint8_t>(k % 3 == 0 ? 255 : 128 + k / 2);
    }
    // Must follow the loop above, because the row copy is derived from the finished pattern;
    // changing the pattern later would leave the two out of step.
    Pinxel::PatternRowsFromColumns({pattern, patternSize, patternSize}, patternRows);
    // A soft round brush picture of 2 * size pixels a side.
    const int d = 2 * size;
    brush.resize(Pinxel::PictureBytes(d, d));
    for (int y = 0; y < d; ++y)
      for (int x = 0; x < d; ++x) {
        // Distance from the picture's centre as a fraction of the radius. The 0.5 measures from
        // the pixel's middle, which keeps the picture symmetric with an even side.
        const double r = std::hypot(x - size + 0.5, y - size + 0.5) / size;
        std::uint8_t* p = brush.data() + (static_cast<std::size_t>(y) * d + x) * 4;
        p[0] = 20, p[1] = 40, p[2] = 200;
        // Opaque up to half the radius, then a linear fall to 0 at the rim: r = 0.75 gives 255 *
        // 0.5, cut to 127. The test for r >= 1 keeps the corners from converting a negative number
        // to a byte.
        p[3] = r >= 1 ? 0 : static_cast<std::uint8_t>(255 * std::min(1.0, 2 * (1 - r)));
      }
    for (int k = 0; k < kRing; ++k) {
      const double a = 2 * 3.14159265358979 * k / kRing;
      // Centres run from 212 to 812 on both axes; k = 8 gives (724, 724). With the largest radius,
      // 74, a stamp reaches from 138 to 886, so clipping at the canvas edge is never measured.
      centres[k][0] = 512 + static_cast<int>(300 * std::cos(a));
      centres[k][1] = 512 + static_cast<int>(300 * std::sin(a));
    }
  }
  Pinxel::CanvasView view() { return {canvas, kCanvas, kCanvas}; }
  // The engine reads the row copy it keeps next to the pattern; the reference reads columns only.
  Pinxel::PatternView patternView() const { return {pattern, patternSize, patternSize, patternRows}; }
};

// The replace stamp is opaque and the additive one has alpha 200, the same alphas BM_Cairo uses
// for its two operators.
Pinxel::RoundStamp Round(int size, bool additive) {
  Pinxel::RoundStamp s;
  s.brushSize = size;
  s.useAdditiveColors = additive;
  s.paintColor = additive ? engine::Color32{200, 30, 60, 200} : engine::Color32{200, 30, 60, 255};
  s.brushAlphaStrength = 0.8f;
  return s;
}

// One flag switches mode, blending and brush alpha together, so the bitmap benchmarks cover these
// two combinations and no mixed ones.
Pinxel::BitmapStamp Bitmap(bool soft) {
  Pinxel::BitmapStamp s;
  s.brushMode = soft ? Pinxel::BrushProperties::Pattern : Pinxel::BrushProperties::Default;
  s.useAdditiveColors = soft;
  s.useCustomBrushAlpha = soft;
  s.paintColor = {0, 0, 255, 255};
  return s;
}

// Shared timed loop: draw must paint into scene.canvas, since the check at the end compares that
// buffer with a copy taken before the first stamp.
template <class Draw>
void RunStamps(benchmark::State& state, Scene& scene, Draw draw) {
  const auto before = scene.canvas;
  int k = 0;
  for (auto _ : state) {
    draw(scene.centres[k][0], scene.centres[k][1]);
    k = (k + 1) % kRing;
    // Makes the compiler treat the canvas as read here, so it cannot drop or merge the writes of
    // successive stamps.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  // Guards against timing a kernel that does nothing. It looks at the whole run, so a single stamp
  // without effect would go unnoticed.
  if (scene.canvas == before) state.SkipWithError("the stamps changed no pixel of the canvas");
}

void BM_RoundReplace(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), false);
  RunStamps(state, scene, [&](int x, int y) { Pinxel::DrawRoundStamp(scene.view(), s, x, y); });
}
// Same stamp, centres and starting canvas as BM_RoundReplace, so the two times differ only by the
// kernel.
void BM_RoundReplaceReference(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), false);
  RunStamps(state, scene, [&](int x, int y) { PinxelReference::DrawCircle(scene.view(), s, x, y); });
}
void BM_RoundAdditive(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), true);
  RunStamps(state, scene, [&](int x, int y) { Pinxel::DrawRoundStamp(scene.view(), s, x, y); });
}
void BM_RoundAdditiveReference(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), true);
  RunStamps(state, scene, [&](int x, int y) { PinxelReference::DrawCircle(scene.view(), s, x, y); });
}
void BM_PatternReplace(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), false);
  RunStamps(state, scene, [&](int x, int y) { Pinxel::DrawPatternStamp(scene.view(), s, scene.patternView(), x, y); });
}
void BM_PatternReplaceReference(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), false);
  RunStamps(state, scene,
            [&](int x, int y) { PinxelReference::DrawPatternCircle(scene.view(), s, scene.patternView(), x, y); });
}
void BM_PatternAdditive(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), true);
  RunStamps(state, scene, [&](int x, int y) { Pinxel::DrawPatternStamp(scene.view(), s, scene.patternView(), x, y); });
}
// At strength 1, the only strength the game paints with.
void BM_PatternAdditiveFullStrength(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  auto s = Round(static_cast<int>(state.range(0)), true);
  // Replaces the 0.8 set by Round, the only difference from BM_PatternAdditive.
  s.brushAlphaStrength = 1.0f;
  RunStamps(state, scene, [&](int x, int y) { Pinxel::DrawPatternStamp(scene.view(), s, scene.patternView(), x, y); });
}
// Runs at strength 0.8, so its counterpart is BM_PatternAdditive, not the full-strength run.
void BM_PatternAdditiveReference(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const auto s = Round(static_cast<int>(state.range(0)), true);
  RunStamps(state, scene,
            [&](int x, int y) { PinxelReference::DrawPatternCircle(scene.view(), s, scene.patternView(), x, y); });
}

// Both choices are template parameters, so no branch on them runs inside the timed loop.
template <bool kSoft, bool kReference>
void BM_Bitmap(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Scene scene(size);
  const auto s = Bitmap(kSoft);
  // The side must stay 2 * size, as the Scene constructor built the picture with that width.
  const Pinxel::PictureView brush{scene.brush, 2 * size, 2 * size};
  RunStamps(state, scene, [&](int x, int y) {
    if constexpr (kReference) {
      PinxelReference::DrawCustomBrush2(scene.view(), s, brush, size, scene.patternView(), x, y);
    } else {
      Pinxel::DrawBitmapStamp(scene.view(), s, brush, size, scene.patternView(), x, y);
    }
  });
}
// The template arguments are soft first, then reference.
void BM_BitmapReplace(benchmark::State& state) { BM_Bitmap<false, false>(state); }
void BM_BitmapReplaceReference(benchmark::State& state) { BM_Bitmap<false, true>(state); }
void BM_BitmapSoftPattern(benchmark::State& state) { BM_Bitmap<true, false>(state); }
void BM_BitmapSoftPatternReference(benchmark::State& state) { BM_Bitmap<true, true>(state); }

// Cairo filling the same circle: SOURCE for an opaque replace, OVER with alpha for a blend.
template <bool kBlend, cairo_antialias_t kAntialias>
void BM_Cairo(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Scene scene(size);
  // Cairo draws straight into scene.canvas, with rows of kCanvas * 4 = 4096 bytes, so the change
  // check in RunStamps works here too. The vector must not be resized while the surface exists.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(scene.canvas.data(), CAIRO_FORMAT_ARGB32, kCanvas,
                                                                 kCanvas, kCanvas * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, kAntialias);
  cairo_set_operator(cr, kBlend ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0.8, 0.1, 0.25, kBlend ? 200 / 255.0 : 1.0);
  RunStamps(state, scene, [&](int x, int y) {
    cairo_arc(cr, x, y, size, 0, 2 * 3.14159265358979);
    // Filling also clears the path, so each arc starts afresh instead of adding to the circles
    // before it.
    cairo_fill(cr);
  });
  cairo_surface_flush(surface);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
// Without antialiasing a pixel is either filled or left alone, so no partly covered edge is
// computed.
void BM_CairoCircleReplace(benchmark::State& state) { BM_Cairo<false, CAIRO_ANTIALIAS_NONE>(state); }
void BM_CairoCircleBlend(benchmark::State& state) { BM_Cairo<true, CAIRO_ANTIALIAS_NONE>(state); }
void BM_CairoCircleBlendAntialiased(benchmark::State& state) { BM_Cairo<true, CAIRO_ANTIALIAS_DEFAULT>(state); }

// The floor: memset of exactly the rows a round stamp of this size writes.
void BM_MemsetRows(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  Scene scene(size);
  RunStamps(state, scene, [&](int x, int y) {
    Pinxel::ForEachDiscRow(scene.view(), size, x, y, [&](int py, int x0, int x1) {
      // x1 is inclusive, hence the + 1: a row from 500 to 563 is 64 pixels, or 256 bytes.
      std::memset(scene.view().at(x0, py), 0x5a, static_cast<std::size_t>(x1 - x0 + 1) * 4);
    });
  });
}

// Chained directly onto BENCHMARK(...), so each benchmark runs once per radius. A much larger
// radius would pass the canvas edge, as the centres come within 212 pixels of it.
#define STAMP_SIZES ->Arg(18)->Arg(25)->Arg(32)->Arg(48)->Arg(64)->Arg(74)
BENCHMARK(BM_RoundReplace) STAMP_SIZES;
BENCHMARK(BM_RoundReplaceReference) STAMP_SIZES;
BENCHMARK(BM_RoundAdditive) STAMP_SIZES;
BENCHMARK(BM_RoundAdditiveReference) STAMP_SIZES;
BENCHMARK(BM_PatternReplace) STAMP_SIZES;
BENCHMARK(BM_PatternReplaceReference) STAMP_SIZES;
BENCHMARK(BM_PatternAdditive) STAMP_SIZES;
BENCHMARK(BM_PatternAdditiveFullStrength) STAMP_SIZES;
BENCHMARK(BM_PatternAdditiveReference) STAMP_SIZES;
BENCHMARK(BM_BitmapReplace) STAMP_SIZES;
BENCHMARK(BM_BitmapReplaceReference) STAMP_SIZES;
BENCHMARK(BM_BitmapSoftPattern) STAMP_SIZES;
BENCHMARK(BM_BitmapSoftPatternReference) STAMP_SIZES;
BENCHMARK(BM_CairoCircleReplace) STAMP_SIZES;
BENCHMARK(BM_CairoCircleBlend) STAMP_SIZES;
BENCHMARK(BM_CairoCircleBlendAntialiased) STAMP_SIZES;
BENCHMARK(BM_MemsetRows) STAMP_SIZES;

}  // namespace
