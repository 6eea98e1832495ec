/*
 * Works out one rectangle holding what changed between two successive walks of a frame's drawing
 * calls. BeginMeasure starts a walk, Add collects its calls, and EndMeasure compares them with
 * those kept from the walk before, then keeps the new ones instead. Damage accumulates as a single
 * bounding rectangle cut to the screen, and Touches answers from it until the next walk or Reset
 * clears it.
 */
#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture2D.h"
#include "engine/render/BoxCompositor.h"

namespace engine {
namespace {

bool Empty(RectInt r) { return r.width <= 0 || r.height <= 0; }

bool Overlaps(RectInt a, RectInt b) { return !Empty(Intersect(a, b)); }

bool Holds(RectInt outer, RectInt inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

// Empty inputs are left out, so an empty rectangle at the origin does not stretch the result to
// that corner.
RectInt Union(RectInt a, RectInt b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

void FrameDamage::BeginMeasure(int width, int height) {
  if (width != width_ || height != height_) havePrevious_ = false;
  width_ = width;
  height_ = height;
  current_.clear();
  damage_ = {};
  pass_ = Pass::Measure;
}

void FrameDamage::Add(Call call) {
  call.bounds = Intersect(call.bounds, {0, 0, width_, height_});
  current_.push_back(call);
}

void FrameDamage::Damage(RectInt r) { damage_ = Union(damage_, Intersect(r, {0, 0, width_, height_})); }

void FrameDamage::DamageChangedTexels(const Call& before, const Call& now) {
  TexelRect changed;
  if (!now.mapsTexels || !now.texture->ChangedSince(before.upload, changed)) {
    Damage(now.bounds);
    return;
  }
  if (changed.empty()) return;
  const cairo_matrix_t& m = now.patternFromDevice;
  // Source pixels run from the top row; a pixel's bilinear samples reach 1.5 source pixels at most.
  const int th = now.texture->height();
  const double sx0 = changed.x0 - 1.5, sx1 = changed.x1 + 1.5;
  // Texel rows count from the bottom here, so y flips: with a height of 64, rows 0 to 8 become 56
  // to 64, then 54.5 to 65.5 with the margin.
  const double sy0 = (th - changed.y1) - 1.5, sy1 = (th - changed.y0) + 1.5;
  // The matrix takes device to source, so this inverts it; a negative scale reverses the ends,
  // hence the swaps.
  double dx0 = (sx0 - m.x0) / m.xx, dx1 = (sx1 - m.x0) / m.xx;
  double dy0 = (sy0 - m.y0) / m.yy, dy1 = (sy1 - m.y0) / m.yy;
  if (dx0 > dx1) std::swap(dx0, dx1);
  if (dy0 > dy1) std::swap(dy0, dy1);
  const int x0 = int(std::floor(dx0)) - 1, y0 = int(std::floor(dy0)) - 1;
  const int x1 = int(std::ceil(dx1)) + 1, y1 = int(std::ceil(dy1)) + 1;
  Damage(Intersect({x0, y0, x1 - x0, y1 - y0}, now.bounds));
}

bool FrameDamage::EndMeasure() {
  pass_ = Pass::Off;
  const bool compared = havePrevious_;
  if (compared) {
    const std::size_t np = previous_.size(), nc = current_.size();
    // Calls shared at both ends are stripped: A B C D against A B X C D gives head 2 and tail 2,
    // so only X counts as changed.
    std::size_t head = 0, tail = 0;
    while (head < np && head < nc && previous_[head] == current_[head]) ++head;
    while (tail < np - head && tail < nc - head && previous_[np - 1 - tail] == current_[nc - 1 - tail]) ++tail;
    for (std::size_t i = head; i < np - tail; ++i) Damage(previous_[i].bounds);
    for (std::size_t i = head; i < nc - tail; ++i) Damage(current_[i].bounds);
    // Equality ignores uploads, so calls that matched may still show new texels.
    auto uploads = [&](std::size_t p, std::size_t c) {
      if (current_[c].texture && previous_[p].upload != current_[c].upload) DamageChangedTexels(previous_[p], current_[c]);
    };
    for (std::size_t i = 0; i < head; ++i) uploads(i, i);
    for (std::size_t i = 0; i < tail; ++i) uploads(np - 1 - i, nc - 1 - i);
    // Calls that cannot be cut are drawn whole, which may reach further calls.
    for (bool grew = !Empty(damage_); grew;) {
      grew = false;
      for (const Call& c : current_) {
        if (c.exact || Empty(c.bounds) || !Overlaps(c.bounds, damage_) || Holds(damage_, c.bounds)) continue;
        Damage(c.bounds);
        grew = true;
      }
    }
  }
  previous_.swap(current_);
  havePrevious_ = true;
  return compared;
}

bool FrameDamage::Touches(RectInt bounds) const { return Overlaps(bounds, damage_); }

void FrameDamage::Reset() {
  previous_.clear();
  current_.clear();
  havePrevious_ = false;
  damage_ = {};
  pass_ = Pass::Off;
}

}  // namespace engine
