/*
 * Finds the connected area by taking whole horizontal runs instead of single pixels. Walk resets
 * the work memory, takes the run that holds the seed, then works off a stack of spans, each asking
 * for a search of the row next to a run already taken. A pixel is free while its bit is set in
 * pass_ and clear in taken_. EnsureRow has to fill a row's pass bits before the run finders read
 * that row.
 */
#include "paint/RegionWalk.h"

#include <algorithm>

namespace Pinxel {

namespace {

constexpr std::uint64_t kAll = ~std::uint64_t{0};

// Bits lo..hi of a word (0 <= lo <= hi <= 63).
inline std::uint64_t BitRange(int lo, int hi) {
  // hi = 63 is set apart because shifting a 64-bit word by 64 is undefined. For lo = 3 and hi = 5,
  // upTo is binary 111111 and the result 111000.
  const std::uint64_t upTo = hi == 63 ? kAll : ((std::uint64_t{1} << (hi + 1)) - 1);
  return upTo & (kAll << lo);
}

}  // namespace

void RegionWalk::Prepare(int width, int height) {
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    words_ = (static_cast<std::size_t>(width) + 63) / 64;
    const std::size_t total = words_ * static_cast<std::size_t>(height);
    pass_.assign(total, 0);
    taken_.assign(total, 0);
    ready_.assign(static_cast<std::size_t>(height), 0);
    touched_.clear();
  }
  // Opposite extremes, so the first Take sets both through min and max. Reset writes these bounds
  // too, so it has to run before Prepare.
  firstRow_ = height;
  lastRow_ = -1;
}

void RegionWalk::Reset() {
  for (int y : touched_) {
    std::fill_n(takenRow(y), words_, 0);
    ready_[static_cast<std::size_t>(y)] = 0;
  }
  touched_.clear();
  firstRow_ = 0;
  lastRow_ = -1;
}

void RegionWalk::EnsureRow(int y) {
  if (ready_[static_cast<std::size_t>(y)]) return;
  std::uint64_t* row = passRow(y);
  // The row may still hold bits of an earlier walk, so the test has to write every word, zeros
  // included.
  test_(context_, y, row);
  // Width 100 has a tail of 36 and keeps bits 0 to 35 of the last word. A tail of 0 means that
  // word is full; the mask would then be 0 and wipe it.
  if (const int tail = width_ & 63) row[words_ - 1] &= (std::uint64_t{1} << tail) - 1;
  ready_[static_cast<std::size_t>(y)] = 1;
  touched_.push_back(y);
}

bool RegionWalk::Available(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  EnsureRow(y);
  const std::size_t k = static_cast<std::size_t>(x) >> 6;
  const std::uint64_t bit = std::uint64_t{1} << (x & 63);
  return (passRow(y)[k] & ~takenRow(y)[k] & bit) != 0;
}

int RegionWalk::FindAvailable(int y, int from, int to) {
  const std::uint64_t* p = passRow(y);
  const std::uint64_t* t = takenRow(y);
  auto k = static_cast<std::size_t>(from) >> 6;
  const auto lastWord = static_cast<std::size_t>(to) >> 6;
  std::uint64_t bits = p[k] & ~t[k] & (kAll << (from & 63));
  while (bits == 0) {
    if (++k > lastWord) return -1;
    bits = p[k] & ~t[k];
  }
  const int x = static_cast<int>(k * 64) + __builtin_ctzll(bits);
  return x <= to ? x : -1;
}

// Expects a free x and looks for the first blocked bit after it. With width 100 and a run free to
// the edge, that is bit 36 of word 1, cleared by EnsureRow, giving 64 + 36 - 1 = 99.
int RegionWalk::RunEnd(int y, int x) {
  const std::uint64_t* p = passRow(y);
  const std::uint64_t* t = takenRow(y);
  auto k = static_cast<std::size_t>(x) >> 6;
  std::uint64_t stop = ~(p[k] & ~t[k]) & (kAll << (x & 63));
  while (stop == 0) {
    if (++k == words_) return width_ - 1;
    stop = ~(p[k] & ~t[k]);
  }
  return std::min(static_cast<int>(k * 64) + __builtin_ctzll(stop) - 1, width_ - 1);
}

int RegionWalk::RunStart(int y, int x) {
  const std::uint64_t* p = passRow(y);
  const std::uint64_t* t = takenRow(y);
  auto k = static_cast<std::size_t>(x) >> 6;
  std::uint64_t stop = ~(p[k] & ~t[k]) & BitRange(0, x & 63);
  while (stop == 0) {
    if (k == 0) return 0;
    --k;
    stop = ~(p[k] & ~t[k]);
  }
  // One past the highest blocked bit: bit 9 has 54 leading zeros, so within its word the run
  // starts at 63 - 54 + 1 = 10.
  return static_cast<int>(k * 64) + (63 - __builtin_clzll(stop)) + 1;
}

void RegionWalk::Take(int y, int x0, int x1) {
  std::uint64_t* t = takenRow(y);
  const auto k0 = static_cast<std::size_t>(x0) >> 6, k1 = static_cast<std::size_t>(x1) >> 6;
  if (k0 == k1) {
    t[k0] |= BitRange(x0 & 63, x1 & 63);
  } else {
    t[k0] |= kAll << (x0 & 63);
    for (std::size_t k = k0 + 1; k < k1; ++k) t[k] = kAll;
    t[k1] |= BitRange(0, x1 & 63);
  }
  firstRow_ = std::min(firstRow_, y);
  lastRow_ = std::max(lastRow_, y);
}

std::size_t RegionWalk::Walk(int width, int height, int x, int y, RowTest test, const void* context) {
  Reset();
  Prepare(width, height);
  test_ = test;
  context_ = context;
  if (x < 0 || y < 0 || x >= width || y >= height || !Available(x, y)) return 0;
  // The seed is taken only on the way back from a neighbour, so without one it stays out.
  if (!Available(x, y - 1) && !Available(x + 1, y) && !Available(x - 1, y) && !Available(x, y + 1)) return 0;

  std::size_t count = 0;
  stack_.clear();
  {
    const int l = RunStart(y, x), r = RunEnd(y, x);
    Take(y, l, r);
    count += static_cast<std::size_t>(r - l + 1);
    stack_.push_back({y + 1, l, r, 1});
    stack_.push_back({y - 1, l, r, -1});
  }
  while (!stack_.empty()) {
    const Span s = stack_.back();
    stack_.pop_back();
    if (s.y < 0 || s.y >= height_) continue;
    EnsureRow(s.y);
    int cx = FindAvailable(s.y, s.x0, s.x1);
    while (cx >= 0) {
      // Only a run at the span's left edge can reach further left; for a later one, the pixel
      // before it is already known to be blocked.
      const int l = cx == s.x0 ? RunStart(s.y, cx) : cx;
      const int r = RunEnd(s.y, cx);
      Take(s.y, l, r);
      count += static_cast<std::size_t>(r - l + 1);
      stack_.push_back({s.y + s.dir, l, r, s.dir});
      // The parent row is known taken over [x0, x1]; only the overhangs need a look back.
      if (l < s.x0) stack_.push_back({s.y - s.dir, l, s.x0 - 1, -s.dir});
      if (r > s.x1) stack_.push_back({s.y - s.dir, s.x1 + 1, r, -s.dir});
      // Pixel r + 1 ended the run, so the search goes on at r + 2: in a span from 10 to 20, after
      // a run ending at 14 it resumes at 16.
      cx = r + 2 <= s.x1 ? FindAvailable(s.y, r + 2, s.x1) : -1;
    }
  }
  return count;
}

}  // namespace Pinxel
