#include "engine/render/BoxCompositor.h"

#include <pixman.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// The largest translation pixman's 16.16 transform takes with room for its deltas.
constexpr double kPixmanMaxInt = (pixman_fixed_1 >> 1) - pixman_fixed_e;
constexpr double kScalingEpsilon = 1.0 / 256.0;  // one unit of Cairo's 24.8 fixed point

// Rounds to 16.16 as Cairo does: to nearest, ties to even (the double's mantissa holds the result).
pixman_fixed_t Fixed1616(double d) {
  const double shifted = d + 103079215104.0;
  std::int64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  return pixman_fixed_t(std::int32_t(std::uint32_t(std::uint64_t(bits))));
}

bool UnityScale(const cairo_matrix_t& m) {
  const double det = m.xx * m.yy - m.yx * m.xy;
  if (std::fabs(det * det - 1.0) >= kScalingEpsilon) return false;
  if (std::fabs(m.xy) < kScalingEpsilon && std::fabs(m.yx) < kScalingEpsilon) return true;
  if (std::fabs(m.xx) < kScalingEpsilon && std::fabs(m.yy) < kScalingEpsilon) return true;
  return false;
}

// A translation by whole pixels (after the nearest filter's rounding): pixman then needs no
// transform at all, only an offset.
bool PixmanTranslation(const cairo_matrix_t& m, cairo_filter_t filter, int& ix, int& iy) {
  if (!(m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1)) return false;
  if (m.x0 == 0 && m.y0 == 0) return true;
  double tx = m.x0 + ix, ty = m.y0 + iy;
  if (filter == CAIRO_FILTER_NEAREST || filter == CAIRO_FILTER_FAST) {
    tx = std::ceil(tx - 0.5);
    ty = std::ceil(ty - 0.5);
  } else if (tx != std::floor(tx) || ty != std::floor(ty)) {
    return false;
  }
  if (std::fabs(tx) > kPixmanMaxInt || std::fabs(ty) > kPixmanMaxInt) return false;
  ix = int(std::lround(tx));
  iy = int(std::lround(ty));
  return true;
}

// The 16.16 transform, adjusted so that it agrees with the exact one at (xc, yc) in target space.
bool ToPixman(const cairo_matrix_t& m, pixman_transform_t& t, double xc, double yc) {
  t.matrix[0][0] = Fixed1616(m.xx);
  t.matrix[0][1] = Fixed1616(m.xy);
  t.matrix[0][2] = Fixed1616(m.x0);
  t.matrix[1][0] = Fixed1616(m.yx);
  t.matrix[1][1] = Fixed1616(m.yy);
  t.matrix[1][2] = Fixed1616(m.y0);
  t.matrix[2][0] = 0;
  t.matrix[2][1] = 0;
  t.matrix[2][2] = pixman_fixed_1;
  if (UnityScale(m)) return true;
  if (std::fabs(m.xx) > kPixmanMaxInt || std::fabs(m.xy) > kPixmanMaxInt || std::fabs(m.x0) > kPixmanMaxInt ||
      std::fabs(m.yx) > kPixmanMaxInt || std::fabs(m.yy) > kPixmanMaxInt || std::fabs(m.y0) > kPixmanMaxInt)
    return false;
  cairo_matrix_t inv = m;
  if (cairo_matrix_invert(&inv) != CAIRO_STATUS_SUCCESS) return true;
  for (int iteration = 0; iteration < 5; ++iteration) {
    pixman_vector_t v;
    v.vector[0] = Fixed1616(xc);
    v.vector[1] = Fixed1616(yc);
    v.vector[2] = pixman_fixed_1;
    if (!pixman_transform_point_3d(&t, &v)) return true;
    double x = pixman_fixed_to_double(v.vector[0]), y = pixman_fixed_to_double(v.vector[1]);
    cairo_matrix_transform_point(&inv, &x, &y);
    x -= xc;
    y -= yc;
    cairo_matrix_transform_distance(&m, &x, &y);
    const pixman_fixed_t dx = Fixed1616(x), dy = Fixed1616(y);
    t.matrix[0][2] -= dx;
    t.matrix[1][2] -= dy;
    if (dx == 0 && dy == 0) return true;
  }
  return true;
}

// Splits the translation between the transform and whole-pixel offsets as Cairo does (pixman
// limits both), then builds the transform. False when only an offset is needed.
bool TransformAndOffset(const cairo_matrix_t& matrix, cairo_filter_t filter, double xc, double yc,
                        pixman_transform_t& t, int& ix, int& iy, bool& ok) {
  ok = true;
  ix = iy = 0;
  if (PixmanTranslation(matrix, filter, ix, iy)) return false;
  cairo_matrix_t m = matrix;
  if (m.x0 != 0.0 || m.y0 != 0.0) {
    double tx = m.x0, ty = m.y0;
    double norm = std::max(std::fabs(tx), std::fabs(ty));
    for (int i = -1; i < 2; i += 2) {
      for (int j = -1; j < 2; j += 2) {
        double den = (m.xx + i) * (m.yy + j) - m.xy * m.yx;
        if (std::fabs(den) < DBL_EPSILON) continue;
        double x = m.y0 * m.xy - m.x0 * (m.yy + j);
        double y = m.x0 * m.yx - m.y0 * (m.xx + i);
        den = 1 / den;
        x *= den;
        y *= den;
        const double n = std::max(std::fabs(x), std::fabs(y));
        if (norm > n) {
          norm = n;
          tx = x;
          ty = y;
        }
      }
    }
    tx = std::floor(tx);
    ty = std::floor(ty);
    ix = int(-tx);
    iy = int(-ty);
    cairo_matrix_translate(&m, tx, ty);
  }
  ok = ToPixman(m, t, xc, yc);
  return true;
}

