#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <cstdlib>

#include "engine/render/BoxCompositor.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemo.h"
#include "engine/render/TextureSurfaces.h"

namespace engine {
namespace {

constexpr int kAlphaCapacity = 64;

// The affine map that takes the user-space triangle p to the pattern-space triangle q.
std::optional<cairo_matrix_t> TriangleMap(const Vector2 p[3], const Vector2 q[3]) {
  const double ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[2].x - p[0].x, by = p[2].y - p[0].y;
  const double det = ax * by - bx * ay;
  if (std::fabs(det) < 1e-9) return std::nullopt;
  // Inverse of the user basis [a b].
  const double i00 = by / det, i01 = -bx / det, i10 = -ay / det, i11 = ax / det;
  const double cx = q[1].x - q[0].x, cy = q[1].y - q[0].y, dx = q[2].x - q[0].x, dy = q[2].y - q[0].y;
  cairo_matrix_t m;
  m.xx = cx * i00 + dx * i10;
  m.xy = cx * i01 + dx * i11;
  m.yx = cy * i00 + dy * i10;
  m.yy = cy * i01 + dy * i11;
  m.x0 = q[0].x - (m.xx * p[0].x + m.xy * p[0].y);
  m.y0 = q[0].y - (m.yx * p[0].x + m.yy * p[0].y);
  return m;
}

bool SameMap(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  auto near = [](double x, double y, double tol) { return std::fabs(x - y) <= tol; };
  return near(a.xx, b.xx, 1e-6) && near(a.xy, b.xy, 1e-6) && near(a.yx, b.yx, 1e-6) && near(a.yy, b.yy, 1e-6) &&
         near(a.x0, b.x0, 1e-3) && near(a.y0, b.y0, 1e-3);
}

Color32 TintBytes(Color tint) { return Color32(Color{tint.r, tint.g, tint.b, 1.0f}); }

// User space is device pixels flipped upside down, so whole user coordinates are pixel edges.
bool PixelAligned(cairo_t* cr) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  return ctm.xx == 1 && ctm.yy == -1 && ctm.xy == 0 && ctm.yx == 0 && ctm.x0 == std::floor(ctm.x0) &&
         ctm.y0 == std::floor(ctm.y0);
}

// Cuts the box drawn with map m (user space -> surface pixels) down to the part that can show texels
// of `content`; false when nothing is left. The cut lies on whole pixels and keeps a margin for the
// filter's reach, so every pixel drawn is drawn exactly as the whole box would draw it and every
// pixel left out would only have received transparent texels.
bool VisiblePart(const cairo_matrix_t& m, TexelRect content, int tw, int th, cairo_filter_t filter,
                 cairo_extend_t extend, Rect& box) {
  if (content.x0 <= 0 && content.y0 <= 0 && content.x1 >= tw && content.y1 >= th) return true;
  // Only axis-aligned maps and clamped edges: a repeated picture shows its content elsewhere too.
  if (m.xy != 0 || m.yx != 0 || m.xx == 0 || m.yy == 0 || extend != CAIRO_EXTEND_PAD) return true;
  const double margin = filter == CAIRO_FILTER_NEAREST ? 0.5 : 1.5;
  // Content in surface pixels (y down from the top row), widened by the filter's reach.
  const double sx0 = content.x0 - margin, sx1 = content.x1 + margin;
  const double sy0 = (th - content.y1) - margin, sy1 = (th - content.y0) + margin;
  // Back to user space through the inverse of the axis-aligned map.
  double ux0 = (sx0 - m.x0) / m.xx, ux1 = (sx1 - m.x0) / m.xx;
  double uy0 = (sy0 - m.y0) / m.yy, uy1 = (sy1 - m.y0) / m.yy;
  if (ux0 > ux1) std::swap(ux0, ux1);
  if (uy0 > uy1) std::swap(uy0, uy1);
  const double cx0 = std::max<double>(box.x, std::floor(ux0)), cx1 = std::min<double>(box.xMax(), std::ceil(ux1));
  const double cy0 = std::max<double>(box.y, std::floor(uy0)), cy1 = std::min<double>(box.yMax(), std::ceil(uy1));
  if (cx1 <= cx0 || cy1 <= cy0) return false;
  box = Rect{float(cx0), float(cy0), float(cx1 - cx0), float(cy1 - cy0)};
  return true;
}

bool Whole(double v) { return v == std::floor(v); }

// The clip cr starts with, in target pixels: known when it is one rectangle of whole pixels.
RectInt StartClip(cairo_t* cr, int w, int h, bool& known) {
  const RectInt target{0, 0, w, h};
  known = false;
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  if (!(ctm.xx == 1 && ctm.yy == 1 && ctm.xy == 0 && ctm.yx == 0 && ctm.x0 == 0 && ctm.y0 == 0)) return target;
  RectInt r = target;
  cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
  if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 0) {
    r = {0, 0, 0, 0};
    known = true;
  } else if (list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1) {
    const cairo_rectangle_t& q = list->rectangles[0];
    if (Whole(q.x) && Whole(q.y) && Whole(q.width) && Whole(q.height)) {
      r = Intersect({int(q.x), int(q.y), int(q.width), int(q.height)}, target);
      known = true;
    }
  }
  cairo_rectangle_list_destroy(list);
  return r;
}

}  // namespace

