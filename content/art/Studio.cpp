// The make-up studio's pictures: tools (resting and in use), make-up brushes, status icons, spa
// patterns, cucumber slices, pimples, stage flowers, the side view tab, clean layers, backgrounds.
#include <array>
#include <cmath>
#include <string>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"
#include "content/art/Studio.h"

namespace art {

namespace {

using doll::kFace;

constexpr RGB kSoap = Hex(0xA8E6CF);
constexpr RGB kBubbleLine = Hex(0x9CC8EA);
// Shared by the drops and the jets of the shower head, so the water looks the same in both.
constexpr RGB kWater = Hex(0x8FD3FF);
constexpr RGB kChrome = Hex(0xCFE3F7);
// Used for the paste on the brush and in the bowl, which keeps the resting and the working picture
// in step.
constexpr RGB kPaste = Hex(0x9AD77E);
constexpr RGB kRind = Hex(0x5FAE5A);
constexpr RGB kFlesh = Hex(0xDDF6C8);
constexpr RGB kTowel = Hex(0xFFC8DA);
constexpr RGB kWood = Hex(0xFFD9A8);

// Maps a 200 x 200 design box onto a w x h picture, centred.
void InBox(cairo_t* cr, int w, int h, const std::function<void()>& f) {
  // The smaller side sets the scale, so the design is never stretched. A 240 x 240 picture gives k
  // = 1.2, and line widths grow with it: 4.5 in the design comes out as 5.4.
  const double k = std::min(w, h) / 200.0;
  cairo_save(cr);
  cairo_translate(cr, (w - 200 * k) / 2, (h - 200 * k) / 2);
  cairo_scale(cr, k, k);
  f();
  cairo_restore(cr);
}

// Draws a shaded ball centred on x, y. Sizes are fractions of r, so small and large bubbles keep
// the same look.
void Bubble(Pen& p, double x, double y, double r) {
  cairo_t* cr = p.cr;
  Circle(cr, x, y, r);
  // The inner circle is shifted up and to the left of the outer one, which moves the bright spot
  // off centre and makes the disc look round.
  cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.93, 0.97, 1, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.88, 1, 0.85);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, kBubbleLine);
  // The rim is thinner than the pen's usual line but never below 1.5: a pen of 4 gives 2.4, while
  // a pen of 2 would give 1.2 and is raised.
  cairo_set_line_width(cr, std::max(1.5, p.lw * 0.6));
  cairo_stroke(cr);
  Gloss(cr, x - r * 0.35, y - r * 0.35, r * 0.28, r * 0.16, 0.9, -0.7);
}

// x, y is a point inside the drop, not its tip. With s = 20 the tip is 20 above it, the bottom
// 18.8 below it and the body 24.8 wide. alpha scales the fill, the outline and the gloss together,
// so the drop fades as a whole.
void Drop(Pen& p, double x, double y, double s, double alpha = 1.0) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - s);
  cairo_curve_to(cr, x + s * 0.3, y - s * 0.4, x + s * 0.62, y - s * 0.05, x + s * 0.62, y + s * 0.32);
  // From 0 to pi the arc runs through the bottom, as y points down. It starts where the first
  // curve ended, so no joining line appears.
  cairo_arc(cr, x, y + s * 0.32, s * 0.62, 0, M_PI);
  cairo_curve_to(cr, x - s * 0.62, y - s * 0.05, x - s * 0.3, y - s * 0.4, x, y - s);
  cairo_close_path(cr);
  SetColor(cr, kWater, 0.85 * alpha);
  cairo_fill_preserve(cr);
  SetColor(cr, Line(kWater, 0.4), alpha);
  cairo_set_line_width(cr, std::max(1.5, p.lw * 0.6));
  cairo_stroke(cr);
  Gloss(cr, x - s * 0.22, y + s * 0.18, s * 0.14, s * 0.24, 0.85 * alpha, 0.3);
}

// The bar is designed around the origin and then moved and turned, so angle rotates it about its
// own centre.
void SoapBar(Pen& p, double cx, double cy, double angle) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  DropShadow(cr, [](cairo_t* c) { RoundRect(c, -56, -30, 112, 64, 26); }, 6);
  RoundRect(cr, -56, -32, 112, 64, 26);
  FillLine(p, kSoap);
  RoundRect(cr, -44, -22, 88, 44, 18);
  SetColor(cr, Lighter(kSoap, 0.35));
  cairo_fill(cr);
  Heart(cr, 0, 2, 34);
  FillLine(p, Hex(0xFFB3CC));
  Gloss(cr, -30, -16, 14, 5, 0.7, 0);
  cairo_restore(cr);
}

void SoapRest(Pen& p) {
  cairo_t* cr = p.cr;
  Ellipse(cr, 100, 148, 84, 24);
  FillLine(p, Hex(0xBFE0FF));
  Ellipse(cr, 100, 142, 70, 16);
  SetColor(cr, Hex(0xDDEEFF));
  cairo_fill(cr);
  SoapBar(p, 100, 112, 0);
  Bubble(p, 60, 60, 16);
  Bubble(p, 86, 44, 11);
  Bubble(p, 140, 58, 13);
}

void SoapInUse(Pen& p) {
  SoapBar(p, 100, 118, -0.3);
  // Centre x, centre y and radius of the bubbles; later rows are painted over earlier ones.
  const double b[][3] = {{62, 70, 20}, {96, 56, 24}, {134, 64, 19}, {80, 40, 13}, {118, 34, 14}, {150, 90, 12},
                         {48, 100, 12}};
  for (const auto& v : b) Bubble(p, v[0], v[1], v[2]);
}

void Swab(Pen& p, double x0, double y0, double x1, double y1) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  // The stick gets its outline by being stroked twice: first 14 wide in the darker colour, then
  // narrower in the light one. With a pen of 4.5 the light core is 5 wide and 4.5 shows on each
  // side, so the pen has to stay below 7.
  StrokeLine(p, Line(Hex(0xBFE3FF), 0.4), 14);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  StrokeLine(p, Hex(0xBFE3FF), 14 - p.lw * 2);
  // The direction of the stick, so that the long axis of the cotton buds follows it at any slant.
  const double a = std::atan2(y1 - y0, x1 - x0);
  for (double t : {0.0, 1.0}) {
    double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    Ellipse(cr, 0, 0, 22, 15);
    FillLine(p, kWhite, 1.0, 0.3);
    cairo_restore(cr);
  }
  Gloss(cr, x0 - 4, y0 - 6, 7, 4, 0.8, a);
}

