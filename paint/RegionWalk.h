#pragma once
// Which pixels a fill reaches: the 4-connected area around a seed of pixels that pass a test.
// Pixels are held as bit rows (64 pixels a word). A row's test bits are computed the first time the
// walk touches it; the walk then runs over whole spans with word operations. The result is the same
// set a breadth-first walk over the four neighbours finds; what happens to those pixels is up to the caller.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Pinxel {

// Fills `bits` (one bit per pixel of row y, bit x % 64 of word x / 64) with the test of each pixel.
// Bits past the row's end are ignored.
using RowTest = void (*)(const void* context, int y, std::uint64_t* bits);

// Work memory of the walk, kept between fills so that a fill allocates nothing once it has run
// at a canvas size. Holds the area found by the last walk until the next one.
class RegionWalk {
 public:
  // Finds the area around (x, y). As in a walk that starts from the seed's neighbours, nothing is
  // taken when no neighbour of the seed passes (nor for a seed off the canvas or failing the test).
  // Returns the number of pixels taken.
  std::size_t Walk(int width, int height, int x, int y, RowTest test, const void* context);

  // Rows [firstRow, lastRow] hold every taken pixel; empty (first > last) when nothing was taken.
  int firstRow() const { return firstRow_; }
  int lastRow() const { return lastRow_; }

  // The taken bits of row y (bit x % 64 of word x / 64).
  const std::uint64_t* bitsOfRow(int y) const { return takenRow(y); }

  // Forgets the last area (clears only the rows it touched).
  void Reset();

 private:
  struct Span {
    int y, x0, x1, dir;
  };

  std::uint64_t* passRow(int y) { return pass_.data() + static_cast<std::size_t>(y) * words_; }
  std::uint64_t* takenRow(int y) { return taken_.data() + static_cast<std::size_t>(y) * words_; }
  const std::uint64_t* takenRow(int y) const { return taken_.data() + static_cast<std::size_t>(y) * words_; }
  void Prepare(int width, int height);
  void EnsureRow(int y);
  bool Available(int x, int y);
  int FindAvailable(int y, int from, int to);
  int RunEnd(int y, int x);
  int RunStart(int y, int x);
  void Take(int y, int x0, int x1);

  int width_ = 0, height_ = 0;
  std::size_t words_ = 0;
  std::vector<std::uint64_t> pass_, taken_;
  std::vector<std::uint8_t> ready_;
  std::vector<int> touched_;
  std::vector<Span> stack_;
  RowTest test_ = nullptr;
  const void* context_ = nullptr;
  int firstRow_ = 0, lastRow_ = -1;
};

}  // namespace Pinxel