DrawContext::DrawContext(cairo_t* cr, int width, int height, const Camera* camera, FrameMemo* memo,
                         FrameDamage* damage)
    : cr_(cr), width_(width), height_(height), camera_(camera), memo_(memo), damage_(damage) {
  alphaStack_[0] = 1.0f;
  cairo_save(cr_);
  bool known;
  const RectInt clip = StartClip(cr_, width, height, known);
  clips_.push_back({clip, known, Signature().Add(clip).Add(known).value()});
  if (damage_ && damage_->redrawing()) {
    const RectInt d = damage_->damage();
    cairo_rectangle(cr_, d.x, d.y, d.width, d.height);
    cairo_clip(cr_);
  }
  cairo_translate(cr_, 0, height);
  cairo_scale(cr_, 1, -1);
}

bool DrawContext::Admit(std::uint64_t signature, RectInt bounds, bool exact, const Texture2D* texture,
                        const cairo_matrix_t* patternFromDevice) const {
  if (!damage_) return true;
  if (damage_->recording()) {
    FrameDamage::Call c;
    c.signature = Signature().Add(signature).Add(clips_.back().signature).value();
    c.bounds = bounds;
    c.exact = exact;
    c.texture = texture;
    c.upload = texture ? texture->uploadVersion() : 0;
    if (patternFromDevice) {
      c.patternFromDevice = *patternFromDevice;
      c.mapsTexels = true;
    }
    damage_->Add(c);
    return !damage_->measuring();
  }
  return !damage_->redrawing() || damage_->Touches(bounds);
}

RectInt DrawContext::PixelBounds(std::span<const Vector2> points, int margin) const {
  if (points.empty()) return {};
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const Vector2& p : points) {
    double x = p.x, y = p.y;
    cairo_user_to_device(cr_, &x, &y);
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  const double lim = 1 << 24;
  auto cut = [&](double v) { return int(std::clamp(v, -lim, lim)); };
  const int ix0 = cut(std::floor(x0)) - margin, iy0 = cut(std::floor(y0)) - margin;
  const int ix1 = cut(std::ceil(x1)) + margin, iy1 = cut(std::ceil(y1)) + margin;
  return Intersect({ix0, iy0, ix1 - ix0, iy1 - iy0}, clipPixels());
}

DrawContext::~DrawContext() {
  Unwind();
  cairo_restore(cr_);
}

bool DrawContext::Unwind() {
  const bool left = clipDepth_ > 0 || alphaDepth_ > 0 || alphaOverflow_ > 0;
  while (clipDepth_ > 0) PopClip();
  alphaDepth_ = 0;
  alphaOverflow_ = 0;
  return left;
}

cairo_t* DrawContext::cairo() const {
  if (memo_) memo_->AdmitUnknown();
  // Without a signature it never matches the last frame's calls: all of the target is damaged.
  static std::uint64_t unknowns = 0;
  Admit(Signature().Add('u').Add(++unknowns).value(), {0, 0, width_, height_}, false);
  return cr_;
}

cairo_t* DrawContext::cairoFor(std::uint64_t signature) const {
  if (memo_ && !memo_->Admit(signature)) return nullptr;
  if (!Admit(signature, {0, 0, width_, height_}, false)) return nullptr;
  return cr_;
}

cairo_t* DrawContext::cairoFor(std::uint64_t signature, Rect bounds, bool exactUnderClip) const {
  if (memo_ && !memo_->Admit(signature)) return nullptr;
  const Vector2 corners[2] = {bounds.min(), bounds.max()};
  // Antialiased edges reach a pixel beyond the drawing's own bounds.
  if (!Admit(signature, PixelBounds(corners, 2), exactUnderClip)) return nullptr;
  return cr_;
}