void PimpleRest(Pen& p) {
  cairo_t* cr = p.cr;
  // The swabs run down to y = 140 and the cup begins at 112, so the cup has to be painted after
  // them to look as if it held them.
  Swab(p, 80, 48, 100, 140);
  Swab(p, 122, 52, 104, 140);
  cairo_new_path(cr);
  cairo_move_to(cr, 54, 112);
  cairo_line_to(cr, 146, 112);
  cairo_line_to(cr, 136, 178);
  cairo_curve_to(cr, 134, 186, 66, 186, 64, 178);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFC7DD));
  Heart(cr, 100, 146, 30);
  FillLine(p, kWhite, 1.0, 0.3);
}

void PimpleInUse(Pen& p) {
  Swab(p, 40, 40, 158, 158);
  Twinkle(p.cr, 64, 22, 12);
  SetColor(p.cr, ui::kButter);
  cairo_fill(p.cr);
}

// The head is drawn around the origin with the handle pointing up, then turned by angle, so the
// jets and the drops turn with it.
void ShowerHead(Pen& p, double cx, double cy, double angle, bool spraying) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  // The water is painted first, so the face of the head covers the start of the jets. They leave
  // 12 units apart and are 22 apart at their ends, which spreads them like a fan.
  if (spraying) {
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, i * 12, 30);
      cairo_line_to(cr, i * 22, 96);
      StrokeLine(p, kWater, 5, 0.75);
    }
    Drop(p, -30, 100, 10);
    Drop(p, 8, 112, 12);
    Drop(p, 40, 96, 9);
  }
  RoundRect(cr, -12, -100, 24, 80, 12);
  FillLine(p, Hex(0xFFB7CF));
  cairo_new_path(cr);
  cairo_move_to(cr, -40, 30);
  cairo_curve_to(cr, -40, -14, -24, -28, 0, -28);
  cairo_curve_to(cr, 24, -28, 40, -14, 40, 30);
  cairo_close_path(cr);
  FillLine(p, kChrome);
  Ellipse(cr, 0, 30, 40, 9);
  FillLine(p, Hex(0xE9F3FF));
  for (int i = -2; i <= 2; ++i) {
    Circle(cr, i * 13, 30, 2.6);
    SetColor(cr, Hex(0x7EA8D0));
    cairo_fill(cr);
  }
  Gloss(cr, -18, -6, 7, 14, 0.6, 0.3);
  cairo_restore(cr);
}

void ShowerRest(Pen& p) { ShowerHead(p, 100, 116, 0, false); }
void ShowerInUse(Pen& p) { ShowerHead(p, 112, 84, 0.55, true); }

// The origin is the bristle end and the handle runs 160 units along positive y, so the tip stays
// near tipX, tipY whatever the angle.
void FlatBrush(Pen& p, double tipX, double tipY, double angle, RGB paste) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  RoundRect(cr, -12, 60, 24, 100, 12);
  FillLine(p, Hex(0xFFB7CF));
  RoundRect(cr, -18, 40, 36, 26, 6);
  FillLine(p, Hex(0xE8ECF5));
  cairo_new_path(cr);
  cairo_move_to(cr, -18, 42);
  cairo_line_to(cr, -22, 4);
  cairo_curve_to(cr, -22, -4, 22, -4, 22, 4);
  cairo_line_to(cr, 18, 42);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFF1D2));
  cairo_new_path(cr);
  // The paste follows the bristle outline again from y = 18 to the end and bulges slightly
  // further, so no bristle shows at the tip. Its lower edge is a wave.
  cairo_move_to(cr, -22, 18);
  cairo_line_to(cr, -22, 4);
  cairo_curve_to(cr, -22, -6, 22, -6, 22, 4);
  cairo_line_to(cr, 22, 18);
  cairo_curve_to(cr, 10, 24, -10, 12, -22, 18);
  cairo_close_path(cr);
  FillLine(p, paste);
  Gloss(cr, -6, 4, 8, 3, 0.6, 0);
  cairo_restore(cr);
}

void PackRest(Pen& p) {
  cairo_t* cr = p.cr;
  // The brush goes first so that the bowl is painted over part of its handle.
  FlatBrush(p, 74, 60, -0.5, kPaste);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 112);
  cairo_line_to(cr, 170, 112);
  cairo_curve_to(cr, 166, 160, 136, 180, 100, 180);
  cairo_curve_to(cr, 64, 180, 34, 160, 30, 112);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFD1E1));
  Ellipse(cr, 100, 112, 70, 14);
  FillLine(p, kPaste);
  Gloss(cr, 76, 108, 16, 4, 0.55, 0);
  FlowerShape(cr, 100, 148, 14, 5);
  FillLine(p, kWhite, 1.0, 0.3);
}

// A turn of -0.785, an eighth of a circle, sends the handle to the lower right; its end lies near
// (153, 153), still inside the 200 box.
void PackInUse(Pen& p) { FlatBrush(p, 40, 40, -0.785, kPaste); }

