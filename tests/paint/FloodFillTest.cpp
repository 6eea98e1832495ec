/*
 * Checks the flood fills and lock fills that RunFill performs on an RGBA canvas, an optional mask
 * picture and a lock mask. The small tests use a Fixture, which holds these buffers together with
 * the settings and the walk's working memory, and look at the outcome, the number of pixels taken
 * and the bytes left behind. The two oracle tests run the same input through a reference fill, on
 * random pictures and on mazes, and require equal results. A fill may replace the lock mask as
 * well as paint, so both are compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "KernelTestSupport.h"
#include "bench/reference/ReferenceKernels.h"
#include "paint/FloodFill.h"

namespace {

using painttest::Picture;
using Pinxel::FillKind;
using Pinxel::FillOutcome;

const engine::Color32 kWhite{255, 255, 255, 255};
const engine::Color32 kRed{255, 0, 0, 255};
const engine::Color32 kGreen{0, 255, 0, 255};
const engine::Color32 kBlack{0, 0, 0, 255};

// The random test picks from this list with an index from 0 to 7, so that range has to change
// along with the list.
const FillKind kAllKinds[] = {FillKind::FloodFill,
                              FillKind::FloodFillWithTreshold,
                              FillKind::FloodFillMaskOnly,
                              FillKind::FloodFillMaskOnlyWithThreshold,
                              FillKind::LockAreaFill,
                              FillKind::LockAreaFillMaskOnly,
                              FillKind::LockMaskFillWithThreshold,
                              FillKind::LockAreaFillWithThresholdMaskOnly};

// Mask and lock start out empty, so a test sets only what its kind of fill needs. Successive runs
// on one Fixture reuse the same walk.
struct Fixture {
  Picture canvas, mask;
  std::vector<std::uint8_t> lock;
  Pinxel::RegionWalk walk;
  Pinxel::FillSettings settings;

  Pinxel::FillResult Run(FillKind kind, int x, int y) {
    return Pinxel::RunFill(kind, canvas.view(), mask.bytes, lock, settings, x, y, walk);
  }
  // The lock mask has four bytes per pixel like the canvas, and the first one marks a pixel the
  // fill has taken. The mask must already have its full size, as this reads it unchecked.
  bool Locked(int x, int y) const { return lock[(static_cast<std::size_t>(y) * canvas.width + x) * 4] == 1; }
};

// A 5 x 5 white canvas split by a black column at x = 2.
Fixture Split() {
  Fixture f;
  f.canvas = Picture(5, 5);
  for (int y = 0; y < 5; ++y) f.canvas.set(2, y, kBlack);
  // The mask is a copy of the canvas, so fills that search the mask find the same two areas.
  f.mask = f.canvas;
  f.settings.paintColor = kRed;
  return f;
}

// The logged names are compared letter by letter, and their spelling does not always follow the
// enumerator: FloodFillWithTreshold is logged with "Threshold", and LockMaskFillWithThreshold with
// "Treshold". In the two Choose functions the first argument asks for a threshold and the second
// for the mask.
TEST(FloodFill, NamesAsLogged) {
  EXPECT_EQ(Pinxel::FillLogName(FillKind::FloodFillWithTreshold), "FloodFillWithThreshold");
  EXPECT_EQ(Pinxel::FillLogName(FillKind::LockMaskFillWithThreshold), "LockMaskFillWithTreshold");
  EXPECT_EQ(Pinxel::FillLogName(FillKind::LockAreaFillWithThresholdMaskOnly), "LockAreaFillWithThresholdMaskOnly");
  EXPECT_EQ(Pinxel::ChooseFloodFill(true, true), FillKind::FloodFillMaskOnlyWithThreshold);
  EXPECT_EQ(Pinxel::ChooseFloodFill(false, true), FillKind::FloodFillMaskOnly);
  EXPECT_EQ(Pinxel::ChooseLockFill(true, false), FillKind::LockMaskFillWithThreshold);
  EXPECT_EQ(Pinxel::ChooseLockFill(false, false), FillKind::LockAreaFill);
}

TEST(FloodFill, FillsTheConnectedAreaOnly) {
  Fixture f = Split();
  std::vector<std::uint8_t> oldLock(f.canvas.bytes.size(), 0);
  // One marked byte is enough to show whether the old lock mask was cleared or replaced.
  oldLock[0] = 1;
  f.lock = oldLock;
  const auto r = f.Run(FillKind::FloodFill, 0, 0);
  EXPECT_EQ(r.outcome, FillOutcome::Filled);
  // Two columns of five rows left of the black one, the seed included.
  EXPECT_EQ(r.taken, 10u);
  for (int y = 0; y < 5; ++y) {
    EXPECT_EQ(f.canvas.get(0, y), kRed);
    EXPECT_EQ(f.canvas.get(1, y), kRed);
    EXPECT_EQ(f.canvas.get(2, y), kBlack);
    EXPECT_EQ(f.canvas.get(3, y), kWhite);
  }
  EXPECT_EQ(f.lock, oldLock) << "the plain flood fill leaves the lock mask alone";
}

// A seed is taken only together with a neighbour. Here all eight neighbours are black, so the fill
// ends normally with a count of 0 and the seed keeps its colour. The threshold of 10 is far too
// small to let black pass for white.
TEST(FloodFill, LoneSeedTakesNothingNotEvenItself) {
  for (FillKind kind : kAllKinds) {
    Fixture f;
    f.canvas = Picture(3, 3, kBlack);
    f.canvas.set(1, 1, kWhite);
    f.mask = f.canvas;
    f.settings.paintColor = kGreen;
    f.settings.paintThreshold = 10;
    f.lock.assign(f.canvas.bytes.size(), 1);
    const auto r = f.Run(kind, 1, 1);
    EXPECT_EQ(r.outcome, FillOutcome::Filled) << Pinxel::FillLogName(kind);
    EXPECT_EQ(r.taken, 0u);
    EXPECT_EQ(f.canvas.get(1, 1), kWhite);
    if (kind != FillKind::FloodFill) {
      EXPECT_FALSE(f.Locked(0, 0)) << "a new, empty lock mask replaces the old one";
    }
  }
}

// Areas are connected through edges and not through corners, so the two white pixels are both lone
// ones.
TEST(FloodFill, DiagonalGapSeparatesAreas) {
  Fixture f;
  f.canvas = Picture(2, 2, kBlack);
  f.canvas.set(0, 0, kWhite);
  f.canvas.set(1, 1, kWhite);
  f.settings.paintColor = kRed;
  EXPECT_EQ(f.Run(FillKind::FloodFill, 0, 0).taken, 0u);
  EXPECT_EQ(f.canvas.get(1, 1), kWhite);
}

// The same seed can be refused by one kind and accepted by another. Opaque black with
// canDrawOnBlack off is refused by FloodFill but accepted by FloodFillMaskOnly, which turns down
// the alpha 0 seed (5, 5, 5, 0) instead. A seed that already has the paint colour stops FloodFill,
// while LockAreaFill accepts it.
TEST(FloodFill, RefusalTests) {
  struct Case {
    FillKind kind;
    engine::Color32 seed;
    bool canDrawOnBlack;
    bool refused;
  };
  const Case cases[] = {
      {FillKind::FloodFill, kRed, true, true},
      {FillKind::FloodFill, kBlack, false, true},
      {FillKind::FloodFill, {0, 0, 0, 0}, false, false},
      {FillKind::FloodFillWithTreshold, kRed, true, true},
      {FillKind::FloodFillMaskOnly, {5, 5, 5, 0}, false, true},
      {FillKind::FloodFillMaskOnly, kBlack, false, false},
      {FillKind::FloodFillMaskOnly, kRed, true, false},
      {FillKind::FloodFillMaskOnlyWithThreshold, {5, 5, 5, 1}, false, true},
      {FillKind::FloodFillMaskOnlyWithThreshold, {5, 5, 5, 0}, false, false},
      {FillKind::FloodFillMaskOnlyWithThreshold, kRed, true, true},
      {FillKind::LockAreaFill, kBlack, false, true},
      {FillKind::LockAreaFill, kRed, false, false},
      {FillKind::LockAreaFillMaskOnly, {0, 0, 0, 3}, false, true},
      {FillKind::LockMaskFillWithThreshold, kBlack, true, false},
      {FillKind::LockAreaFillWithThresholdMaskOnly, kBlack, false, true},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.canvas = Picture(3, 1, c.seed);
    // Canvas and mask are the same, so the seed has the listed colour whichever of the two a kind
    // looks at.
    f.mask = f.canvas;
    f.settings.paintColor = kRed;
    f.settings.canDrawOnBlack = c.canDrawOnBlack;
    const std::vector<std::uint8_t> oldLock(12, 1);
    f.lock = oldLock;
    const auto r = f.Run(c.kind, 1, 0);
    EXPECT_EQ(r.outcome == FillOutcome::Refused, c.refused) << Pinxel::FillLogName(c.kind);
    if (c.refused) {
      EXPECT_EQ(f.lock, oldLock) << "a refused seed leaves the lock mask";
    }
  }
}

TEST(FloodFill, ThresholdZeroTakesExactColourAndFullThresholdTakesEverything) {
  Fixture f;
  f.canvas = Picture(4, 1, kWhite);
  f.canvas.set(2, 0, {250, 255, 255, 255});
  f.settings.paintColor = kRed;
  f.settings.paintThreshold = 0;
  // Pixel 3 is white again but lies behind the slightly different pixel 2, so only pixels 0 and 1
  // are taken.
  EXPECT_EQ(f.Run(FillKind::FloodFillWithTreshold, 0, 0).taken, 2u);
  EXPECT_EQ(f.canvas.get(1, 0), kRed);
  EXPECT_EQ(f.canvas.get(2, 0), (engine::Color32{250, 255, 255, 255}));
  EXPECT_TRUE(f.Locked(0, 0));
  EXPECT_FALSE(f.Locked(2, 0));

  Fixture g;
  g.canvas = Picture(4, 1, kWhite);
  g.canvas.set(1, 0, {0, 0, 0, 0});
  g.canvas.set(3, 0, kBlack);
  g.settings.paintColor = kRed;
  // Two bytes can differ by 255 at most, so this threshold accepts transparent and opaque black
  // alike.
  g.settings.paintThreshold = 255;
  EXPECT_EQ(g.Run(FillKind::FloodFillWithTreshold, 0, 0).taken, 4u);
}

TEST(FloodFill, LockFillOnCanvasAcceptsThePaintColour) {
  Fixture f;
  f.canvas = Picture(5, 1, kWhite);
  f.canvas.set(2, 0, kRed);
  f.canvas.set(4, 0, kBlack);
  f.settings.paintColor = kRed;
  const auto r = f.Run(FillKind::LockAreaFill, 0, 0);
  // The row is white, white, red, white, black. Red is the paint colour and does not stop the
  // fill, so it runs through pixel 2 to pixel 3 and ends at the black one.
  EXPECT_EQ(r.taken, 4u);
  EXPECT_TRUE(f.Locked(2, 0));
  EXPECT_FALSE(f.Locked(4, 0));
  EXPECT_EQ(f.canvas.get(0, 0), kWhite) << "lock fills never paint";
  for (std::size_t i = 0; i < f.lock.size(); ++i)
    if (i % 4) {
      EXPECT_EQ(f.lock[i], 0) << "only the first byte of a group is used";
    }
}

TEST(FloodFill, MaskOnlyFillsFindTheAreaOnTheMaskAndPaintTheCanvas) {
  Fixture f;
  f.canvas = Picture(4, 1, {10, 10, 10, 255});
  f.mask = Picture(4, 1, {0, 0, 0, 0});
  f.mask.set(3, 0, kWhite);
  f.settings.paintColor = kRed;
  const auto r = f.Run(FillKind::FloodFillMaskOnly, 0, 0);
  // The canvas has one colour throughout, so the stop after three pixels can only come from the
  // mask.
  EXPECT_EQ(r.taken, 3u);
  EXPECT_EQ(f.canvas.get(0, 0), kRed);
  EXPECT_EQ(f.canvas.get(3, 0), (engine::Color32{10, 10, 10, 255}));
  EXPECT_TRUE(f.Locked(1, 0));

  // This Fixture has no mask bytes. Kinds that need them must give up before they touch the old
  // lock mask.
  Fixture none;
  none.canvas = Picture(4, 1);
  none.lock.assign(16, 1);
  const std::vector<std::uint8_t> before = none.lock;
  for (FillKind kind : kAllKinds) {
    if (!Pinxel::FillReadsMask(kind)) continue;
    EXPECT_EQ(none.Run(kind, 0, 0).outcome, FillOutcome::MissingMask);
    EXPECT_EQ(none.lock, before);
  }
}

TEST(FloodFill, SeedsOutsideTheCanvasChangeNothing) {
  for (FillKind kind : kAllKinds) {
    // One step outside each of the four sides of the 5 x 5 canvas.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{5, 0}, std::pair{0, -1}, std::pair{0, 5}}) {
      Fixture f = Split();
      f.lock.assign(f.canvas.bytes.size(), 1);
      const Picture before = f.canvas;
      EXPECT_EQ(f.Run(kind, x, y).outcome, FillOutcome::OutsideCanvas);
      EXPECT_EQ(f.canvas.bytes, before.bytes);
      EXPECT_EQ(f.lock, std::vector<std::uint8_t>(f.canvas.bytes.size(), 1));
    }
  }
  // A canvas without pixels has no inside, so even (0, 0) counts as outside.
  Fixture empty;
  EXPECT_EQ(empty.Run(FillKind::FloodFill, 0, 0).outcome, FillOutcome::OutsideCanvas);
}

// Random pictures, wide enough that areas cross the walk's 64-pixel words.
TEST(FloodFillOracle, MatchesReferenceOnRandomCases) {
  painttest::Random rnd(2024);
  // Reusing it shows that nothing left over from a larger or earlier picture leaks into the next
  // fill.
  Pinxel::RegionWalk walk;  // shared across cases and sizes, as a canvas keeps it
  for (int iter = 0; iter < 2500; ++iter) {
    const FillKind kind = kAllKinds[rnd.Int(0, 7)];
    const int w = rnd.Bool(70) ? rnd.Int(1, 40) : rnd.Int(41, 200);
    const int h = rnd.Bool(70) ? rnd.Int(1, 40) : rnd.Int(41, 120);
    const engine::Color32 paint = rnd.Color();
    // A handful of colours makes connected areas likely. The paint colour is sometimes among them,
    // to reach the tests for areas already painted.
    std::vector<engine::Color32> palette = {rnd.Color(), rnd.Color(), kBlack};
    if (rnd.Bool(40)) palette.push_back(paint);
    if (rnd.Bool(40)) {
      engine::Color32 near = palette[0];
      // Flipping bits with a number up to 40 moves red by at most 40, which gives a near colour
      // that some thresholds accept and others do not.
      near.r = static_cast<std::uint8_t>(near.r ^ rnd.Int(0, 40));
      palette.push_back(near);
    }
    Picture canvas = rnd.Regions(w, h, palette);
    Picture mask = rnd.Regions(w, h, palette);
    std::vector<std::uint8_t> lock0 = rnd.Lock(w, h);
    if (rnd.Bool(10)) lock0.clear();
    std::span<const std::uint8_t> maskBytes = mask.bytes;
    // Half a mask is too short for the canvas, and both fills must treat it alike.
    if (rnd.Bool(5)) maskBytes = maskBytes.first(maskBytes.size() / 2);
    Pinxel::FillSettings settings;
    settings.paintColor = paint;
    settings.canDrawOnBlack = rnd.Bool(60);
    settings.paintThreshold = rnd.Bool(30) ? rnd.Pick(std::vector<std::uint8_t>{0, 128, 255}) : rnd.Byte();
    // The rare wide range reaches two pixels past the canvas on either side.
    const int x = rnd.Bool(5) ? rnd.Int(-2, w + 1) : rnd.Int(0, w - 1);
    const int y = rnd.Bool(5) ? rnd.Int(-2, h + 1) : rnd.Int(0, h - 1);

    // Both fills write into their buffers, so each gets its own copy of the canvas and the lock
    // mask.
    Picture fastCanvas = canvas, refCanvas = canvas;
    std::vector<std::uint8_t> fastLock = lock0, refLock = lock0;
    const auto fast = Pinxel::RunFill(kind, fastCanvas.view(), maskBytes, fastLock, settings, x, y, walk);
    const auto ref = PinxelReference::Fill(kind, refCanvas.view(), maskBytes, refLock, settings, x, y);
    const std::string where = std::string(Pinxel::FillLogName(kind)) + " case " + std::to_string(iter) + " " +
                              std::to_string(w) + "x" + std::to_string(h) + " seed " + std::to_string(x) + "," +
                              std::to_string(y);
    ASSERT_EQ(fast.outcome, ref.outcome) << where;
    ASSERT_EQ(fast.taken, ref.taken) << where;
    ASSERT_EQ(fastCanvas.bytes, refCanvas.bytes) << where << ": " << painttest::FirstDifference(fastCanvas.bytes, refCanvas.bytes, w);
    ASSERT_EQ(fastLock, refLock) << where << ": " << painttest::FirstDifference(fastLock, refLock, w);
  }
}

// A maze of one-pixel walls: long winding areas with many short spans.
TEST(FloodFillOracle, MatchesReferenceOnMazes) {
  painttest::Random rnd(5);
  Pinxel::RegionWalk walk;
  for (int iter = 0; iter < 12; ++iter) {
    const int cells = rnd.Int(3, 40), pitch = rnd.Int(2, 4);
    // Grid lines lie at the multiples of pitch, plus one that closes the far side: 3 cells with
    // pitch 4 give 13 pixels, with lines at 0, 4, 8 and 12.
    const int size = cells * pitch + 1;
    Picture canvas(size, size, kBlack);
    std::vector<int> stack = {0};
    std::vector<bool> seen(static_cast<std::size_t>(cells * cells), false);
    seen[0] = true;
    // With a direction set, k runs along it from one grid line to the next, both included, and j
    // covers the rows or columns between the lines. For cell 0 going right with pitch 4 that is x
    // 0 to 4 and y 1 to 3. The range check drops x = 0, which keeps the outer frame black.
    auto open = [&](int cx, int cy, int dx, int dy) {
      for (int k = 0; k <= pitch; ++k)
        for (int j = 1; j < pitch; ++j) {
          const int x = cx * pitch + (dx ? k * dx + (dx < 0 ? pitch : 0) : j);
          const int y = cy * pitch + (dy ? k * dy + (dy < 0 ? pitch : 0) : j);
          if (x > 0 && y > 0 && x < size - 1 && y < size - 1) canvas.set(x, y, kWhite);
        }
    };
    // A depth-first walk with its own stack, so large mazes need no recursion. From the cell on
    // top it goes to a random unseen neighbour, and where there is none it steps back. Cells are
    // marked as seen when pushed, so none is pushed twice and the loop ends.
    while (!stack.empty()) {
      // Cells are numbered row by row, so the remainder is the column and the quotient the row.
      const int c = stack.back(), cx = c % cells, cy = c / cells;
      open(cx, cy, 0, 0);
      std::vector<std::pair<int, int>> next;
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int nx = cx + dx, ny = cy + dy;
        if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[static_cast<std::size_t>(ny * cells + nx)])
          next.emplace_back(dx, dy);
      }
      if (next.empty()) {
        stack.pop_back();
        continue;
      }
      const auto [dx, dy] = next[static_cast<std::size_t>(rnd.Int(0, static_cast<int>(next.size()) - 1))];
      open(cx, cy, dx, dy);
      seen[static_cast<std::size_t>((cy + dy) * cells + cx + dx)] = true;
      stack.push_back((cy + dy) * cells + cx + dx);
    }
    // None of these three kinds reads the mask, which is why an empty one can be passed.
    for (FillKind kind : {FillKind::FloodFill, FillKind::LockAreaFill, FillKind::FloodFillWithTreshold}) {
      Pinxel::FillSettings settings;
      settings.paintColor = kRed;
      settings.paintThreshold = 20;
      Picture a = canvas, b = canvas;
      std::vector<std::uint8_t> la, lb;
      const auto fast = Pinxel::RunFill(kind, a.view(), {}, la, settings, 1, 1, walk);
      const auto ref = PinxelReference::Fill(kind, b.view(), {}, lb, settings, 1, 1);
      ASSERT_EQ(fast.taken, ref.taken) << iter;
      // Guards against two fills that agree only because both took next to nothing.
      ASSERT_GT(fast.taken, static_cast<std::size_t>(cells * cells));
      ASSERT_EQ(a.bytes, b.bytes) << iter;
      ASSERT_EQ(la, lb) << iter;
    }
  }
}

}  // namespace