void DrawContext::PushClipRect(Rect r) {
  // Clips always apply, so that drawing resumed after skipped calls is clipped as they were.
  if (memo_) memo_->Admit(Signature().Add('c').Add(r).value());
  const Clip& outer = clips_.back();
  const Vector2 corners[2] = {r.min(), r.max()};
  double x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
  cairo_user_to_device(cr_, &x0, &y0);
  cairo_user_to_device(cr_, &x1, &y1);
  const bool whole = PixelAligned(cr_) && Whole(x0) && Whole(y0) && Whole(x1) && Whole(y1);
  clips_.push_back({PixelBounds(corners, 0), outer.known && whole, Signature().Add(outer.signature).Add(r).value()});
  cairo_save(cr_);
  cairo_rectangle(cr_, r.x, r.y, r.width, r.height);
  cairo_clip(cr_);
  ++clipDepth_;
}

void DrawContext::PopClip() {
  if (clipDepth_ == 0) return;
  if (memo_) memo_->Admit(Signature().Add('p').value());
  clips_.pop_back();
  cairo_restore(cr_);
  --clipDepth_;
}

void DrawContext::PushAlpha(float a) {
  if (alphaDepth_ + 1 >= kAlphaCapacity) {
    ++alphaOverflow_;
    return;
  }
  a = std::isfinite(a) ? (a < 0 ? 0 : (a > 1 ? 1 : a)) : 1.0f;
  alphaStack_[alphaDepth_ + 1] = alphaStack_[alphaDepth_] * a;
  ++alphaDepth_;
}

void DrawContext::PopAlpha() {
  if (alphaOverflow_ > 0) {
    --alphaOverflow_;
    return;
  }
  if (alphaDepth_ > 0) --alphaDepth_;
}

float DrawContext::alpha() const { return alphaStack_[alphaDepth_]; }

void DrawContext::FillQuad(const std::array<Vector2, 4>& c, Color color) {
  const float a = color.a * alpha();
  if (a <= 0) return;
  const std::uint64_t signature = Signature().Add('q').Add(c).Add(color).Add(a).value();
  if (memo_ && !memo_->Admit(signature)) return;
  // Cairo fills a rectangle, and shows glyphs, to the same pixels under any clip; not so a polygon.
  const bool rectangle = (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y) ||
                         (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x);
  if (!Admit(signature, PixelBounds(c, 1), rectangle)) return;
  cairo_move_to(cr_, c[0].x, c[0].y);
  for (int i = 1; i < 4; ++i) cairo_line_to(cr_, c[i].x, c[i].y);
  cairo_close_path(cr_);
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, a);
  cairo_fill(cr_);
}

void DrawContext::DrawTexture(const Texture2D& texture, const std::array<Vector2, 4>& c, Rect uv, Color tint) {
  // Bottom-left, top-left, top-right, bottom-right with their texture coordinates.
  const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.y}};
  static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
  DrawTriangles(&texture, std::span<const Vector2>(c.data(), 4), uvs, kQuad, tint);
}