// Sizes are fractions of r, so the same slice serves the small ones on the plate (36) and the
// large ones for the eyes (about 71).
void CucumberSlice(Pen& p, double cx, double cy, double r, double angle) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  DropShadow(cr, [r](cairo_t* c) { Circle(c, 0, 0, r); }, r * 0.06);
  // Rind, pale ring and flesh are full discs painted from the largest to the smallest; what stays
  // visible of each is the band between its radius and the next.
  Circle(cr, 0, 0, r);
  FillLine(p, kRind);
  Circle(cr, 0, 0, r * 0.88);
  SetColor(cr, Hex(0xB8E59A));
  cairo_fill(cr);
  Circle(cr, 0, 0, r * 0.8);
  FillRadial(cr, -r * 0.2, -r * 0.2, r * 0.9, Lighter(kFlesh, 0.5), kFlesh);
  for (int i = 0; i < 3; ++i) {
    // Three seed chambers, 120 degrees apart. The rotation is saved and restored on each pass, so
    // the angles do not add up.
    double a = i * 2 * M_PI / 3;
    cairo_save(cr);
    cairo_rotate(cr, a);
    Ellipse(cr, 0, -r * 0.3, r * 0.12, r * 0.22);
    SetColor(cr, Hex(0xB9E39C));
    cairo_fill(cr);
    // k takes the values -1 and 1 only, which places two seeds side by side with one slightly
    // lower than the other.
    for (int k = -1; k <= 1; k += 2) {
      Ellipse(cr, k * r * 0.05, -r * 0.32 + k * r * 0.08, r * 0.035, r * 0.06);
      SetColor(cr, Hex(0xF4FCE8));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  Gloss(cr, -r * 0.35, -r * 0.4, r * 0.2, r * 0.09, 0.7, -0.6);
  cairo_restore(cr);
}

void CucumberRest(Pen& p) {
  cairo_t* cr = p.cr;
  Ellipse(cr, 100, 128, 88, 40);
  FillLine(p, Hex(0xFFF3F8), 1.0, 0.25);
  Ellipse(cr, 100, 124, 70, 28);
  SetColor(cr, Hex(0xFFE3EE));
  cairo_fill(cr);
  CucumberSlice(p, 72, 112, 36, 0.2);
  // The two slices overlap between x = 90 and x = 108, and the one drawn later lies on top.
  CucumberSlice(p, 126, 108, 36, -0.3);
}

void Jar(Pen& p, double cx, double cy, bool open) {
  cairo_t* cr = p.cr;
  RoundRect(cr, cx - 52, cy - 20, 104, 70, 18);
  FillLine(p, Hex(0xFFF2F8));
  RoundRect(cr, cx - 40, cy - 2, 80, 30, 10);
  SetColor(cr, Hex(0xFFD6E6));
  cairo_fill(cr);
  Heart(cr, cx, cy + 13, 22);
  FillLine(p, Hex(0xFF9EC4));
  // The body is the same in both states; an open jar shows its rim with a swirl of cream, a closed
  // one gets the lid over the same edge.
  if (open) {
    Ellipse(cr, cx, cy - 20, 52, 12);
    FillLine(p, kWhite, 1.0, 0.3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 30, cy - 22);
    cairo_curve_to(cr, cx - 34, cy - 50, cx + 10, cy - 64, cx + 8, cy - 40);
    cairo_curve_to(cr, cx + 6, cy - 30, cx + 26, cy - 32, cx + 30, cy - 22);
    cairo_close_path(cr);
    FillLine(p, kWhite, 1.0, 0.3);
    Gloss(cr, cx - 12, cy - 44, 6, 3, 0.9, -0.5);
  } else {
    RoundRect(cr, cx - 56, cy - 44, 112, 30, 12);
    FillLine(p, Hex(0xFFB7CF));
    Gloss(cr, cx - 30, cy - 34, 16, 4, 0.6, 0);
  }
}

void CreamRest(Pen& p) { Jar(p, 100, 112, false); }
void CreamInUse(Pen& p) {
  cairo_save(p.cr);
  // Moving to (100, 110), turning and moving back tilts the jar about that point. A plain rotation
  // would swing it around the picture's corner.
  cairo_translate(p.cr, 100, 110);
  cairo_rotate(p.cr, -0.25);
  cairo_translate(p.cr, -100, -110);
  Jar(p, 100, 120, true);
  cairo_restore(p.cr);
  // Drawn after the restore, so the sparkle stays upright. Twinkle only lays down the path, and
  // the colour and fill come from the next calls.
  Twinkle(p.cr, 150, 40, 12);
  SetColor(p.cr, ui::kButter);
  cairo_fill(p.cr);
}

void LensCup(Pen& p, double cx, double cy, RGB c, const char* letter) {
  cairo_t* cr = p.cr;
  Circle(cr, cx, cy, 36);
  FillLine(p, c);
  Circle(cr, cx, cy, 26);
  SetColor(cr, Lighter(c, 0.5));
  cairo_fill(cr);
  DrawLabel(cr, letter, cx, cy, 26, Line(c, 0.5), kWhite, 0);
}

void LensRest(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 36, 92, 128, 30, 14);
  FillLine(p, Hex(0xEDE4FF));
  LensCup(p, 60, 100, ui::kSky, "L");
  LensCup(p, 140, 100, ui::kPink, "R");
}

// The lens is painted after the stick and hides its upper end at (70, 70), so it seems to sit on
// the tip.
void LensInUse(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_move_to(cr, 70, 70);
  cairo_line_to(cr, 160, 160);
  StrokeLine(p, Line(ui::kLilac, 0.4), 16);
  cairo_move_to(cr, 70, 70);
  cairo_line_to(cr, 160, 160);
  // The second stroke leaves the wider, darker one visible as an outline: with a pen of 4.5 the
  // inside is 7 wide.
  StrokeLine(p, ui::kLilac, 16 - p.lw * 2);
  Ellipse(cr, 58, 58, 34, 30);
  cairo_pattern_t* g = cairo_pattern_create_radial(50, 50, 4, 58, 58, 34);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.78, 1, 0.85);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Line(ui::kSky, 0.4));
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);
  Gloss(cr, 46, 46, 10, 5, 0.9, -0.7);
}

void TowelRest(Pen& p) {
  cairo_t* cr = p.cr;
  for (int i = 0; i < 2; ++i) {
    RGB c = i ? kTowel : ui::kSky;
    // The first towel lies at y = 128 and the second at 88, exactly one towel height of 40 above
    // it, so the two stack without a gap.
    double y = 128 - i * 40;
    RoundRect(cr, 34, y, 132, 40, 16);
    FillLine(p, c);
    cairo_move_to(cr, 50, y + 20);
    cairo_line_to(cr, 150, y + 20);
    StrokeLine(p, kWhite, 5, 0.8);
  }
  Twinkle(cr, 150, 64, 10);
  SetColor(cr, ui::kButter);
  cairo_fill(cr);
}

void TowelInUse(Pen& p) {
  cairo_t* cr = p.cr;
  std::vector<Point> pts = {{40, 90}, {70, 48}, {112, 44}, {150, 60}, {168, 100}, {160, 146},
                            {124, 170}, {80, 166}, {44, 140}};
  SmoothClosed(cr, pts);
  FillLine(p, kTowel);
  // Both folds are gathered in one path; the second move_to starts a new piece, so they are not
  // joined.
  cairo_move_to(cr, 60, 80);
  cairo_curve_to(cr, 90, 70, 120, 90, 150, 80);
  cairo_move_to(cr, 56, 120);
  cairo_curve_to(cr, 90, 110, 130, 130, 156, 116);
  StrokeLine(p, kWhite, 6, 0.85);
  cairo_move_to(cr, 84, 140);
  cairo_curve_to(cr, 100, 150, 120, 148, 134, 140);
  StrokeLine(p, Darker(kTowel, 0.4), 3, 0.8);
}

void PaletteRest(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 28, 52, 144, 100, 22);
  FillLine(p, Hex(0xF2E6FF));
  // The same values as the first six of kShadow in Makeup.cpp, kept as a copy here.
  const std::uint32_t pans[] = {0xFF8FB8, 0xB58AF0, 0x7FB6F5, 0x76D6B0, 0xF2C45A, 0xFFA985};
  for (int i = 0; i < 6; ++i) {
    // Three pans to a row: the remainder gives the column and the whole division the row, so i = 4
    // lands at x = 100, y = 124.
    double x = 56 + (i % 3) * 44, y = 80 + (i / 3) * 44;
    Circle(cr, x, y, 17);
    FillLine(p, Hex(pans[i]));
    Gloss(cr, x - 6, y - 6, 5, 3, 0.6);
  }
}