// The source pixels the area's pixel centres reach, as Cairo reckons it to drop the padding.
RectInt SampledArea(const cairo_matrix_t& m, cairo_filter_t filter, RectInt area) {
  if (m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0) return area;
  double x1 = area.x + 0.5, y1 = area.y + 0.5;
  double x2 = x1 + (area.width - 1), y2 = y1 + (area.height - 1);
  // Axis-aligned maps only (Handles), as Cairo maps the two extreme points.
  if (m.xx != 1.) {
    const double a = x1 * m.xx, b = x2 * m.xx;
    x1 = std::min(a, b);
    x2 = std::max(a, b);
  }
  if (m.x0 != 0.) {
    x1 += m.x0;
    x2 += m.x0;
  }
  if (m.yy != 1.) {
    const double a = y1 * m.yy, b = y2 * m.yy;
    y1 = std::min(a, b);
    y2 = std::max(a, b);
  }
  if (m.y0 != 0.) {
    y1 += m.y0;
    y2 += m.y0;
  }
  const double pad = filter == CAIRO_FILTER_NEAREST ? 0.004 : 0.495;
  const double sx1 = std::floor(x1 - pad), sy1 = std::floor(y1 - pad);
  const double sx2 = std::floor(x2 + pad) + 1.0, sy2 = std::floor(y2 + pad) + 1.0;
  return {int(sx1), int(sy1), int(sx2 - sx1), int(sy2 - sy1)};
}

}  // namespace

RectInt CoveredPixels(const BoxPath& b, bool& aligned) {
  // To 24.8 fixed point, rounding to nearest (ties to even) as Cairo does.
  auto fixed = [](double v) { return std::int64_t(std::nearbyint(v * 256.0)); };
  const std::int64_t ax = fixed(b.x), bx = ax + fixed(b.w), ay = fixed(b.y), by = ay + fixed(b.h);
  const std::int64_t fx0 = std::min(ax, bx), fx1 = std::max(ax, bx), fy0 = std::min(ay, by), fy1 = std::max(ay, by);
  aligned = fx0 % 256 == 0 && fx1 % 256 == 0 && fy0 % 256 == 0 && fy1 % 256 == 0;
  auto down = [](std::int64_t f) { return int(f >= 0 ? f / 256 : -((-f + 255) / 256)); };
  auto up = [&](std::int64_t f) { return -down(-f); };
  return {down(fx0), down(fy0), up(fx1) - down(fx0), up(fy1) - down(fy0)};
}