bool DrawContext::DrawBox(cairo_surface_t* surface, const cairo_matrix_t& m, cairo_filter_t filter,
                          cairo_extend_t extend, float a, Rect box, std::uint64_t signature, const Texture2D& texture) {
  // Only on frames the renderer keeps (their targets are never Cairo's "clear" new surfaces).
  if (!(memo_ || damage_) || !clipKnown() || !PixelAligned(cr_)) return false;
  if (!(box.width > 0 && box.height > 0)) return false;
  // As Cairo: an alpha this close to one paints opaque, this close to zero paints nothing.
  double alpha = a;
  if (alpha < 1 && (alpha >= double(0xff00) / double(0xffff) || unsigned(alpha * 65535.0 + 0.5) >= 0xff00)) alpha = 1;
  if (alpha <= double(0x00ff) / double(0xffff) || unsigned(alpha * 65535.0 + 0.5) <= 0x00ff) return true;
  cairo_matrix_t ctm, inverse;
  cairo_get_matrix(cr_, &ctm);
  // The rectangle as cairo_rectangle puts it down: a corner, then steps (the context is y up).
  const BoxPath path{double(box.x) + ctm.x0, ctm.y0 - double(box.y), double(box.width), -double(box.height)};
  bool aligned;
  const RectInt covered = CoveredPixels(path, aligned);
  // Corners a hair off whole pixels round onto them in Cairo's fixed point, and Cairo then draws
  // otherwise than either case here: left to Cairo.
  if (aligned && !(Whole(path.x) && Whole(path.y) && Whole(path.w) && Whole(path.h))) return false;
  inverse = ctm;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return false;
  BoxComposite d;
  d.source = surface;
  cairo_matrix_multiply(&d.patternFromDevice, &inverse, &m);
  d.filter = filter;
  d.extend = extend;
  d.alpha = alpha;
  d.partialEdges = !aligned;
  d.box = path;
  d.area = Intersect(covered, clipPixels());
  if (d.area.width <= 0 || d.area.height <= 0) return true;  // clipped away: Cairo draws nothing either
  cairo_surface_t* target = cairo_get_target(cr_);
  if (!BoxCompositor::Handles(d, target)) return false;
  if (!Admit(signature, d.area, true, &texture, extend == CAIRO_EXTEND_PAD ? &d.patternFromDevice : nullptr)) return true;
  const bool cut = damage_ && damage_->redrawing();
  BoxCompositor::Composite(target, d, cut ? damage_->damage() : RectInt{0, 0, width_, height_});
  return true;
}