void LipstickUpright(Pen& p, double cx, double cy, RGB col) {
  cairo_t* cr = p.cr;
  RoundRect(cr, cx - 26, cy + 4, 52, 64, 8);
  FillLine(p, Hex(0xF3C969));
  RoundRect(cr, cx - 20, cy - 12, 40, 18, 4);
  FillLine(p, Hex(0xFFE3A0));
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 16, cy - 12);
  cairo_line_to(cr, cx - 16, cy - 50);
  // The right side ends 28 units higher than the left, which gives the slanted cut of a lipstick.
  cairo_curve_to(cr, cx - 16, cy - 66, cx, cy - 76, cx + 16, cy - 78);
  cairo_line_to(cr, cx + 16, cy - 12);
  cairo_close_path(cr);
  FillLine(p, col);
  Gloss(cr, cx - 7, cy - 40, 4, 14, 0.6, 0);
}

void LipstickRest(Pen& p) { LipstickUpright(p, 100, 110, Hex(0xF2668B)); }

void CompactRest(Pen& p) {
  cairo_t* cr = p.cr;
  Ellipse(cr, 100, 70, 64, 40);
  FillLine(p, Hex(0xFFE9B8));
  Ellipse(cr, 100, 70, 50, 30);
  FillLine(p, Hex(0xDDEEFF), 1.0, 0.25);
  // The lower half reaches up to y = 92 and the lid down to 110, so it is painted second to lie in
  // front.
  Ellipse(cr, 100, 136, 70, 44);
  FillLine(p, Hex(0xFFE9B8));
  Ellipse(cr, 100, 134, 54, 32);
  FillRadial(cr, 90, 124, 60, Hex(0xFFC2D1), Hex(0xFF8FAB));
  Heart(cr, 100, 136, 30);
  SetColor(cr, Hex(0xFFC9D6));
  cairo_fill(cr);
}

// tipX, tipY is the very point of the lead and angle turns the pencil about it. The whole pencil
// is 34 + length units long.
void Pencil(Pen& p, double tipX, double tipY, double angle, RGB tip, double length) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  RoundRect(cr, -11, 34, 22, length, 5);
  FillLine(p, Hex(0xFFD6E6));
  cairo_move_to(cr, -3, 40);
  cairo_line_to(cr, -3, 30 + length);
  StrokeLine(p, Hex(0xFFF0F6), 4);
  cairo_new_path(cr);
  // The cone reaches 2 units into the barrel, which starts at y = 34, so the two shapes meet
  // without a gap.
  cairo_move_to(cr, -11, 36);
  cairo_line_to(cr, 0, 0);
  cairo_line_to(cr, 11, 36);
  cairo_close_path(cr);
  FillLine(p, Hex(0xF6D8B0));
  cairo_new_path(cr);
  // At y = 14 the cone is about 4.3 units wide on each side (11 * 14 / 36), so 4.5 is enough to
  // cover it with the lead's colour.
  cairo_move_to(cr, -4.5, 14);
  cairo_line_to(cr, 0, 0);
  cairo_line_to(cr, 4.5, 14);
  cairo_close_path(cr);
  FillLine(p, tip);
  cairo_restore(cr);
}

void BrowRest(Pen& p) {
  Pencil(p, 100, 26, 0, Hex(0x8A5A44), 120);
  cairo_move_to(p.cr, 40, 170);
  cairo_curve_to(p.cr, 60, 150, 90, 150, 118, 162);
  StrokeLine(p, Hex(0x8A5A44), 8);
}

void MascaraRest(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 112, 60, 40, 110, 16);
  FillLine(p, Hex(0xC8A8F4));
  Gloss(cr, 124, 90, 5, 20, 0.5, 0);
  cairo_move_to(cr, 84, 64);
  cairo_line_to(cr, 84, 150);
  StrokeLine(p, Hex(0x8E8AA8), 5);
  RoundRect(cr, 66, 150, 36, 26, 8);
  FillLine(p, Hex(0xC8A8F4));
  for (int i = 0; i < 8; ++i) {
    // Eight bristles, from y = 36 to 78, all centred on the wand's x = 84 and stroked together
    // after the loop.
    double y = 36 + i * 6;
    cairo_move_to(cr, 74, y);
    cairo_line_to(cr, 94, y);
  }
  StrokeLine(p, Hex(0x4A2C44), 3);
}

void HairRest(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 100, 100);
  cairo_rotate(cr, -0.6);
  RoundRect(cr, -12, 10, 24, 80, 12);
  FillLine(p, Hex(0xC8A8F4));
  Ellipse(cr, 0, -30, 44, 52);
  FillLine(p, Hex(0xC8A8F4));
  Ellipse(cr, 0, -30, 34, 42);
  SetColor(cr, Hex(0xF4ECFF));
  cairo_fill(cr);
  for (int i = -2; i <= 2; ++i)
    for (int j = -3; j <= 3; ++j) {
      // Keeps the pins inside the oval pad. The five columns hold 3, 5, 7, 5 and 3 pins; for
      // example i = 2, j = 1 gives 40 and stays, while i = 2, j = 2 gives 52 and is skipped.
      if (i * i * 9 + j * j * 4 > 40) continue;
      Circle(cr, i * 11, -30 + j * 11, 3);
      SetColor(cr, Hex(0x9A7AD3));
      cairo_fill(cr);
    }
  cairo_restore(cr);
  const std::uint32_t drops[] = {0xF6A6C1, 0x9CCBF2, 0x9EE0C8};
  for (int i = 0; i < 3; ++i) {
    double x = 132 + i * 18, y = 120 + (i % 2) * 20;
    cairo_new_path(cr);
    Heart(cr, x, y, 20);
    FillLine(p, Hex(drops[i]));
  }
}

// Make-up brushes: the tip (the layer's drawing point) is at (30, 30) of a 180 x 180 picture.
void LipstickBrush(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  cairo_rotate(cr, -M_PI / 4);
  // The lipstick's top is at y = -78 in its own frame, so this shift brings it exactly to the
  // drawing point, and the turn before it sends the body to the lower right.
  cairo_translate(cr, 0, 78);
  cairo_rotate(cr, 0);
  RoundRect(cr, -24, 4, 48, 96, 8);
  FillLine(p, Hex(0xF3C969));
  RoundRect(cr, -19, -12, 38, 18, 4);
  FillLine(p, Hex(0xFFE3A0));
  cairo_new_path(cr);
  cairo_move_to(cr, -15, -12);
  cairo_line_to(cr, -15, -56);
  cairo_curve_to(cr, -15, -70, -4, -78, 0, -78);
  cairo_curve_to(cr, 4, -78, 15, -70, 15, -56);
  cairo_line_to(cr, 15, -12);
  cairo_close_path(cr);
  FillLine(p, Hex(0xF2668B));
  Gloss(cr, -6, -42, 4, 14, 0.6, 0);
  cairo_restore(cr);
}

