// The desktop icon: the title's doll in a round, glossy badge under the title's sky. Drawn on a
// 512 grid and scaled, so every size shows the same picture.
#include "content/art/AppIcon.h"

#include <cmath>
#include <string>

#include "content/art/Doll.h"

namespace art {
namespace {

// The drawing functions below work in a 512-unit square. The badge centre sits 4 units above its
// middle, so the shadow circle of radius 246 spans y 6 to 498 and leaves more room below than
// above.
constexpr double kGrid = 512.0;
constexpr double kCx = 256.0, kCy = 252.0, kRadius = 232.0;

void Sky(cairo_t* cr) {
  Circle(cr, kCx, kCy, kRadius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kCy - kRadius, 0, kCy + kRadius);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.90, 1.0);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.91, 0.87, 1.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.86, 0.93);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  const double twinkles[][3] = {{120, 130, 16}, {400, 150, 12}, {96, 300, 10}, {418, 318, 14}};
  for (const auto& t : twinkles) {
    Twinkle(cr, t[0], t[1], t[2]);
    SetColor(cr, kWhite, 0.85);
    cairo_fill(cr);
  }
}

// The doll's head and shoulders, face frame scaled into the badge.
void Doll(cairo_t* cr) {
  Saved(cr, [&] {
    Circle(cr, kCx, kCy, kRadius - 4);
    cairo_clip(cr);
    const double k = 0.54;
    // Places the face-frame point (384, 384) at (256, 280), 28 units under the badge centre, at
    // 0.54 of its size.
    cairo_translate(cr, kCx - 384 * k, kCy + 28 - 384 * k);
    cairo_scale(cr, k, k);
    // The body is drawn in its own frame and brings the bare head with it. Leaving that frame
    // before the eyes and hair matters, because both are drawn in face coordinates.
    Saved(cr, [&] {
      doll::BodyToFace(cr);
      Pen body{cr, doll::kBodyLine};
      doll::DrawBody(body, 0, true);
    });
    Pen face{cr, doll::kFaceLine};
    doll::DrawEyes(face, LensColour(3));
    doll::DrawHairStyle(face, doll::Hair(3));
  });
}

// A soft white shine over the top half of the badge.
void Shine(cairo_t* cr) {
  Saved(cr, [&] {
    Circle(cr, kCx, kCy, kRadius - 10);
    cairo_clip(cr);
    Ellipse(cr, kCx - 20, kCy - kRadius * 0.62, kRadius * 0.78, kRadius * 0.36);
    // The white fades from 0.65 at the badge's top edge to nothing at y 194, so the shine ends
    // without a visible lower border.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kCy - kRadius, 0, kCy - kRadius * 0.25);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  });
  Gloss(cr, kCx - kRadius * 0.55, kCy - kRadius * 0.55, 26, 12, 0.9, -0.8);
}

void Rim(Pen& p) {
  cairo_t* cr = p.cr;
  Circle(cr, kCx, kCy, kRadius);
  StrokeLine(p, kWhite, 22);
  Circle(cr, kCx, kCy, kRadius + 11);
  StrokeLine(p, ui::kRose, 8);
  Circle(cr, kCx, kCy, kRadius - 11);
  StrokeLine(p, ui::kPink, 4, 0.8);
}

void Icon(cairo_t* cr, int size) {
  // From here on one unit is size / 512 pixels, for example 1/32 pixel at size 16. The order below
  // is back to front: shadow, sky, doll, shine, rim, star.
  cairo_scale(cr, size / kGrid, size / kGrid);
  Pen p{cr, 6};
  DropShadow(cr, [](cairo_t* k) { Circle(k, kCx, kCy, kRadius + 14); }, 8, 0.22);
  Sky(cr);
  Doll(cr);
  Shine(cr);
  Rim(p);
  Star(cr, kCx + kRadius * 0.72, kCy - kRadius * 0.72, 46, 21);
  FillLineWith(p, ui::kButter, Hex(0xF2B84A));
  Gloss(cr, kCx + kRadius * 0.68, kCy - kRadius * 0.78, 9, 5, 0.8, -0.6);
}

}  // namespace

void AddAppIcon(Catalog& c) {
  for (int size : kAppIconSizes) {
    const std::string n = std::to_string(size);
    // The lambda captures nothing, since the size comes back as w when the job is drawn. Entries
    // are square, so the height is ignored.
    c.Add(kAppIconTheme + n + "x" + n + "/apps/" + kAppId, size, size, [](Pen& p, int w, int) { Icon(p.cr, w); });
  }
}

}  // namespace art
