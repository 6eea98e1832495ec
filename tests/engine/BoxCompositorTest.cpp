// Boxes of a picture composited with pixman against Cairo drawing the same box: whole, the pixels
// are Cairo's; a part composited alone gives the whole draw's pixels inside it and leaves the rest.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/BoxCompositor.h"

namespace {

using engine::BoxComposite;
using engine::BoxCompositor;
using engine::RectInt;

constexpr int kW = 257, kH = 301;

// Builds a repeatable noise picture in premultiplied colour. The caller owns the surface and must
// destroy it.
cairo_surface_t* Source(cairo_format_t format, int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(format, w, h);
  auto* p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
  // Cairo gives the stride in bytes, while p steps in 32-bit pixels.
  const int stride = cairo_image_surface_get_stride(s) / 4;
  std::uint32_t seed = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      // RGB24 pixels are opaque. In the other format about a third are opaque and the rest take
      // any alpha, so both plain copying and blending are exercised.
      std::uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255 : (seed >> 24) % 3 == 0 ? 255 : (seed >> 8) & 0xff;
      if (format == CAIRO_FORMAT_ARGB32 && x < w / 5) a = 0;  // a transparent band
      // ARGB32 holds premultiplied colour, so no channel may exceed alpha: a byte of 200 at alpha
      // 128 becomes 200 * 128 / 255 = 100. Alpha 0 makes the whole pixel zero.
      auto ch = [&](int shift) { return ((seed >> shift) & 0xff) * a / 255; };
      p[y * stride + x] = (a << 24) | (ch(16) << 16) | (ch(4) << 8) | ch(11);
    }
  // Cairo must be told that the pixels were written behind its back.
  cairo_surface_mark_dirty(s);
  return s;
}

// An opaque, uneven backdrop, so that a stray write or a wrong blend shows up as a changed pixel.
// The shift by 8 leaves the top byte clear for the alpha.
std::vector<std::uint32_t> Background() {
  std::vector<std::uint32_t> px(std::size_t(kW) * kH);
  for (int i = 0; i < kW * kH; ++i) px[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8);
  return px;
}

// The surface draws straight into the vector's memory, so the vector must outlive it and must not
// be resized meanwhile.
cairo_surface_t* Wrap(std::vector<std::uint32_t>& px) {
  return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(px.data()), CAIRO_FORMAT_ARGB32, kW,
                                             kH, kW * 4);
}

struct Case {
  const char* name;
  cairo_format_t format;
  int sw, sh;
  RectInt box;  // target pixels, y down
  cairo_filter_t filter;
  cairo_extend_t extend;
  double alpha;
  bool clipped;  // drawn inside a clip rectangle, as a scroll view or camera viewport does
  double edge = 0;  // moves the box's edges off whole pixels by this much
};

