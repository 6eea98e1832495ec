// Pictures of the paint demonstration scene (folder "PAINTDEMO"): a surface, a colouring mask with
// closed black-outlined regions, three bitmap brushes with alpha and three seamless patterns.
#include <cmath>
#include <functional>
#include <string>

#include "content/art/Catalog.h"

namespace art {

namespace {

// Side of the square page pictures. MaskShapes places everything as fractions of it, while the
// line width and the frame inset in StrokeMask are fixed pixels.
constexpr int kSurface = 512;

// The closed outlines of the colouring page.
void MaskShapes(cairo_t* cr) {
  // Nothing is painted here: the shapes pile up in one path for StrokeMask to stroke, so each
  // helper has to add to the current path.
  const double s = kSurface;
  Heart(cr, s * 0.28, s * 0.3, s * 0.36);
  Star(cr, s * 0.72, s * 0.29, s * 0.2, s * 0.09, 5, 0);
  FlowerShape(cr, s * 0.28, s * 0.74, s * 0.18, 6);
  Circle(cr, s * 0.28, s * 0.74, s * 0.06);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, s * 0.56, s * 0.66);
  cairo_line_to(cr, s * 0.72, s * 0.52);
  cairo_line_to(cr, s * 0.88, s * 0.66);
  cairo_line_to(cr, s * 0.88, s * 0.9);
  cairo_line_to(cr, s * 0.56, s * 0.9);
  cairo_close_path(cr);
  // Ends at 0.76 + 0.14 = 0.9 of the page, so its bottom edge lies on the base of the pentagon and
  // the two outlines merge there.
  RoundRect(cr, s * 0.67, s * 0.76, s * 0.1, s * 0.14, 6);
}

void StrokeMask(cairo_t* cr) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 7);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  MaskShapes(cr);
  cairo_stroke(cr);
  RoundRect(cr, 6, 6, kSurface - 12, kSurface - 12, 24);
  cairo_stroke(cr);
}

void Paper(cairo_t* cr) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  // The constant seed is meant to give Surface and SurfaceLines the same specks, leaving the
  // outlines as their only difference.
  Rng rng(2);
  for (int i = 0; i < 400; ++i) {
    Circle(cr, rng.Uniform(0, kSurface), rng.Uniform(0, kSurface), rng.Uniform(0.6, 1.6));
    cairo_set_source_rgba(cr, 0.93, 0.9, 0.95, 1);
    cairo_fill(cr);
  }
}

// Draws f at the tile and its eight wrapped neighbours so motifs crossing an edge wrap around.
void Wrapped(cairo_t* cr, double w, const std::function<void()>& f) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      // f has to fill or stroke what it draws: the restore brings back the matrix and colour for
      // the next copy, but cairo does not save the path.
      cairo_save(cr);
      cairo_translate(cr, dx * w, dy * w);
      f();
      cairo_restore(cr);
    }
}

void StripePattern(cairo_t* cr, int w) {
  SetColor(cr, Hex(0xFFE3EE));
  cairo_paint(cr);
  // Diagonal stripes with a period that divides the tile, so they meet across every edge.
  const double period = w / 4.0;
  Wrapped(cr, w, [&] {
    // In a 64 tile the period is 16 and stripe k runs from x = 16k at the top to 16k - 64 at the
    // bottom. Moving the tile right by 64 puts stripe k on stripe k + 4, so the copies redraw the
    // same lines.
    for (int k = -4; k <= 8; ++k) {
      cairo_move_to(cr, k * period, 0);
      cairo_line_to(cr, k * period - w, w);
    }
    SetColor(cr, Hex(0xFF9EC4));
    cairo_set_line_width(cr, period * 0.4);
    cairo_stroke(cr);
  });
}