void SoftBrush(Pen& p, double tipRadius, RGB tipColour, RGB handle) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 30, 30);
  cairo_rotate(cr, -M_PI / 4);
  // The start grows with the tip and the length shrinks by the same amount, so the handle ends at
  // 166 for any radius: 44 + 122 for 14, 68 + 98 for 26.
  RoundRect(cr, -10, tipRadius * 2 + 16, 20, 150 - tipRadius * 2, 10);
  FillLine(p, handle);
  RoundRect(cr, -14, tipRadius * 2 - 4, 28, 24, 6);
  FillLine(p, Hex(0xE8ECF5));
  // The bristles reach a quarter of tipRadius beyond the origin, so the drawing point lies just
  // inside the soft end and not on its edge.
  Ellipse(cr, 0, tipRadius, tipRadius * 0.8, tipRadius * 1.25);
  FillLine(p, Hex(0xFFF1D2));
  Ellipse(cr, 0, tipRadius * 0.55, tipRadius * 0.62, tipRadius * 0.75);
  SetColor(cr, tipColour, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

// Draws a resting tool in the 200 x 200 design box, so the caller has to set up the scaling. The
// numbers are tied to the order of the rest names in AddStudio and to statusTool there. Any number
// without a case of its own draws the towel, which is how 13 reaches it.
void DrawToolRest(Pen& p, int tool) {
  switch (tool) {
    case 0: SoapRest(p); break;
    case 1: PimpleRest(p); break;
    case 2: ShowerRest(p); break;
    case 3: PackRest(p); break;
    case 4: CucumberRest(p); break;
    case 5: CreamRest(p); break;
    case 6: LensRest(p); break;
    case 7: PaletteRest(p); break;
    case 8: LipstickRest(p); break;
    case 9: CompactRest(p); break;
    case 10: BrowRest(p); break;
    case 11: MascaraRest(p); break;
    case 12: HairRest(p); break;
    default: TowelRest(p); break;
  }
}

namespace {

// The spa patterns cover the face skin (the face frame's face shape).
void InFace(cairo_t* cr, const std::function<void()>& f) {
  // cairo_clip uses up the path, so f starts with an empty one, and the restore lifts the clip
  // again for whatever is drawn next.
  cairo_save(cr);
  doll::FacePath(cr);
  cairo_clip(cr);
  f();
  cairo_restore(cr);
}

// Takes the eyes and lips out of a face-covering layer along their own outlines, a little wider and
// with a soft rim, as a mask is laid on around them.
void CutEyesAndMouth(cairo_t* cr) {
  // With DEST_OUT the colour does not matter; an alpha of 1 removes what is there completely.
  auto paintOut = [cr] {
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
  };
  // This operator erases whatever the target already holds, so the function has to run inside a
  // group that contains only the layer to be cut.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int side : {-1, 1}) SoftClip(cr, [side](cairo_t* c) { doll::EyeWhitePath(c, side); }, 10.0, paintOut, 6.0);
  SoftClip(cr, doll::LipsPath, 10.0, paintOut, 9.0);
  // The operator is put back by hand, as there is no save and restore around it; left as it was,
  // later drawing would erase as well.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void BubblesPattern(Pen& p) {
  InFace(p.cr, [&] {
    // The fixed seed asks for the same arrangement on each run. Bubbles drawn later cover earlier
    // ones, and those that cross the face's outline are cut by the clip.
    Rng rng(11);
    for (int i = 0; i < 130; ++i) {
      double x = rng.Uniform(150, 620), y = rng.Uniform(110, 560), r = rng.Uniform(9, 30);
      Bubble(p, x, y, r);
    }
  });
}

void DropsPattern(Pen& p) {
  InFace(p.cr, [&] {
    cairo_t* cr = p.cr;
    // A faint blue wash, a little stronger at the forehead, makes the skin between the drops look
    // wet.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 100, 0, 570);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 0.88, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.84, 1, 0.1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng(23);
    for (int i = 0; i < 70; ++i) {
      double x = rng.Uniform(160, 610), y = rng.Uniform(110, 560), s = rng.Uniform(9, 20);
      Drop(p, x, y, s, 0.9);
    }
  });
}

// A clay mask spread over the face: it stops a little short of the face's outline with a soft,
// slightly uneven rim and leaves the eyes and lips free.
void PackEdgePath(cairo_t* cr) {
  std::vector<Point> pts;
  // The generator is created anew in each call, so the path comes out the same however often it is
  // asked for.
  Rng rng(6);
  for (int i = 0; i < 28; ++i) {
    const double a = i * 2 * M_PI / 28;
    // The face outline's ellipse-like shape, pulled in by 12 to 20 pixels.
    const double rx = 204 - rng.Uniform(0, 8), ryTop = 214 - rng.Uniform(0, 8), ryBottom = 220 - rng.Uniform(0, 8);
    // y points down, so a positive sine means the lower half of the face, which is shaped
    // differently from the upper one.
    const double sy = std::sin(a);
    // Below the middle the width shrinks with the square of the sine, to form a chin. At 45
    // degrees the factor is 0.79; in the upper half it stays 1.
    const double x = 384 + std::cos(a) * rx * (sy > 0 ? 1.0 - 0.42 * sy * sy : 1.0);
    pts.push_back({x, 336 + sy * (sy > 0 ? ryBottom : ryTop)});
  }
  SmoothClosed(cr, pts, 0.9);
}

void GreenPackPattern(Pen& p) {
  cairo_t* cr = p.cr;
  // The mask is put together in a group of its own, so cutting out the eyes and lips cannot reach
  // anything already on the surface.
  cairo_push_group(cr);
  InFace(cr, [&] {
    SoftClip(cr, PackEdgePath, 14.0, [&] {
      SetColor(cr, Hex(0xA9DC8C), 0.92);
      cairo_paint(cr);
      Rng rng(5);
      for (int i = 0; i < 160; ++i) {
        double x = rng.Uniform(150, 620), y = rng.Uniform(100, 570), r = rng.Uniform(3, 9);
        Circle(cr, x, y, r);
        // Lighter and darker specks take turns, which gives the clay a grain without shifting its
        // overall colour much.
        SetColor(cr, i % 2 ? Hex(0xC6EBAE) : Hex(0x8FCB72), 0.8);
        cairo_fill(cr);
      }
    });
  });
  CutEyesAndMouth(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

void CreamDab(Pen& p, double x, double y, double r) {
  cairo_t* cr = p.cr;
  std::vector<Point> pts;
  for (int i = 0; i < 10; ++i) {
    // The radius alternates between r and 0.82 r over ten points, which gives five soft bulges: 50
    // and 41 for a dab of 50. The height is then squashed to 0.8.
    double a = i * 2 * M_PI / 10, rr = r * (i % 2 ? 0.82 : 1.0);
    pts.push_back({x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8});
  }
  SmoothClosed(cr, pts);
  SetColor(cr, Hex(0xFFFDF8), 0.95);
  cairo_fill_preserve(cr);
  SetColor(cr, Hex(0xF1D6DE), 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The stroke before it cleared the path, so this swirl starts on its own and is not linked to
  // the outline.
  cairo_arc(cr, x, y, r * 0.45, 0.4, 4.2);
  SetColor(cr, Hex(0xF4DCE3), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Gloss(cr, x - r * 0.35, y - r * 0.3, r * 0.2, r * 0.1, 0.9, -0.4);
}

void CreamPattern(Pen& p) {
  InFace(p.cr, [&] {
    // Centre x, centre y and size. The side dabs come in pairs at equal distance from x = 384,
    // such as 300 and 468.
    const double dabs[][3] = {{384, 180, 46}, {300, 200, 30}, {468, 200, 30}, {236, 452, 50}, {532, 452, 50},
                              {384, 420, 26}, {384, 540, 34}, {300, 520, 24}, {468, 520, 24}, {200, 330, 26},
                              {568, 330, 26}};
    for (const auto& d : dabs) CreamDab(p, d[0], d[1], d[2]);
  });
}

void DirtPattern(Pen& p) {
  cairo_t* cr = p.cr;
  InFace(cr, [&] {
    // Centre x, centre y, half width and half height of the smudges.
    const double spots[][4] = {{300, 190, 46, 24}, {470, 210, 40, 22}, {226, 470, 44, 30}, {548, 455, 40, 28},
                               {384, 540, 36, 16}, {384, 420, 18, 12}, {180, 330, 22, 30}};
    for (const auto& s : spots) {
      cairo_save(cr);
      cairo_translate(cr, s[0], s[1]);
      // Scaling by the half sizes lets a gradient and a circle of radius 1 serve for each oval;
      // the restore at the end of the pass removes the stretch.
      cairo_scale(cr, s[2], s[3]);
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
      cairo_pattern_add_color_stop_rgba(g, 0, 0.62, 0.5, 0.42, 0.45);
      cairo_pattern_add_color_stop_rgba(g, 0.7, 0.62, 0.5, 0.42, 0.3);
      // Alpha reaches 0 exactly at the circle's edge, so the smudge has no visible border.
      cairo_pattern_add_color_stop_rgba(g, 1, 0.62, 0.5, 0.42, 0);
      cairo_set_source(cr, g);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      cairo_restore(cr);
    }
    Rng rng(77);
    for (int i = 0; i < 60; ++i) {
      double x = rng.Uniform(170, 600), y = rng.Uniform(150, 560);
      Circle(cr, x, y, rng.Uniform(2, 4.5));
      SetColor(cr, Hex(0x9C8070), 0.45);
      cairo_fill(cr);
    }
  });
}

void PimplePicture(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0, r = w * 0.36;
  // The red glow ends at half the width, so it has faded out by the edges and the picture's square
  // shape does not show on the skin.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, w * 0.5);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.55, 0.6, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.55, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // The bump itself is small: at a width of 44 its radius is about 9.8, and the rest of the
  // picture is glow.
  Circle(cr, c, c + 1, r * 0.62);
  FillRadial(cr, c - r * 0.2, c - r * 0.2, r * 0.8, Hex(0xFFB3BC), Hex(0xF27D8E));
  Gloss(cr, c - r * 0.22, c - r * 0.22, r * 0.2, r * 0.14, 0.9, -0.6);
  (void)h;
}

void Flower(Pen& p, int w, bool current) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  // Only the current stage gets a halo. It is painted first, so the petals lie on top of it, and
  // it fades to nothing at the picture's edge.
  if (current) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.8);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
  }
  RGB petal = current ? kWhite : Hex(0xC7A6EE);
  FlowerShape(cr, c, c, c * 0.78, 5);
  FillLineWith(p, petal, current ? Hex(0xE7B7CF) : Line(petal, 0.45));
  Circle(cr, c, c, c * 0.26);
  FillLine(p, current ? ui::kButter : Hex(0xF2D98A));
  Gloss(cr, c - c * 0.3, c - c * 0.4, c * 0.16, c * 0.08, 0.8, -0.6);
}

void OpenHideTab(Pen& p, int w, int h, bool open) {
  cairo_t* cr = p.cr;
  Card(p, 6, 6, w - 12, h - 14, 26, kWhite, ui::kRose);
  RoundRect(cr, 14, 14, w - 28, h - 30, 20);
  SetColor(cr, ui::kBlush);
  cairo_fill(cr);
  // d mirrors the arrow: open (1) puts the point on the right, closed (-1) on the left.
  const double cx = w / 2.0, cy = h / 2.0 - 2, d = open ? 1 : -1;
  cairo_move_to(cr, cx - d * 14, cy - 26);
  cairo_line_to(cr, cx + d * 14, cy);
  cairo_line_to(cr, cx - d * 14, cy + 26);
  StrokeLine(p, ui::kRose, 12);
}

// Works for both panel sizes, as the positions come from w and h.
void SidePanel(Pen& p, int w, int h) {
  Card(p, 8, 8, w - 16, h - 20, 40, Hex(0xFFFBFD), ui::kPink);
  cairo_t* cr = p.cr;
  RoundRect(cr, 22, 22, w - 44, h - 48, 30);
  SetColor(cr, ui::kBlush, 0.6);
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    // The hearts switch sides on the way down. In a panel of 300 x 1100 they sit at x = 40 and
    // 260, and y runs from 60 to 1040 in steps of 196.
    Heart(cr, 40 + (i % 2) * (w - 80), 60 + i * (h - 120) / 5.0, 14);
    SetColor(cr, kWhite, 0.9);
    cairo_fill(cr);
  }
}

void StatusIcon(Pen& p, int w, int tool) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  Plate(p, c, c, c - 6, tool == 4 ? ui::kMint : ui::kPink);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, (w - 40) / 200.0, (w - 40) / 200.0);
  cairo_translate(cr, -100, -100);
  Pen q{cr, 5};
  DrawToolRest(q, tool);
  cairo_restore(cr);
}