RectInt Intersect(RectInt a, RectInt b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool BoxCompositor::Handles(const BoxComposite& d, cairo_surface_t* target) {
  if (!d.source || cairo_surface_get_type(d.source) != CAIRO_SURFACE_TYPE_IMAGE) return false;
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return false;
  const cairo_format_t f = cairo_image_surface_get_format(d.source);
  if (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24) return false;
  if (d.filter != CAIRO_FILTER_NEAREST && d.filter != CAIRO_FILTER_BILINEAR) return false;
  if (d.extend != CAIRO_EXTEND_PAD && d.extend != CAIRO_EXTEND_REPEAT) return false;
  if (d.patternFromDevice.xy != 0 || d.patternFromDevice.yx != 0) return false;
  if (!(d.alpha > 0) || d.alpha > 1 || (d.partialEdges && d.alpha != 1)) return false;
  if (d.area.width <= 0 || d.area.height <= 0) return false;
  // Cairo turns a draw that samples one source pixel into a plain colour.
  const RectInt s = SampledArea(d.patternFromDevice, d.filter, d.area);
  if (s.width == 1 && s.height == 1) return false;
  pixman_transform_t t;
  int ix, iy;
  bool ok;
  TransformAndOffset(d.patternFromDevice, d.filter, d.area.x + d.area.width / 2., d.area.y + d.area.height / 2., t,
                     ix, iy, ok);
  return ok;
}

void BoxCompositor::Composite(cairo_surface_t* target, const BoxComposite& d, RectInt part) {
  const RectInt r = Intersect(d.area, part);
  if (r.width <= 0 || r.height <= 0) return;
  cairo_surface_flush(target);
  cairo_surface_flush(d.source);
  const int sw = cairo_image_surface_get_width(d.source), sh = cairo_image_surface_get_height(d.source);
  const bool opaque = cairo_image_surface_get_format(d.source) == CAIRO_FORMAT_RGB24;
  pixman_image_t* src = pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, sw, sh,
                                                 reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(d.source)),
                                                 cairo_image_surface_get_stride(d.source));
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, cairo_image_surface_get_width(target),
                                                 cairo_image_surface_get_height(target),
                                                 reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)),
                                                 cairo_image_surface_get_stride(target));
  pixman_transform_t t;
  int ix, iy;
  bool ok;
  // Fixed at the centre of the whole draw's area, whatever part is composited now.
  if (TransformAndOffset(d.patternFromDevice, d.filter, d.area.x + d.area.width / 2., d.area.y + d.area.height / 2., t,
                         ix, iy, ok)) {
    pixman_image_set_transform(src, &t);
    pixman_image_set_filter(src, d.filter == CAIRO_FILTER_NEAREST ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
  } else {
    pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  }
  // Padding is dropped when the whole draw samples inside the source.
  const RectInt s = SampledArea(d.patternFromDevice, d.filter, d.area);
  const bool inside = s.x >= 0 && s.y >= 0 && s.x + s.width <= sw && s.y + s.height <= sh;
  pixman_image_set_repeat(src, inside ? PIXMAN_REPEAT_NONE
                                      : (d.extend == CAIRO_EXTEND_REPEAT ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD));
  // An opaque source drawn whole replaces what is under it.
  const pixman_op_t op = opaque && d.alpha >= 1 && !d.partialEdges ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
  if (d.partialEdges) {
    // Pixels the box covers whole take the picture as they are (a coverage of 255 changes nothing),
    // the edge pixels through the box's coverage; Cairo splits its own draw the same way.
    bool aligned;
    const RectInt outer = CoveredPixels(d.box, aligned);
    const double x0 = std::min(d.box.x, d.box.x + d.box.w), x1 = std::max(d.box.x, d.box.x + d.box.w);
    const double y0 = std::min(d.box.y, d.box.y + d.box.h), y1 = std::max(d.box.y, d.box.y + d.box.h);
    // Inside by a pixel's margin more than the fixed-point rounding could move an edge.
    const int ix0 = int(std::ceil(x0 + 1.0 / 256)), ix1 = int(std::floor(x1 - 1.0 / 256));
    const int iy0 = int(std::ceil(y0 + 1.0 / 256)), iy1 = int(std::floor(y1 - 1.0 / 256));
    RectInt inner = Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, Intersect(outer, r));
    if (inner.width <= 0 || inner.height <= 0) inner = {r.x, r.y, 0, 0};
    else pixman_image_composite32(op, src, nullptr, dst, inner.x + ix, inner.y + iy, 0, 0, inner.x, inner.y, inner.width, inner.height);
    const RectInt strips[4] = {
        {r.x, r.y, r.width, inner.height > 0 ? inner.y - r.y : r.height},                        // above
        {r.x, inner.y + inner.height, r.width, inner.height > 0 ? r.y + r.height - inner.y - inner.height : 0},  // below
        {r.x, inner.y, inner.x - r.x, inner.height},                                             // left
        {inner.x + inner.width, inner.y, r.x + r.width - inner.x - inner.width, inner.height},   // right
    };
    for (const RectInt& e : strips) {
      if (e.width <= 0 || e.height <= 0) continue;
      // The box's coverage, rasterised by Cairo as it does for the whole fill (the same under any
      // clip): the same steps from a corner moved by whole pixels, so the same fixed-point corners.
      cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, e.width, e.height);
      cairo_t* cr = cairo_create(coverage);
      cairo_move_to(cr, d.box.x - e.x, d.box.y - e.y);
      cairo_rel_line_to(cr, d.box.w, 0);
      cairo_rel_line_to(cr, 0, d.box.h);
      cairo_rel_line_to(cr, -d.box.w, 0);
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
      cairo_destroy(cr);
      cairo_surface_flush(coverage);
      pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, e.width, e.height,
                                                      reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(coverage)),
                                                      cairo_image_surface_get_stride(coverage));
      pixman_image_composite32(op, src, mask, dst, e.x + ix, e.y + iy, 0, 0, e.x, e.y, e.width, e.height);
      pixman_image_unref(mask);
      cairo_surface_destroy(coverage);
    }
  } else {
    pixman_image_t* mask = nullptr;
    if (d.alpha < 1) {
      pixman_color_t c{0, 0, 0, std::uint16_t(d.alpha * 65535.0 + 0.5)};
      mask = pixman_image_create_solid_fill(&c);
    }
    pixman_image_composite32(op, src, mask, dst, r.x + ix, r.y + iy, 0, 0, r.x, r.y, r.width, r.height);
    if (mask) pixman_image_unref(mask);
  }
  pixman_image_unref(src);
  pixman_image_unref(dst);
  cairo_surface_mark_dirty_rectangle(target, r.x, r.y, r.width, r.height);
}

}  // namespace engine
