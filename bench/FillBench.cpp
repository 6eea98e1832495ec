// Fills on a 2048 x 2048 canvas: the engine's span walk, the plain breadth-first reference, and
// OpenCV's floodFill with 4-connectivity on the same bytes seen as one 32-bit channel. Two pictures:
// one colour, and a maze with one-pixel walls and three-pixel corridors. The picture is restored
// before every fill, outside the timing.
#include <benchmark/benchmark.h>

#include <opencv2/imgproc.hpp>
#include <random>
#include <vector>

#include "bench/reference/ReferenceKernels.h"
#include "paint/FloodFill.h"

namespace {

// Times one seed point, (1, 1), and one paint colour through three fill routines. OneColour and
// Maze draw the source pictures with Put, and Picture keeps both for the whole run, so a fill must
// work on a copy. BM_Fill and BM_FillOpenCV each fill their own canvas and report the pixel count
// of the last fill, which lets a reader check that the routines covered the same area. The seed is
// floor in both pictures; (0, 0) would be wall in the maze.
constexpr int kSize = 2048;
const engine::Color32 kFloor{255, 255, 255, 255};
const engine::Color32 kWall{0, 0, 0, 255};
const engine::Color32 kPaint{0, 200, 40, 255};

void Put(std::vector<std::uint8_t>& p, int x, int y, engine::Color32 c) {
  std::uint8_t* q = p.data() + (static_cast<std::size_t>(y) * kSize + x) * 4;
  q[0] = c.r, q[1] = c.g, q[2] = c.b, q[3] = c.a;
}

std::vector<std::uint8_t> OneColour() {
  std::vector<std::uint8_t> p(Pinxel::PictureBytes(kSize, kSize));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) Put(p, x, y, kFloor);
  return p;
}

// A perfect maze (randomised depth-first carving) on a grid of 4-pixel cells.
std::vector<std::uint8_t> Maze() {
  // Rounding down gives (2048 - 1) / 4 = 511 cells a side. The last cell, 510, has its floor at
  // 2041 to 2043, so rows and columns 2044 to 2047 stay wall and the maze is closed on every side.
  constexpr int kPitch = 4, kCells = (kSize - 1) / kPitch;
  std::vector<std::uint8_t> p(Pinxel::PictureBytes(kSize, kSize));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) Put(p, x, y, kWall);
  auto carve = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Put(p, x, y, kFloor);
  };
  std::vector<char> seen(static_cast<std::size_t>(kCells) * kCells, 0);
  std::vector<int> stack = {0};
  seen[0] = 1;
  // The fixed seed yields the same maze on each run, so timings stay comparable.
  std::mt19937 rng(7);
  // The stack is the path back to cell 0. A cell is pushed once, when it is marked seen, and
  // popped when no unseen neighbour is left, so the loop ends with all cells joined by exactly one
  // route.
  while (!stack.empty()) {
    const int c = stack.back(), cx = c % kCells, cy = c / kCells;
    carve(cx * kPitch + 1, cy * kPitch + 1, cx * kPitch + kPitch - 1, cy * kPitch + kPitch - 1);
    int options[4], n = 0;
    // The edge test must come before the lookup: in the last column c + 1 is the first cell of the
    // next row, and in the last row c + kCells lies past the end of seen.
    if (cx + 1 < kCells && !seen[c + 1]) options[n++] = 0;
    if (cx > 0 && !seen[c - 1]) options[n++] = 1;
    if (cy + 1 < kCells && !seen[c + kCells]) options[n++] = 2;
    if (cy > 0 && !seen[c - kCells]) options[n++] = 3;
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const int dir = options[rng() % static_cast<unsigned>(n)];
    const int next = dir == 0 ? c + 1 : dir == 1 ? c - 1 : dir == 2 ? c + kCells : c - kCells;
    const int nx = next % kCells, ny = next / kCells;
    // The rectangle covers both cells and the wall between them: going from cell 0 to cell 1
    // clears x 1 to 7 and y 1 to 3, which opens the wall at x = 4.
    carve(std::min(cx, nx) * kPitch + 1, std::min(cy, ny) * kPitch + 1, std::max(cx, nx) * kPitch + kPitch - 1,
          std::max(cy, ny) * kPitch + kPitch - 1);
    seen[static_cast<std::size_t>(next)] = 1;
    stack.push_back(next);
  }
  return p;
}

const std::vector<std::uint8_t>& Picture(int which) {
  static const std::vector<std::uint8_t> one = OneColour();
  static const std::vector<std::uint8_t> maze = Maze();
  return which == 0 ? one : maze;
}

template <bool kReference>
void BM_Fill(benchmark::State& state) {
  const auto kind = static_cast<Pinxel::FillKind>(state.range(0));
  const std::vector<std::uint8_t>& source = Picture(static_cast<int>(state.range(1)));
  std::vector<std::uint8_t> canvas = source, lock;
  // The mask stays the unpainted picture while the fill changes canvas.
  const std::vector<std::uint8_t>& mask = source;
  Pinxel::FillSettings settings;
  settings.paintColor = kPaint;
  settings.paintThreshold = 40;
  Pinxel::RegionWalk walk;
  std::size_t taken = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Without this copy the second fill would start on a seed that already has the paint colour.
    canvas = source;
    state.ResumeTiming();
    const Pinxel::CanvasView view{canvas, kSize, kSize};
    if constexpr (kReference) {
      taken = PinxelReference::Fill(kind, view, mask, lock, settings, 1, 1).taken;
    } else {
      taken = Pinxel::RunFill(kind, view, mask, lock, settings, 1, 1, walk).taken;
    }
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(taken);
  state.SetLabel(std::string(Pinxel::FillLogName(kind)) + (state.range(1) == 0 ? " one colour" : " maze"));
}
void BM_FillEngine(benchmark::State& state) { BM_Fill<false>(state); }
void BM_FillReference(benchmark::State& state) { BM_Fill<true>(state); }

void BM_FillOpenCV(benchmark::State& state) {
  const std::vector<std::uint8_t>& source = Picture(static_cast<int>(state.range(0)));
  std::vector<std::uint8_t> canvas = source;
  std::int32_t paint;
  const std::uint8_t bytes[4] = {kPaint.r, kPaint.g, kPaint.b, kPaint.a};
  // Copying the bytes in memory order gives the integer the Mat reads for a painted pixel,
  // -14104576 on a little-endian machine. The double inside cv::Scalar holds it exactly.
  std::memcpy(&paint, bytes, 4);
  int area = 0;
  for (auto _ : state) {
    state.PauseTiming();
    canvas = source;
    state.ResumeTiming();
    cv::Mat image(kSize, kSize, CV_32SC1, canvas.data());
    // The Mat only wraps the canvas bytes, so this paints canvas itself. The two empty scalars are
    // zero tolerances: a pixel joins only if it equals its neighbour.
    area = cv::floodFill(image, cv::Point(1, 1), cv::Scalar(paint), nullptr, cv::Scalar(), cv::Scalar(), 4);
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = area;
  state.SetLabel(state.range(0) == 0 ? "one colour" : "maze");
}

// Makes 8 x 2 = 16 runs per benchmark. The order matters: BM_Fill casts the first number to
// FillKind and gives the second to Picture.
void FillArgs(benchmark::internal::Benchmark* b) {
  for (int picture = 0; picture < 2; ++picture)
    for (int kind = 0; kind < 8; ++kind) b->Args({kind, picture});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FillEngine)->Apply(FillArgs);
BENCHMARK(BM_FillReference)->Apply(FillArgs);
BENCHMARK(BM_FillOpenCV)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
