/*
 * Builds pictures out of cairo paths in three layers: colour mixing, shape functions that append
 * outlines, and painters that fill, stroke, clip or blur them. The state they share is the cairo
 * context: a shape function leaves its path there, and FillLine, StrokeLine or FillRadial then
 * uses it up. Painters such as UnionFill, ClipTo and DropShadow take shapes as callbacks instead
 * and start from an empty path, so a path pending on the context is lost. Saving and restoring the
 * context does not bring back a path.
 */
#include "content/art/Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
RGB Mix(RGB a, RGB b, double t) {
  return RGB{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

RGB Line(RGB fill, double amount) { return Mix(fill, kInk, amount); }
RGB Lighter(RGB c, double t) { return Mix(c, kWhite, t); }
// Even t = 1 stops at 60% of the way to ink, so t = 0.5 moves the colour 30% there.
RGB Darker(RGB c, double t) { return Mix(c, Mix(c, kInk, 0.6), t); }

void SetColor(cairo_t* cr, RGB c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void Saved(cairo_t* cr, const std::function<void()>& f) {
  cairo_save(cr);
  f();
  cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the corners to half the shorter side: w = 100, h = 20, r = 30 gives r = 10, a capsule.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path the first arc would be joined to the previous current point by a stray
  // line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale is an invalid matrix and would put the context into an error state, so flat
  // ellipses add nothing to the path.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  // Restoring before any stroke keeps the pen round; under the rx, ry scale the line width would
  // be stretched too.
  cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

namespace {

// Polygon with each corner replaced by a quadratic-like curve, t = share of each edge used.
void RoundedPolygon(cairo_t* cr, const std::vector<Point>& v, double t) {
  const std::size_t n = v.size();
  if (n < 3) return;
  auto lerp = [](Point a, Point b, double k) { return Point{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; };
  cairo_new_sub_path(cr);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
    Point prev = v[(i + n - 1) % n], cur = v[i], next = v[(i + 1) % n];
    // The curve starts and ends a share t along the two edges at this corner. With t = 0.18 the
    // middle 64% of each edge stays straight, so t must stay below 0.5.
    Point a = lerp(cur, prev, t), b = lerp(cur, next, t);
    if (i == 0)
      cairo_move_to(cr, a.x, a.y);
    else
      cairo_line_to(cr, a.x, a.y);
    // Control points about two thirds of the way to the corner make the cubic match a quadratic
    // whose control point is the corner itself.
    Point c1 = lerp(a, cur, 0.66), c2 = lerp(b, cur, 0.66);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
  }
  cairo_close_path(cr);
}

// Converts a Catmull-Rom spline to Bezier segments, so the curve passes through every point given.
// Tension scales the handles: 0 gives straight segments, 1 the usual spline.
void AppendSmooth(cairo_t* cr, const std::vector<Point>& p, bool closed, double tension, bool moveFirst) {
  const int n = int(p.size());
  if (n < 2) return;
  // Neighbours outside the list wrap round on a closed curve and repeat the end point on an open
  // one. The double modulo is needed because -1 % n is negative.
  auto at = [&](int i) {
    if (closed) return p[std::size_t((i % n + n) % n)];
    return p[std::size_t(std::clamp(i, 0, n - 1))];
  };
  // With moveFirst false the points continue the current sub-path, which is how Limb joins its
  // second side to the first.
  if (moveFirst)
    cairo_move_to(cr, p[0].x, p[0].y);
  else
    cairo_line_to(cr, p[0].x, p[0].y);
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // For points at x = 0, 6, 12 and 18 with tension 1, the segment from 6 to 12 gets handles at 6
    // + 12 / 6 = 8 and 12 - 12 / 6 = 10.
    Point c1{p1.x + (p2.x - p0.x) / 6.0 * tension, p1.y + (p2.y - p0.y) / 6.0 * tension};
    Point c2{p2.x - (p3.x - p1.x) / 6.0 * tension, p2.y - (p3.y - p1.y) / 6.0 * tension};
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
}

}  // namespace

void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rotation) {
  std::vector<Point> v;
  for (int i = 0; i < points * 2; ++i) {
    // y grows downwards, so subtracting a quarter turn puts the first outer tip at the top. Five
    // points give ten vertices 36 degrees apart, alternating between the two radii.
    double a = rotation - M_PI / 2 + i * M_PI / points;
    double r = (i % 2 == 0) ? rOuter : rInner;
    v.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  RoundedPolygon(cr, v, 0.18);
}

// Runs from the bottom tip up the left side to the notch and back down the mirrored right side.
// The heart is s wide, and its handles are vertical at the widest points so the halves of each
// lobe meet smoothly.
void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.42 * s);
  cairo_curve_to(cr, cx - 0.12 * s, cy + 0.30 * s, cx - 0.5 * s, cy + 0.08 * s, cx - 0.5 * s, cy - 0.14 * s);
  cairo_curve_to(cr, cx - 0.5 * s, cy - 0.38 * s, cx - 0.2 * s, cy - 0.48 * s, cx, cy - 0.26 * s);
  cairo_curve_to(cr, cx + 0.2 * s, cy - 0.48 * s, cx + 0.5 * s, cy - 0.38 * s, cx + 0.5 * s, cy - 0.14 * s);
  cairo_curve_to(cr, cx + 0.5 * s, cy + 0.08 * s, cx + 0.12 * s, cy + 0.30 * s, cx, cy + 0.42 * s);
  cairo_close_path(cr);
}

void FlowerShape(cairo_t* cr, double cx, double cy, double r, int petals, double rotation) {
  cairo_new_sub_path(cr);
  const int steps = petals * 24;
  for (int i = 0; i <= steps; ++i) {
    double a = rotation + 2 * M_PI * i / steps;
    // The cosine peaks once per petal and the absolute value makes odd petal counts close up. With
    // 5 petals the radius is r at 0 degrees and falls to 0.62 r at 36 degrees; the square root
    // keeps petals broad and notches narrow.
    double k = std::fabs(std::cos(petals * (a - rotation) / 2));
    double rr = r * (0.62 + 0.38 * std::sqrt(k));
    double x = cx + std::sin(a) * rr, y = cy - std::cos(a) * rr;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void Twinkle(cairo_t* cr, double cx, double cy, double r) {
  const double k = 0.16 * r;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - r);
  // Both handles share one point near the centre, which pulls each side inwards and leaves four
  // sharp tips.
  cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
  cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
  cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
  cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
  cairo_close_path(cr);
}

void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts, double tension) {
  cairo_new_sub_path(cr);
  AppendSmooth(cr, pts, true, tension, true);
  cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Point>& pts, double tension) {
  AppendSmooth(cr, pts, false, tension, true);
}

// Outlines a tapered tube round the centre line c, where w holds the half width at each point.
// Lists of different length, or fewer than two points, draw nothing.
void Limb(cairo_t* cr, const std::vector<Point>& c, const std::vector<double>& w) {
  const std::size_t n = c.size();
  if (n < 2 || w.size() != n) return;
  std::vector<Point> left(n), right(n);
  std::vector<Point> tangent(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a point comes from its two neighbours; at either end the point itself
    // stands in for the missing one.
    Point a = c[i == 0 ? 0 : i - 1], b = c[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Coinciding neighbours would divide by zero; here the tangent becomes zero and both sides
    // fall on the centre point.
    if (len <= 0) len = 1;
    tangent[i] = {dx / len, dy / len};
    Point nrm{-tangent[i].y, tangent[i].x};
    left[i] = {c[i].x + nrm.x * w[i], c[i].y + nrm.y * w[i]};
    right[i] = {c[i].x - nrm.x * w[i], c[i].y - nrm.y * w[i]};
  }
  cairo_new_sub_path(cr);
  AppendSmooth(cr, left, false, 1.0, true);
  double ae = std::atan2(tangent[n - 1].y, tangent[n - 1].x);
  // The negative sweep passes through the direction of travel, so the cap bulges beyond the end
  // and finishes where the right side starts.
  cairo_arc_negative(cr, c[n - 1].x, c[n - 1].y, w[n - 1], ae + M_PI / 2, ae - M_PI / 2);
  // The right side is walked backwards to keep the outline one continuous loop; in forward order
  // it would cross itself.
  std::vector<Point> back(right.rbegin(), right.rend());
  AppendSmooth(cr, back, false, 1.0, false);
  double as = std::atan2(tangent[0].y, tangent[0].x);
  cairo_arc_negative(cr, c[0].x, c[0].y, w[0], as - M_PI / 2, as - 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Continues an existing path, so the current point must already be at a. The bumps go to the side
// of (dy, -dx): upwards on screen when running left to right.
void Scallops(cairo_t* cr, Point a, Point b, int count, double depth) {
  double dx = (b.x - a.x) / count, dy = (b.y - a.y) / count;
  double len = std::hypot(dx, dy);
  if (len <= 0) return;
  Point nrm{dy / len, -dx / len};
  for (int i = 0; i < count; ++i) {
    Point s{a.x + dx * i, a.y + dy * i}, e{a.x + dx * (i + 1), a.y + dy * (i + 1)};
    // A cubic with both handles at height k peaks at 0.75 k, so 1.33 makes the bump about as tall
    // as depth: 10 gives k = 13.3 and a peak near 9.98.
    double k = depth * 1.33;
    cairo_curve_to(cr, s.x + nrm.x * k, s.y + nrm.y * k, e.x + nrm.x * k, e.y + nrm.y * k, e.x, e.y);
  }
}

void FillLine(Pen& p, RGB fill, double alpha, double lineAmount) { FillLineWith(p, fill, Line(fill, lineAmount), alpha); }

// Uses up the current path. The stroke goes last and is centred on the edge, so half of its width
// covers the fill. Line width, join and cap stay set on the context.
void FillLineWith(Pen& p, RGB fill, RGB line, double alpha) {
  SetColor(p.cr, fill, alpha);
  cairo_fill_preserve(p.cr);
  SetColor(p.cr, line, alpha);
  cairo_set_line_width(p.cr, p.lw);
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(p.cr);
}

void StrokeLine(Pen& p, RGB line, double width, double alpha) {
  SetColor(p.cr, line, alpha);
  cairo_set_line_width(p.cr, width);
  cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(p.cr);
}

// Draws overlapping shapes as one silhouette. All outlines must be stroked before the first fill,
// because the fills then hide the inner halves and the lines where shapes overlap.
void UnionFill(Pen& p, const std::vector<PathFn>& shapes, RGB fill, RGB line) {
  cairo_t* cr = p.cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Only the outer half survives the fills, so a pen of 4 strokes 8 and shows 4, all of it outside
  // the shapes.
  cairo_set_line_width(cr, p.lw * 2);
  SetColor(cr, line);
  for (const auto& s : shapes) {
    cairo_new_path(cr);
    s(cr);
    cairo_stroke(cr);
  }
  SetColor(cr, fill);
  for (const auto& s : shapes) {
    cairo_new_path(cr);
    s(cr);
    cairo_fill(cr);
  }
}

void ClipTo(cairo_t* cr, const std::vector<PathFn>& shapes, const std::function<void()>& f) {
  cairo_save(cr);
  cairo_new_path(cr);
  // With the winding rule overlapping shapes clip as their union, provided they run the same way
  // round; the even-odd rule would punch holes in the overlaps.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (const auto& s : shapes) s(cr);
  cairo_clip(cr);
  f();
  cairo_restore(cr);
}

namespace {

// One box-blur pass of radius r over `lines` lines of `length` values: value i of line l is at
// l * across + i * along, so rows and columns of an image take the same pass.
void BoxPass(std::vector<int>& v, int lines, int length, int along, int across, int r) {
  // Results go to a separate line first, because the running sum still needs the unblurred values
  // behind it.
  std::vector<int> out(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    const std::size_t base = std::size_t(l) * std::size_t(across);
    long sum = 0;
    // Clamping the index repeats the edge values, so the window always holds 2r + 1 samples.
    for (int i = -r; i <= r; ++i) sum += v[base + std::size_t(std::clamp(i, 0, length - 1)) * std::size_t(along)];
    for (int i = 0; i < length; ++i) {
      out[std::size_t(i)] = int(sum / (2 * r + 1));
      sum += v[base + std::size_t(std::min(i + r + 1, length - 1)) * std::size_t(along)];
      sum -= v[base + std::size_t(std::max(i - r, 0)) * std::size_t(along)];
    }
    for (int i = 0; i < length; ++i) v[base + std::size_t(i) * std::size_t(along)] = out[std::size_t(i)];
  }
}

}  // namespace

// Runs f through a feathered mask of the shape. The target must be an image surface, since its
// size sets the mask size. The blur covers the whole mask, so the cost grows with the picture and
// not with the shape.
void SoftClip(cairo_t* cr, const PathFn& shape, double soft, const std::function<void()>& f, double grow) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  // Sharing the matrix puts the shape on the same pixels as in cr. It also means grow is in
  // drawing units, while soft is in pixels of the target.
  cairo_set_matrix(m, &matrix);
  cairo_new_path(m);
  shape(m);
  cairo_fill_preserve(m);
  if (grow != 0) {
    // Growing adds a band along the outline, shrinking takes one away.
    if (grow < 0) cairo_set_operator(m, CAIRO_OPERATOR_CLEAR);
    // A stroke is centred on the outline, so a grow of 3 needs a width of 6 to reach 3 units
    // outwards.
    cairo_set_line_width(m, 2 * std::abs(grow));
    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(m);
  }
  cairo_destroy(m);
  // Cairo must finish pending drawing before the pixels are read directly, and must be told
  // afterwards that they changed.
  cairo_surface_flush(mask);
  // Three box passes each way approximate a Gaussian of about soft / 2.
  const int r = std::max(1, int(std::lround(soft / 3.0)));
  unsigned char* px = cairo_image_surface_get_data(mask);
  // Rows may be padded, so stepping down one row takes the stride and not the width.
  const int stride = cairo_image_surface_get_stride(mask);
  std::vector<int> v(std::size_t(stride) * std::size_t(h));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = px[i];
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(v, h, w, 1, stride, r);  // rows
    BoxPass(v, w, h, stride, 1, r);  // columns
  }
  for (std::size_t i = 0; i < v.size(); ++i) px[i] = static_cast<unsigned char>(v[i]);
  cairo_surface_mark_dirty(mask);

  cairo_save(cr);
  // f draws into the group with the plain OVER operator; the caller's operator applies once, when
  // the finished group is laid down.
  const cairo_operator_t op = cairo_get_operator(cr);
  cairo_push_group(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  f();
  cairo_pop_group_to_source(cr);
  cairo_set_operator(cr, op);
  // The mask is already in target pixels, so it must be placed without the drawing matrix. The
  // group source keeps the matrix it was set under.
  cairo_identity_matrix(cr);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// Paints everything inside the current clip, so clip to the shape first. White fades out at 45% of
// the way from y0 to y1, then ink builds up to darkAlpha; the end colours continue beyond both
// ends.
void SoftShade(cairo_t* cr, double y0, double y1, double lightAlpha, double darkAlpha) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 1, 1, lightAlpha);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(g, 1.0, kInk.r, kInk.g, kInk.b, darkAlpha);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// Fills and uses up the current path; parts of it farther out than r get the outer colour.
void FillRadial(cairo_t* cr, double cx, double cy, double r, RGB inner, RGB outer) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.05, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  Ellipse(cr, 0, 0, rx, ry);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Moves the matrix rather than the shape, so the callback can use the same coordinates as the
// object. Call it before drawing the object, which then covers all but the offset edge.
void DropShadow(cairo_t* cr, const PathFn& shape, double dy, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, 0, dy);
  cairo_new_path(cr);
  shape(cr);
  SetColor(cr, kInk, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Stacks discs from back to front: shadow, dark rim, ring, then the face at 86% of r. The rim
// shows for 0.8 of the pen width.
void Plate(Pen& p, double cx, double cy, double r, RGB ring, RGB fill) {
  cairo_t* cr = p.cr;
  DropShadow(cr, [&](cairo_t* c) { Circle(c, cx, cy, r); }, r * 0.06, 0.16);
  Circle(cr, cx, cy, r);
  SetColor(cr, Line(ring, 0.35));
  cairo_fill(cr);
  Circle(cr, cx, cy, r - p.lw * 0.8);
  SetColor(cr, ring);
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.86);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  RGB top = Lighter(fill, 0.5), bottom = Mix(fill, ring, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Card(Pen& p, double x, double y, double w, double h, double r, RGB fill, RGB border) {
  cairo_t* cr = p.cr;
  // The shadow offset is 2% of the height but at least 3: a height of 100 gives 3, a height of 400
  // gives 8.
  DropShadow(cr, [&](cairo_t* c) { RoundRect(c, x, y, w, h, r); }, std::max(3.0, h * 0.02), 0.14);
  RoundRect(cr, x, y, w, h, r);
  SetColor(cr, fill);
  cairo_fill_preserve(cr);
  SetColor(cr, border);
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);
}

// Xorshift generator: the same starting state repeats the same sequence, and the state must not be
// zero because zero only yields zero.
std::uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The low 24 bits give a fraction from 0 up to but not including 1. A value of 0x800000 is one
// half, so the range 2 to 6 returns 4.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * (double(Next() & 0xFFFFFF) / double(0x1000000)); }

}  // namespace art