void DrawContext::DrawTriangles(const Texture2D* texture, std::span<const Vector2> positions,
                                std::span<const Vector2> uvs, std::span<const int> triangles, Color tint) {
  const float a = tint.a * alpha();
  if (a <= 0 || triangles.size() < 3) return;
  // Everything the call depends on but the texture's upload: damage maps a new upload's changed
  // texels to the screen instead of taking the whole call as changed.
  std::uint64_t signature = 0;
  if (memo_ || damage_) {
    Signature sig;
    sig.Add('t').Add(tint).Add(a).Bytes(positions.data(), positions.size_bytes()).Bytes(uvs.data(), uvs.size_bytes());
    sig.Bytes(triangles.data(), triangles.size_bytes());
    if (texture) sig.Add(texture).Add(texture->filterMode).Add(texture->wrapMode);
    signature = sig.value();
    if (memo_ && !memo_->Admit(Signature().Add(signature).Add(texture ? texture->uploadVersion() : 0).value())) return;
  }
  const std::size_t n = positions.size();
  auto valid = [&](int i) { return i >= 0 && std::size_t(i) < n; };

  if (!texture) {
    if (!Admit(signature, PixelBounds(positions, 1), false)) return;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
      const int i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
      if (!valid(i0) || !valid(i1) || !valid(i2)) continue;
      const Vector2 &p0 = positions[i0], &p1 = positions[i1], &p2 = positions[i2];
      const bool ccw = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y) > 0;
      cairo_move_to(cr_, p0.x, p0.y);
      cairo_line_to(cr_, ccw ? p1.x : p2.x, ccw ? p1.y : p2.y);
      cairo_line_to(cr_, ccw ? p2.x : p1.x, ccw ? p2.y : p1.y);
      cairo_close_path(cr_);
    }
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr_, tint.r, tint.g, tint.b, a);
    cairo_fill(cr_);
    return;
  }
  if (uvs.size() != n) return;
  TexelRect content;
  cairo_surface_t* surface = TextureSurfaces::Get(*texture, TintBytes(tint), &content);
  if (!surface) return;
  if (skipTransparent && content.empty()) return;  // every texel is transparent: drawing changes nothing
  const double tw = texture->width(), th = texture->height();
  const cairo_filter_t filter = texture->filterMode == FilterMode::Point ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
  const cairo_extend_t extend = texture->wrapMode == TextureWrapMode::Repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD;

  // Neighbouring triangles with one mapping (the two halves of a quad) are filled as one path, so
  // no seam shows between them.
  // Unscaled and shifted by whole pixels, every pixel centre falls on a texel centre, where a
  // bilinear filter gives the texel itself: the cheaper nearest filter draws the same pixels.
  auto filterFor = [&](const cairo_matrix_t& m) {
    const bool texelForPixel = skipTransparent && m.xx == 1 && m.yy == -1 && m.xy == 0 && m.yx == 0 &&
                               m.x0 == std::floor(m.x0) && m.y0 == std::floor(m.y0) && PixelAligned(cr_);
    return texelForPixel ? CAIRO_FILTER_NEAREST : filter;
  };
  auto flush = [&](const cairo_matrix_t& m) {
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_filter(pattern, filterFor(m));
    cairo_pattern_set_extend(pattern, extend);
    cairo_set_source(cr_, pattern);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    if (a >= 1.0f) {
      cairo_fill(cr_);
    } else {
      cairo_save(cr_);
      cairo_clip(cr_);
      cairo_paint_with_alpha(cr_, a);
      cairo_restore(cr_);
    }
    cairo_pattern_destroy(pattern);
  };

  // The common case, a quad that lands as an axis-aligned rectangle, goes down as a rectangle: Cairo
  // then composites boxes instead of rasterising a polygon.
  if (triangles.size() == 6 && n >= 4) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i : triangles) {
      if (!valid(i)) break;
      x0 = std::min(x0, positions[i].x);
      y0 = std::min(y0, positions[i].y);
      x1 = std::max(x1, positions[i].x);
      y1 = std::max(y1, positions[i].y);
    }
    bool boxy = x1 > x0 && y1 > y0;
    for (int i : triangles)
      boxy = boxy && valid(i) && (positions[i].x == x0 || positions[i].x == x1) && (positions[i].y == y0 || positions[i].y == y1);
    const int* tr = triangles.data();
    if (boxy) {
      const Vector2 p[3] = {positions[tr[0]], positions[tr[1]], positions[tr[2]]};
      const Vector2 p2[3] = {positions[tr[3]], positions[tr[4]], positions[tr[5]]};
      Vector2 q[3], q2[3];
      for (int k = 0; k < 3; ++k) {
        q[k] = {float(uvs[tr[k]].x * tw), float((1.0 - uvs[tr[k]].y) * th)};
        q2[k] = {float(uvs[tr[3 + k]].x * tw), float((1.0 - uvs[tr[3 + k]].y) * th)};
      }
      auto m = TriangleMap(p, q), m2 = TriangleMap(p2, q2);
      const double area = std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) +
                          std::fabs((p2[1].x - p2[0].x) * (p2[2].y - p2[0].y) - (p2[2].x - p2[0].x) * (p2[1].y - p2[0].y));
      // Two halves with one mapping that together cover the box.
      if (m && m2 && SameMap(*m, *m2) && std::fabs(area - 2.0 * (x1 - x0) * (y1 - y0)) < 1e-3 * area) {
        Rect box{x0, y0, x1 - x0, y1 - y0};
        if (skipTransparent && PixelAligned(cr_) && !VisiblePart(*m, content, texture->width(), texture->height(), filter, extend, box)) {
          cairo_new_path(cr_);
          return;
        }
        if (!DrawBox(surface, *m, filterFor(*m), extend, a, box, signature, *texture)) {
          const Vector2 corners[2] = {box.min(), box.max()};
          if (Admit(signature, PixelBounds(corners, 1), false, texture)) {
            cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
            flush(*m);
          }
        }
        cairo_new_path(cr_);
        return;
      }
    }
  }

  if (!Admit(signature, PixelBounds(positions, 1), false, texture)) return;
  std::optional<cairo_matrix_t> open;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int idx[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
    if (!valid(idx[0]) || !valid(idx[1]) || !valid(idx[2])) continue;
    const Vector2 p[3] = {positions[idx[0]], positions[idx[1]], positions[idx[2]]};
    // Pattern space is the surface: x right, y down from the top row; uv v = 0 is the bottom row.
    Vector2 q[3];
    for (int k = 0; k < 3; ++k) q[k] = {float(uvs[idx[k]].x * tw), float((1.0 - uvs[idx[k]].y) * th)};
    auto m = TriangleMap(p, q);
    if (!m) continue;
    if (open && !SameMap(*open, *m)) {
      flush(*open);
      open.reset();
    }
    // One winding for every triangle, so overlapping ones (both faces of a sheet) add up instead of cancelling.
    const bool ccw = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y) > 0;
    const Vector2& second = ccw ? p[1] : p[2];
    const Vector2& third = ccw ? p[2] : p[1];
    cairo_move_to(cr_, p[0].x, p[0].y);
    cairo_line_to(cr_, second.x, second.y);
    cairo_line_to(cr_, third.x, third.y);
    cairo_close_path(cr_);
    if (!open) open = m;
  }
  if (open) flush(*open);
  cairo_new_path(cr_);
}

}  // namespace engine
