/*
 * Describes rectangles by corner and size, deriving edges, centre and overlap on demand. Sizes are
 * neither checked nor normalised, so a negative width or height is kept as given.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector.h"

namespace engine {

// Axis-aligned rectangle from its minimum corner; y grows upwards.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 size() const { return {width, height}; }
  // The minimum edges belong to the rectangle and the maximum edges do not, so neighbours sharing
  // an edge never both contain a point, and a rectangle of zero size contains none.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons: rectangles that only touch along an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // Expects ordered corners: (2, 1) and (5, 3) give width 3 and height 2.
  static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  constexpr bool operator==(const Rect&) const = default;
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace engine