// Studio backgrounds, 1080 x 1920.
void SpaRoom(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.95, 0.93);
  cairo_pattern_add_color_stop_rgb(g, 0.6, 0.90, 0.98, 0.96);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.96, 0.93);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 12; ++i) {
    double x = 90 * i + 30;
    cairo_rectangle(cr, x, 0, 40, h * 0.62);
    SetColor(cr, kWhite, 0.22);
    cairo_fill(cr);
  }
  // For a height of 1920 the wall ends and the tiles begin at about 1190.
  const double tileTop = h * 0.62;
  cairo_rectangle(cr, 0, tileTop, w, h - tileTop);
  SetColor(cr, Hex(0xFFFFFF), 0.9);
  cairo_fill(cr);
  // Odd rows are moved by half a tile, like bricks. The start at -54 and the extra column let
  // tiles run over both sides, so the shift leaves no bare strip.
  for (int r = 0; r * 120 < h - tileTop; ++r)
    for (int c = 0; c * 120 < w + 120; ++c) {
      RoundRect(cr, c * 120 + (r % 2) * 60 - 54, tileTop + 14 + r * 120, 108, 108, 18);
      SetColor(cr, (r + c) % 2 ? Hex(0xCFEFEA) : Hex(0xE2F6F2));
      cairo_fill(cr);
    }
  cairo_move_to(cr, 0, tileTop);
  // The scallops run along the top of the tiles, and the lines after them close the shape 30 units
  // higher, so it forms a trim that hides the seam between wall and tiles.
  Scallops(cr, {0, tileTop}, {double(w), tileTop}, 12, 22);
  cairo_line_to(cr, w, tileTop - 30);
  cairo_line_to(cr, 0, tileTop - 30);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFD1E1));
  Rng rng(3);
  for (int i = 0; i < 26; ++i) {
    // The lowest centre is 80 above the tiles and the largest radius is 46, so the bubbles stay
    // just clear of the trim, which begins 30 above the tiles.
    double x = rng.Uniform(20, w - 20), y = rng.Uniform(40, tileTop - 80), r = rng.Uniform(14, 46);
    Pen q{cr, 4};
    Bubble(q, x, y, r);
  }
  for (int side : {0, 1}) {
    double x = side ? w - 120 : 120;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 150);
    StrokeLine(p, Hex(0xC9A98A), 4);
    for (int k = 0; k < 7; ++k) {
      // Seven leaves fan out evenly from -1.2 to 1.2 radians around the point (x, 200).
      double a = -1.2 + k * 0.4;
      cairo_save(cr);
      cairo_translate(cr, x, 200);
      cairo_rotate(cr, a);
      Ellipse(cr, 0, 70, 20, 60);
      FillLine(p, Hex(0x8FD18A));
      cairo_restore(cr);
    }
    // The pot comes last because it has to cover the cord's end and the upper ends of the leaves.
    RoundRect(cr, x - 60, 150, 120, 90, 30);
    FillLine(p, Hex(0xFFC8DA));
  }
}