// Cairo as the renderer draws: the box filled with the pattern, or clipped to it and painted faded.
void CairoDraw(cairo_surface_t* target, cairo_surface_t* src, const Case& c, const cairo_matrix_t& m) {
  cairo_t* cr = cairo_create(target);
  if (c.clipped) {
    cairo_rectangle(cr, 20, 30, 190, 200);
    cairo_clip(cr);
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(src);
  // A pattern matrix leads from target coordinates to source coordinates, the reverse of a
  // placement matrix.
  cairo_pattern_set_matrix(pattern, &m);
  cairo_pattern_set_filter(pattern, c.filter);
  cairo_pattern_set_extend(pattern, c.extend);
  cairo_set_source(cr, pattern);
  // The factors move the four sides by different amounts. With edge 0.5, the box {100, -50, 300,
  // 380} starts at 100.5, -49.65 and measures 299.05 by 380.2. The same formula fills d.box in the
  // test and must stay in step with this one.
  cairo_rectangle(cr, c.box.x + c.edge, c.box.y + c.edge * 0.7, c.box.width - c.edge * 1.9, c.box.height + c.edge * 0.4);
  if (c.alpha >= 1) {
    cairo_fill(cr);
  } else {
    // Fill takes no alpha, so the box becomes a clip, which narrows any clip already set, and the
    // paint covers just what is left.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, c.alpha);
  }
  cairo_pattern_destroy(pattern);
  cairo_destroy(cr);
  cairo_surface_flush(target);
}

TEST(BoxCompositor, MatchesCairoWholeAndInAnyPart) {
  const Case cases[] = {
      {"downscaled picture", CAIRO_FORMAT_ARGB32, 1000, 1000, {13, 7, 173, 173}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false},
      {"opaque picture", CAIRO_FORMAT_RGB24, 640, 480, {-30, 40, 250, 190}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false},
      {"upscaled and faded", CAIRO_FORMAT_ARGB32, 37, 53, {5, 9, 211, 277}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 0.6, false},
      {"opaque faded", CAIRO_FORMAT_RGB24, 300, 200, {0, 0, 257, 301}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 0.37, false},
      {"off the edge and clipped", CAIRO_FORMAT_ARGB32, 512, 700, {100, -50, 300, 380}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, true},
      {"clipped and faded", CAIRO_FORMAT_ARGB32, 411, 97, {-10, 60, 240, 90}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 0.8, true},
      {"nearest", CAIRO_FORMAT_ARGB32, 64, 64, {3, 4, 200, 150}, CAIRO_FILTER_NEAREST, CAIRO_EXTEND_PAD, 1, false},
      {"unscaled at whole pixels", CAIRO_FORMAT_ARGB32, 120, 90, {40, 50, 120, 90}, CAIRO_FILTER_NEAREST, CAIRO_EXTEND_PAD, 1, false},
      {"tiled", CAIRO_FORMAT_ARGB32, 32, 32, {10, 10, 230, 280}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_REPEAT, 1, false},
      {"inside the source", CAIRO_FORMAT_ARGB32, 800, 800, {20, 20, 200, 200}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false},
      {"edges between pixels", CAIRO_FORMAT_ARGB32, 1000, 1000, {13, 7, 173, 173}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false, 0.37},
      {"opaque, edges between pixels", CAIRO_FORMAT_RGB24, 640, 480, {-30, 40, 250, 190}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false, 0.61},
      {"edges between pixels, clipped", CAIRO_FORMAT_ARGB32, 512, 700, {100, -50, 300, 380}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, true, 0.5},
      {"edges a hair off whole pixels", CAIRO_FORMAT_ARGB32, 300, 300, {30, 40, 150, 150}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false, 0.0011},
      {"upscaled, edges between pixels", CAIRO_FORMAT_ARGB32, 37, 53, {5, 9, 211, 277}, CAIRO_FILTER_BILINEAR, CAIRO_EXTEND_PAD, 1, false, 0.83},
  };
  // The whole target, a small block, a full-width strip, a single column, a 2x2 spot near the
  // corner of the first box, and a block ending exactly at the target's last pixel (180 + 77 =
  // 257, 200 + 101 = 301).
  const RectInt parts[] = {{0, 0, kW, kH}, {50, 60, 31, 17}, {0, 100, kW, 9}, {120, 0, 1, kH}, {14, 8, 2, 2}, {180, 200, 77, 101}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_surface_t* src = Source(c.format, c.sw, c.sh);
    // The box shows the source's middle part (or, tiled, 3.3 repeats of it), y flipped as the renderer's is.
    cairo_matrix_t m;
    const double u0 = c.sw * 0.05, u1 = c.extend == CAIRO_EXTEND_REPEAT ? c.sw * 3.3 : c.sw * 0.97;
    const double v0 = c.sh * 0.96, v1 = c.sh * 0.02;
    // Scale first, then the offset that puts the box's left edge at u0. For the first case xx =
    // (970 - 50) / 173 = 5.318 and x0 = 50 - 5.318 * 13 = -19.13, so x = 13 reads source column 50
    // and x = 186 reads 970. As v1 is less than v0, yy is negative, which gives the flip.
    cairo_matrix_init(&m, (u1 - u0) / c.box.width, 0, 0, (v1 - v0) / c.box.height, 0, 0);
    m.x0 = u0 - m.xx * c.box.x;
    m.y0 = v0 - m.yy * c.box.y;
    // This case is picked by its name, so renaming it would bring back the scaled matrix. Its box
    // has the source's own size, so a plain shift maps pixel to pixel.
    if (std::string(c.name) == "unscaled at whole pixels") cairo_matrix_init_translate(&m, -c.box.x, -c.box.y);

    std::vector<std::uint32_t> expected = Background();
    cairo_surface_t* et = Wrap(expected);
    CairoDraw(et, src, c, m);

    BoxComposite d;
    d.source = src;
    d.patternFromDevice = m;
    d.filter = c.filter;
    d.extend = c.extend;
    d.alpha = c.alpha;
    d.box = {c.box.x + c.edge, c.box.y + c.edge * 0.7, c.box.width - c.edge * 1.9, c.box.height + c.edge * 0.4};
    bool aligned;
    const RectInt covered = engine::CoveredPixels(d.box, aligned);
    d.partialEdges = !aligned;
    // Boxes on whole pixels must be reported as aligned; for shifted ones the answer is passed on
    // without a check.
    if (c.edge == 0) EXPECT_TRUE(aligned);
    // Must be the same clip rectangle that CairoDraw uses, or the two drawings would cover
    // different pixels.
    d.area = engine::Intersect(covered, c.clipped ? RectInt{20, 30, 190, 200} : RectInt{0, 0, kW, kH});
    // Some boxes start at negative coordinates or run past the far edge, so the area is cut to the
    // target.
    d.area = engine::Intersect(d.area, {0, 0, kW, kH});
    std::vector<std::uint32_t> whole = Background();
    cairo_surface_t* wt = Wrap(whole);
    ASSERT_TRUE(BoxCompositor::Handles(d, wt));
    BoxCompositor::Composite(wt, d, {0, 0, kW, kH});
    int differing = 0;
    // The comparison is exact: one channel off by one already counts as a differing pixel.
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != expected[i];
    EXPECT_EQ(differing, 0) << "pixels unlike Cairo's";

    for (const RectInt& part : parts) {
      std::vector<std::uint32_t> px = Background();
      const std::vector<std::uint32_t> before = px;
      cairo_surface_t* pt = Wrap(px);
      // The same description is drawn again with just the part changed, onto a fresh background,
      // so earlier parts can't hide a missing pixel.
      BoxCompositor::Composite(pt, d, part);
      int wrongInside = 0, touchedOutside = 0;
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const std::size_t i = std::size_t(y) * kW + x;
          const bool in = x >= part.x && x < part.x + part.width && y >= part.y && y < part.y + part.height;
          // Inside, the reference is the whole composite rather than Cairo's picture, so this
          // checks that the result doesn't depend on how the target is divided.
          if (in) wrongInside += px[i] != whole[i];
          else touchedOutside += px[i] != before[i];
        }
      EXPECT_EQ(wrongInside, 0) << "part " << part.x << "," << part.y << " " << part.width << "x" << part.height;
      EXPECT_EQ(touchedOutside, 0);
      cairo_surface_destroy(pt);
    }
    // The surfaces are released while the vectors they draw into still exist.
    cairo_surface_destroy(wt);
    cairo_surface_destroy(et);
    cairo_surface_destroy(src);
  }
}

}  // namespace