void DotPattern(cairo_t* cr, int w) {
  SetColor(cr, Hex(0xE3F2FF));
  cairo_paint(cr);
  Wrapped(cr, w, [&] {
    // Rows are x, y and radius as fractions of the tile. The first dot sits on the corner, so its
    // quarters in the four corners come from the wrapped copies.
    const double pts[][3] = {{0, 0, 0.16}, {0.5, 0.5, 0.16}, {0.25, 0.75, 0.07}, {0.75, 0.25, 0.07}};
    for (const auto& d : pts) Circle(cr, d[0] * w, d[1] * w, d[2] * w);
    SetColor(cr, Hex(0x8FC2F5));
    cairo_fill(cr);
  });
}

void HeartPattern(cairo_t* cr, int w) {
  SetColor(cr, Hex(0xF1E8FF));
  cairo_paint(cr);
  // Two opposite quarters are darkened to make a 2 x 2 check. The hearts below are centred on the
  // dark squares, the stars on the light ones.
  cairo_rectangle(cr, 0, 0, w / 2.0, w / 2.0);
  cairo_rectangle(cr, w / 2.0, w / 2.0, w / 2.0, w / 2.0);
  SetColor(cr, Hex(0xE2D2FA));
  cairo_fill(cr);
  Wrapped(cr, w, [&] {
    Heart(cr, w * 0.25, w * 0.25, w * 0.3);
    Heart(cr, w * 0.75, w * 0.75, w * 0.3);
    SetColor(cr, Hex(0xB894EC));
    cairo_fill(cr);
    Star(cr, w * 0.75, w * 0.25, w * 0.1, w * 0.045);
    Star(cr, w * 0.25, w * 0.75, w * 0.1, w * 0.045);
    SetColor(cr, Hex(0xFFD36B));
    cairo_fill(cr);
  });
}

void SoftBrush(cairo_t* cr, int w) {
  const double c = w / 2.0;
  // Alpha falls from 1 at the centre to 0 at radius c. Cairo extends the last stop outwards, so
  // the corners beyond the circle stay transparent.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void StarBrush(cairo_t* cr, int w) {
  Star(cr, w / 2.0, w / 2.0 + 2, w * 0.47, w * 0.21);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_fill(cr);
}

void HeartBrush(cairo_t* cr, int w) {
  Heart(cr, w / 2.0, w / 2.0 + 2, w * 0.92);
  cairo_set_source_rgb(cr, 0.9, 0.3, 0.5);
  cairo_fill(cr);
}

}  // namespace

void AddPaintDemo(Catalog& c) {
  const std::string d = "PAINTDEMO/";
  c.Add(d + "Surface", kSurface, kSurface, [](Pen& p, int, int) { Paper(p.cr); });
  c.Add(d + "SurfaceLines", kSurface, kSurface, [](Pen& p, int, int) {
    Paper(p.cr);
    StrokeMask(p.cr);
  });
  // Uses the same StrokeMask as SurfaceLines at the same size, so the two sets of outlines
  // coincide pixel for pixel; the background is plain white, without specks.
  c.Add(d + "Mask", kSurface, kSurface, [](Pen& p, int, int) {
    cairo_set_source_rgb(p.cr, 1, 1, 1);
    cairo_paint(p.cr);
    StrokeMask(p.cr);
  });
  c.Add(d + "Brush1", 64, 64, [](Pen& p, int w, int) { SoftBrush(p.cr, w); });
  c.Add(d + "Brush2", 64, 64, [](Pen& p, int w, int) { StarBrush(p.cr, w); });
  c.Add(d + "Brush3", 64, 64, [](Pen& p, int w, int) { HeartBrush(p.cr, w); });
  c.Add(d + "Pattern1", 64, 64, [](Pen& p, int w, int) { StripePattern(p.cr, w); });
  c.Add(d + "Pattern2", 64, 64, [](Pen& p, int w, int) { DotPattern(p.cr, w); });
  c.Add(d + "Pattern3", 128, 128, [](Pen& p, int w, int) { HeartPattern(p.cr, w); });
}

}  // namespace art