void MakeupRoom(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.89, 0.94);
  cairo_pattern_add_color_stop_rgb(g, 1, 1.0, 0.95, 0.97);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // 22 rows 90 apart reach y = 1920 and 12 columns 100 apart pass x = 1080, so the pattern covers
  // the whole picture. Odd rows carry hearts and are moved by half a step.
  for (int r = 0; r < 22; ++r)
    for (int c = 0; c < 12; ++c) {
      double x = c * 100 + (r % 2) * 50, y = r * 90 + 30;
      if (r % 2)
        Heart(cr, x, y, 26);
      else
        Circle(cr, x, y, 6);
      SetColor(cr, kWhite, 0.55);
      cairo_fill(cr);
    }
  // The vertical positions from here on are fixed numbers chosen for a height of 1920; only the
  // horizontal ones partly follow w.
  const double mx = w / 2.0, my = 760;
  Ellipse(cr, mx, my, 500, 590);
  FillLine(p, Hex(0xF7D98B), 1.0, 0.4);
  Ellipse(cr, mx, my, 460, 550);
  cairo_pattern_t* m = cairo_pattern_create_linear(0, my - 550, 0, my + 550);
  cairo_pattern_add_color_stop_rgb(m, 0, 0.90, 0.96, 1.0);
  cairo_pattern_add_color_stop_rgb(m, 1, 0.98, 0.93, 1.0);
  cairo_set_source(cr, m);
  cairo_fill(cr);
  cairo_pattern_destroy(m);
  for (int k = 0; k < 3; ++k) {
    // Three parallel streaks of reflected light, each 60 further right and 40 higher than the one
    // before.
    cairo_move_to(cr, mx - 360 + k * 60, my - 200 - k * 40);
    cairo_line_to(cr, mx - 250 + k * 60, my - 330 - k * 40);
    StrokeLine(p, kWhite, 18, 0.6);
  }
  for (int i = 0; i < 16; ++i) {
    // Sixteen bulbs, 22.5 degrees apart, beginning at the top. Their ellipse of 480 x 570 runs
    // midway between the frame's outer edge (500 x 590) and the glass (460 x 550).
    double a = -M_PI / 2 + i * 2 * M_PI / 16;
    double x = mx + std::cos(a) * 480, y = my + std::sin(a) * 570;
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, 44);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.98, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.98, 0.8, 0);
    cairo_set_source(cr, glow);
    Circle(cr, x, y, 44);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Circle(cr, x, y, 18);
    FillLine(p, Hex(0xFFF8D6), 1.0, 0.3);
  }
  // The shelf is 20 units too long at each end, so its rounded corners fall outside the picture.
  RoundRect(cr, -20, 1360, w + 40, 80, 30);
  FillLine(p, Hex(0xFFFFFF), 1.0, 0.3);
  const std::uint32_t bottles[] = {0xFFB7CF, 0xC8A8F4, 0x9FE3CF, 0xA6D2FF, 0xFFE08A};
  for (int i = 0; i < 5; ++i) {
    // Three bottles stand on the left at x = 80, 138 and 196; the extra 600 sends the other two to
    // 854 and 912, leaving the middle free for the mirror.
    double x = 80 + i * 58 + (i > 2 ? 600 : 0), hgt = 70 + (i % 3) * 24;
    // The bottles end at 1370, 10 units below the shelf's top edge, so they look as if they stood
    // on it and not behind it.
    RoundRect(cr, x - 22, 1370 - hgt, 44, hgt, 14);
    FillLine(p, Hex(bottles[i]));
    RoundRect(cr, x - 10, 1370 - hgt - 22, 20, 24, 6);
    FillLine(p, Hex(0xFFFFFF), 1.0, 0.35);
  }
  cairo_rectangle(cr, 0, 1440, w, h - 1440);
  SetColor(cr, Hex(0xF6D3E2));
  cairo_fill(cr);
}

}  // namespace

// Registers the studio pictures with their sizes and drawing functions. Where a lambda makes its
// own Pen, it keeps the catalog's cairo context and changes only the line width.
void AddStudio(Catalog& c) {
  const std::string tools = "Sprites/MakingScene/MenuHolder/ShowerTool/";
  using DesignFn = void (*)(Pen&);
  struct InUse {
    const char* name;
    int size;
    DesignFn draw;
  };
  const InUse inUse[] = {{"CleanserTool", 240, SoapInUse},     {"PimpleTool_PickUp", 220, PimpleInUse},
                         {"ShowerTool_PickUp", 260, ShowerInUse}, {"MassageTool_Use", 240, PackInUse},
                         {"CreamTool_PickUp", 240, CreamInUse}, {"LensPickUpTool", 220, LensInUse},
                         {"Towel", 240, TowelInUse}};
  for (const auto& t : inUse) {
    // Copied so that the lambda holds the function pointer itself and not a reference to the local
    // table.
    DesignFn f = t.draw;
    c.Add(tools + t.name, t.size, t.size, [f](Pen& p, int w, int h) {
      InBox(p.cr, w, h, [&] {
        // The width is in design units, because the scaling of InBox is already in force at this
        // point.
        Pen q{p.cr, 4.5};
        f(q);
      });
    });
  }
  // The position in this list is the tool number handed to DrawToolRest, so a name may only move
  // together with its case there.
  const char* rest[] = {"CleanserTool_Rest", "PimpleTool_Rest",   "ShowerTool_Rest", "MassageTool_Rest",
                        "CucumbleTool_Rest", "CreamTool_Rest",    "LensTool_Rest",   "EyeShadowTool_Rest",
                        "LipStickTool_Rest", "CheekTool_Rest",    "EyeBrowTool_Rest", "EyeBrushTool_Rest",
                        "HairTool_Rest",     "Towel_Rest"};
  for (int i = 0; i < 14; ++i) {
    c.Add(tools + rest[i], 200, 200, [i](Pen& p, int w, int h) {
      InBox(p.cr, w, h, [&] {
        Pen q{p.cr, 4.5};
        DrawToolRest(q, i);
      });
    });
  }
  c.Add(tools + "LipstickBrush", 180, 180, [](Pen& p, int, int) {
    Pen q{p.cr, 4};
    LipstickBrush(q);
  });
  c.Add(tools + "EyeShadowBrush", 180, 180, [](Pen& p, int, int) {
    Pen q{p.cr, 4};
    SoftBrush(q, 14, Hex(0xB58AF0), Hex(0xC8A8F4));
  });
  c.Add(tools + "CheekBrush", 180, 180, [](Pen& p, int, int) {
    Pen q{p.cr, 4};
    SoftBrush(q, 26, Hex(0xFF8FAB), Hex(0xFFB7CF));
  });
  c.Add(tools + "EyebrowPencil", 180, 180, [](Pen& p, int, int) {
    Pen q{p.cr, 4};
    // Puts the pencil's point at (30, 30), the same drawing point as the other brushes.
    cairo_translate(p.cr, 30, 30);
    Pencil(q, 0, 0, -M_PI / 4, Hex(0x8A5A44), 140);
  });

  const char* status[] = {"Soap", "Pimple", "Shower", "Pack", "Cucumble", "Cream", "Towel"};
  // Tool numbers for the names above. The towel is 13, and the make-up tools from 6 to 12 have no
  // status icon.
  const int statusTool[] = {0, 1, 2, 3, 4, 5, 13};
  for (int i = 0; i < 7; ++i) {
    int tool = statusTool[i];
    c.Add(std::string("Sprites/MakingScene/Status/") + status[i], 160, 160,
          [tool](Pen& p, int w, int) { StatusIcon(p, w, tool); });
  }

  const std::string spa = "Sprites/MakingScene/Spa/";
  c.Add(spa + "Bubbles", kFace, kFace, [](Pen& p, int, int) {
    Pen q{p.cr, 3};
    BubblesPattern(q);
  });
  c.Add(spa + "WaterDrops", kFace, kFace, [](Pen& p, int, int) {
    Pen q{p.cr, 3};
    DropsPattern(q);
  });
  c.Add(spa + "GreenPack", kFace, kFace, [](Pen& p, int, int) { GreenPackPattern(p); });
  c.Add(spa + "Cream", kFace, kFace, [](Pen& p, int, int) { CreamPattern(p); });
  c.Add(spa + "DirtyFace", kFace, kFace, [](Pen& p, int, int) { DirtPattern(p); });
  for (int i = 0; i < 2; ++i) {
    c.Add(spa + "CucumberSlice" + std::to_string(i + 1), 170, 170, [i](Pen& p, int w, int) {
      Pen q{p.cr, 4};
      // At 170 wide the slice has a radius of 71.4, which leaves 13.6 units around it for the
      // outline and the shadow.
      CucumberSlice(q, w / 2.0, w / 2.0, w * 0.42, i ? -0.6 : 0.3);
    });
  }
  c.Add("Sprites/MakingScene/Doll/Pimple", 44, 44, [](Pen& p, int w, int h) { PimplePicture(p, w, h); });

  const char* layers[] = {"Empty", "CleanFace", "CleanCheek", "CleanEyebrow", "CleanLipstick", "CleanShadow",
                          "CleanCream"};
  // These layers draw nothing; they share the size of the face pictures, so they fit the same
  // frame.
  for (const char* l : layers) c.Add(std::string("Sprites/MakingScene/Layer/") + l, kFace, kFace, [](Pen&, int, int) {});

  c.Add("Sprites/MakingScene/Stage/FlowerCurrent", 96, 96, [](Pen& p, int w, int) {
    Pen q{p.cr, 3.5};
    Flower(q, w, true);
  });
  c.Add("Sprites/MakingScene/Stage/FlowerOther", 96, 96, [](Pen& p, int w, int) {
    Pen q{p.cr, 3.5};
    Flower(q, w, false);
  });
  c.Add("Sprites/MakingScene/SideView/OpenHide_Closed", 110, 160, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    OpenHideTab(q, w, h, false);
  });
  c.Add("Sprites/MakingScene/SideView/OpenHide_Open", 110, 160, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    OpenHideTab(q, w, h, true);
  });
  c.Add("Sprites/MakingScene/SideView/Panel", 300, 1100, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    SidePanel(q, w, h);
  });
  c.Add("Sprites/MakingScene/SideView/PanelSlim", 250, 1130, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    SidePanel(q, w, h);
  });
  c.Add("Sprites/MakingScene/Bg/" + NumberName(1), 1080, 1920, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    SpaRoom(q, w, h);
  });
  c.Add("Sprites/MakingScene/Bg/" + NumberName(2), 1080, 1920, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    MakeupRoom(q, w, h);
  });
}

}  // namespace art
