// Interface pictures shared by the scenes (folder "UI"): buttons, icons, panels, pop-up frames,
// slots, sparkles, the lock badge, the skin choice portraits and the title screen.
#include <cmath>
#include <string>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"
#include "content/art/IconButton.h"
#include "content/art/Wardrobe.h"

namespace art {

// Declared by hand for TitleScreen. It has to stay outside the unnamed namespace and match the
// definition's signature, otherwise it names a different function and the link fails.
void DrawBackground(Pen& p, int index, int w, int h);

namespace {

using namespace ui;

// Glossy pill button.
void Pill(Pen& p, double w, double h, RGB c) {
  cairo_t* cr = p.cr;
  // The body is h - 14 tall and r is half of that, so the ends are half circles. At h = 130 the
  // body runs from y 4 to 120 with r = 58, and the shadow, moved down by 8, still ends within the
  // picture.
  const double r = (h - 14) / 2;
  DropShadow(cr, [&](cairo_t* k) { RoundRect(k, 4, 4, w - 8, h - 14, r); }, 8, 0.2);
  RoundRect(cr, 4, 4, w - 8, h - 14, r);
  // The gradient spans exactly the body, from its top at 4 to its bottom at 4 + (h - 14) = h - 10.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, h - 10);
  RGB top = Lighter(c, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.r, c.g, c.b);
  cairo_set_source(cr, g);
  // The path is kept for the outline stroke below. The context holds its own reference to the
  // gradient, so ours can be released straight away.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Line(c, 0.4));
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);
  // Gloss strip, inset by 0.6 r at both ends to stay clear of the round caps; its radius is half
  // its height, so it is a pill as well.
  RoundRect(cr, 4 + r * 0.6, 12, w - 8 - r * 1.2, (h - 14) * 0.3, (h - 14) * 0.15);
  SetColor(cr, kWhite, 0.45);
  cairo_fill(cr);
}

}  // namespace

// Paints the plate, then runs glyph in a 100 x 100 box centred on it. The box side is 0.62 of the
// disc's diameter, so its half diagonal is about 0.44 of the diameter and the corners stay inside
// the disc. With w = 140, k is 0.7936 and the box covers about 30.3 to 109.7 pixels.
void IconButton(Pen& p, int w, RGB ring, const std::function<void(Pen&)>& glyph) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  Plate(p, c, c, c - 6, ring);
  cairo_save(cr);
  const double k = (w - 12) * 0.62 / 100.0;
  cairo_translate(cr, c - 50 * k, c - 50 * k);
  cairo_scale(cr, k, k);
  // Dividing by k cancels the scale, so the pen's outline comes out p.lw wide in the plate's
  // units: 4 / 0.7936 is about 5 box units for a 140 pixel icon.
  Pen q{cr, p.lw / k};
  glyph(q);
  cairo_restore(cr);
}

namespace {

void Gear(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    // Teeth are placed by turning the box about its centre in 45 degree steps. Cairo stores points
    // already transformed and does not save the path with the state, so a tooth stays where it was
    // put after the restore. This needs RoundRect and Circle to add to the current path without
    // clearing it.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, a);
    RoundRect(cr, -10, -48, 20, 24, 5);
    cairo_restore(cr);
  }
  Circle(cr, 50, 50, 34);
  FillLine(p, kLilac);
  // The hole is white paint over the wheel, not a cut-out.
  Circle(cr, 50, 50, 13);
  FillLine(p, kWhite);
}

// Roof and walls are one closed outline, so no line separates them; the eaves at x 8 and 92 step
// back to walls at 20 and 80. The door ends at y 88, flush with the floor.
void House(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 50, 10);
  cairo_line_to(cr, 92, 48);
  cairo_line_to(cr, 80, 48);
  cairo_line_to(cr, 80, 88);
  cairo_line_to(cr, 20, 88);
  cairo_line_to(cr, 20, 48);
  cairo_line_to(cr, 8, 48);
  cairo_close_path(cr);
  FillLine(p, kPink);
  RoundRect(cr, 40, 58, 20, 30, 8);
  FillLine(p, kButter);
}

void Door(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 18, 10, 46, 80, 8);
  FillLine(p, kPeach);
  Circle(cr, 54, 52, 4);
  SetColor(cr, kInk);
  cairo_fill(cr);
  cairo_move_to(cr, 56, 50);
  cairo_line_to(cr, 90, 50);
  // The shaft is drawn twice because stroking uses up the path: 14 wide in the dark shade, then 8
  // wide in mint, leaving a 3 unit rim. The head is a single dark stroke laid on top.
  StrokeLine(p, Line(kMint, 0.4), 14);
  cairo_move_to(cr, 56, 50);
  cairo_line_to(cr, 90, 50);
  StrokeLine(p, kMint, 8);
  cairo_move_to(cr, 78, 38);
  cairo_line_to(cr, 92, 50);
  cairo_line_to(cr, 78, 62);
  StrokeLine(p, Line(kMint, 0.4), 6);
}

void InfoGlyph(Pen& p) {
  cairo_t* cr = p.cr;
  Circle(cr, 50, 24, 10);
  FillLine(p, kSky);
  RoundRect(cr, 40, 40, 20, 50, 9);
  FillLine(p, kSky);
}

void Cross(Pen& p, RGB c) {
  cairo_t* cr = p.cr;
  for (int pass = 0; pass < 2; ++pass) {
    // Pass 0 strokes both bars dark and 22 wide, pass 1 strokes both in c and 14 wide, which
    // leaves a rim of 4. Both bars share a path in each pass; finishing one bar before the other
    // would draw a rim across the crossing.
    cairo_move_to(cr, 22, 22);
    cairo_line_to(cr, 78, 78);
    cairo_move_to(cr, 78, 22);
    cairo_line_to(cr, 22, 78);
    StrokeLine(p, pass ? c : Line(c, 0.4), pass ? 14 : 22);
  }
}

void Check(Pen& p, RGB c) {
  cairo_t* cr = p.cr;
  // Same two passes as in Cross, on one open line with its corner at (40, 76), so the bend is
  // joined rather than made of two overlapping strokes.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, 16, 52);
    cairo_line_to(cr, 40, 76);
    cairo_line_to(cr, 86, 26);
    StrokeLine(p, pass ? c : Line(c, 0.4), pass ? 14 : 22);
  }
}

void VideoGlyph(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 8, 20, 84, 62, 14);
  FillLine(p, kSky);
  cairo_new_path(cr);
  // The play triangle is centred vertically on the screen: 20 + 62 / 2 = 51.
  cairo_move_to(cr, 40, 36);
  cairo_line_to(cr, 66, 51);
  cairo_line_to(cr, 40, 66);
  cairo_close_path(cr);
  FillLine(p, kWhite);
  cairo_move_to(cr, 36, 90);
  cairo_line_to(cr, 64, 90);
  StrokeLine(p, Line(kSky, 0.4), 6);
}

void Trash(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 24, 30, 52, 60, 8);
  FillLine(p, kPink);
  // The lid overlaps the can by 2 units and is painted after it, hiding the can's upper edge; the
  // handle overlaps the lid in the same way.
  RoundRect(cr, 16, 18, 68, 14, 6);
  FillLine(p, kPink);
  RoundRect(cr, 40, 10, 20, 10, 4);
  FillLine(p, kPink);
  // The ribs at x 38, 50 and 62 are separate pieces of one path, stroked together after the loop.
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, 38 + k * 12, 42);
    cairo_line_to(cr, 38 + k * 12, 80);
  }
  StrokeLine(p, kWhite, 4);
}

void Folder(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 10, 26);
  cairo_line_to(cr, 40, 26);
  cairo_line_to(cr, 48, 34);
  cairo_line_to(cr, 90, 34);
  cairo_line_to(cr, 90, 84);
  cairo_line_to(cr, 10, 84);
  cairo_close_path(cr);
  FillLine(p, kButter);
  Heart(cr, 50, 60, 28);
  FillLine(p, kPink);
}

void Album(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 14, 12, 72, 80, 12);
  FillLine(p, kPink);
  RoundRect(cr, 24, 22, 52, 44, 6);
  FillLine(p, kWhite);
  Heart(cr, 50, 44, 26);
  FillLine(p, kRose);
  Star(cr, 50, 80, 8, 4);
  FillLine(p, kButter);
}

// Draws a right-pointing arrow around the box centre and mirrors it for dir = -1. dir must be 1 or
// -1: 0 would make the matrix singular and put the context into an error state, and other values
// would stretch the arrow.
void ArrowGlyph(Pen& p, int dir) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_scale(cr, dir, 1);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, -14, -30);
    cairo_line_to(cr, 18, 0);
    cairo_line_to(cr, -14, 30);
    StrokeLine(p, pass ? kRose : Line(kRose, 0.3), pass ? 16 : 24);
  }
  cairo_restore(cr);
}

void Speaker(Pen& p, bool on) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 12, 38);
  cairo_line_to(cr, 30, 38);
  cairo_line_to(cr, 52, 18);
  cairo_line_to(cr, 52, 82);
  cairo_line_to(cr, 30, 62);
  cairo_line_to(cr, 12, 62);
  cairo_close_path(cr);
  FillLine(p, on ? kMint : Hex(0xD5CCE0));
  if (on) {
    for (int k = 0; k < 2; ++k) {
      cairo_arc(cr, 52, 50, 16 + k * 16, -0.8, 0.8);
      // The stroke belongs inside the loop: cairo_arc draws a line from the current point if there
      // is one, so collecting both waves in one path would join them. The radii are 16 and 32,
      // each opening 0.8 radians above and below the horizontal.
      StrokeLine(p, Line(kMint, 0.3), 7);
    }
  } else {
    cairo_move_to(cr, 64, 36);
    cairo_line_to(cr, 90, 64);
    cairo_move_to(cr, 90, 36);
    cairo_line_to(cr, 64, 64);
    StrokeLine(p, kRose, 8);
  }
}

// Unlike the icon glyphs this works directly in picture units, with the padlock's measures as
// fractions of w. At w = 72 the shackle's ends are at y 31.68 and the body starts at 30.96, so the
// body, painted later, hides them.
void Lock(Pen& p, int w) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  Circle(cr, c, c, c - 3);
  SetColor(cr, kWhite, 0.95);
  cairo_fill_preserve(cr);
  SetColor(cr, kRose);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_arc(cr, c, c - w * 0.06, w * 0.16, M_PI, 2 * M_PI);
  StrokeLine(p, Line(kLilac, 0.4), w * 0.09);
  cairo_arc(cr, c, c - w * 0.06, w * 0.16, M_PI, 2 * M_PI);
  StrokeLine(p, kLilac, w * 0.05);
  RoundRect(cr, c - w * 0.24, c - w * 0.07, w * 0.48, w * 0.36, w * 0.08);
  FillLine(p, kButter);
  Heart(cr, c, c + w * 0.1, w * 0.16);
  SetColor(cr, kRose);
  cairo_fill(cr);
}

void Panel(Pen& p, int w, int h, RGB border) {
  cairo_t* cr = p.cr;
  // The corner radius follows the shorter side: a 940 x 1340 panel gets 84.6. The card leaves 10
  // units free at the top and 20 at the bottom, the larger gap being on the shadow's side.
  const double r = std::min(w, h) * 0.09;
  Card(p, 10, 10, w - 20, h - 30, r, kCream, border);
  // The inner sheet lies 16 units inside the card on all four sides; its height is h - 62 because
  // the card itself ends at h - 20.
  RoundRect(cr, 26, 26, w - 52, h - 62, r * 0.75);
  SetColor(cr, kWhite);
  cairo_fill_preserve(cr);
  SetColor(cr, Lighter(border, 0.4));
  double dash[] = {2, 14};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The dash pattern is part of the context's state and is not saved here. Left on, it would break
  // up later outlines, such as the hearts Popup adds after the panel.
  cairo_set_dash(cr, nullptr, 0, 0);
}

void Popup(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  Panel(p, w, h, kRose);
  Heart(cr, 60, 60, 40);
  FillLine(p, kPink);
  Heart(cr, w - 60, 60, 40);
  FillLine(p, kPink);
  for (int i = 0; i < 5; ++i) {
    // Dividing by 4.0 spreads five twinkles from 80 to w - 80, end points included: at w = 880
    // they sit at 80, 260, 440, 620 and 800.
    Twinkle(cr, 80 + i * (w - 160) / 4.0, h - 70, 10);
    SetColor(cr, kButter);
    cairo_fill(cr);
  }
}

// The tails go first and the band from 60 to w - 60 covers their inner 40 units. Multiplying by
// side mirrors one set of offsets: the left tail runs from x 10 to 100, with its notch at 40. The
// tails reach down to 0.85 h, below the band, and are darker so that they appear to lie behind it.
void Ribbon(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    double x = side < 0 ? 10 : w - 10;
    cairo_move_to(cr, x, h * 0.3);
    cairo_line_to(cr, x - side * 90, h * 0.3);
    cairo_line_to(cr, x - side * 90, h * 0.85);
    cairo_line_to(cr, x, h * 0.85);
    cairo_line_to(cr, x - side * 30, h * 0.58);
    cairo_close_path(cr);
    FillLine(p, Darker(kRose, 0.15));
  }
  RoundRect(cr, 60, 10, w - 120, h * 0.66, 24);
  FillLine(p, kRose);
  RoundRect(cr, 80, 20, w - 160, h * 0.16, 10);
  SetColor(cr, kWhite, 0.35);
  cairo_fill(cr);
}

// Lays a white glow under a motif chosen by kind. The numbers follow the order of the sparkles
// array in AddInterface, so the two must change together; a kind outside 0 to 4 gives just the
// glow.
void Sparkle(Pen& p, int w, int kind) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  // The glow reaches zero alpha at radius c, where it touches the picture's edges, and the corners
  // beyond stay clear because a gradient continues with its last stop.
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  switch (kind) {
    case 0:
      Star(cr, c, c, c * 0.8, c * 0.38);
      FillLineWith(p, kButter, Hex(0xF2B84A));
      break;
    case 1:
      Twinkle(cr, c, c, c * 0.92);
      SetColor(cr, kWhite);
      cairo_fill_preserve(cr);
      SetColor(cr, Hex(0xFFD6E7));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case 2:
      Heart(cr, c, c, w * 0.78);
      FillLineWith(p, kPink, kRose);
      break;
    case 3:
      Circle(cr, c, c, c * 0.45);
      SetColor(cr, kWhite);
      cairo_fill(cr);
      break;
    case 4:
      FlowerShape(cr, c, c, c * 0.8, 5);
      FillLineWith(p, kWhite, kPink);
      Circle(cr, c, c, c * 0.25);
      SetColor(cr, kButter);
      cairo_fill(cr);
      break;
    default: break;
  }
}

void Bubble(Pen& p, int w) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0, r = c - 3;
  Circle(cr, c, c, r);
  // The small start circle is shifted up and left to place the light. It lies wholly inside the
  // outer circle (0.42 r + 0.1 r is less than r), which lets the gradient cover the whole disc.
  // Alpha falls from 0.9 to 0.5 and rises to 0.85 at the rim, so the film looks thinnest between
  // them.
  cairo_pattern_t* g = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.3, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.93, 0.97, 1, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.88, 1, 0.85);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Hex(0x9CC8EA));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Gloss(cr, c - r * 0.35, c - r * 0.35, r * 0.28, r * 0.16, 0.9, -0.7);
}

void Drop(Pen& p, int w) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0, s = w * 0.42;
  cairo_new_path(cr);
  cairo_move_to(cr, c, c - s);
  cairo_curve_to(cr, c + s * 0.3, c - s * 0.4, c + s * 0.62, c - s * 0.05, c + s * 0.62, c + s * 0.32);
  // The curve ends exactly where the arc starts, at (c + 0.62 s, c + 0.32 s), so no joining line
  // appears. Angles grow clockwise on screen, so 0 to pi runs through the bottom. At w = 48 the
  // drop reaches from about y 3.8 to 43.
  cairo_arc(cr, c, c + s * 0.32, s * 0.62, 0, M_PI);
  cairo_curve_to(cr, c - s * 0.62, c - s * 0.05, c - s * 0.3, c - s * 0.4, c, c - s);
  cairo_close_path(cr);
  FillLineWith(p, Hex(0x8FD3FF), Hex(0x5FA8D8));
  Gloss(cr, c - s * 0.22, c + s * 0.18, s * 0.14, s * 0.24, 0.85, 0.3);
}

// The selected form is a bare frame: it returns before the card is painted, leaving the middle
// empty. The plain form is a card with a blush window that stops well above the card's lower edge;
// at h = 520 the window ends at y 444 and the card at 502.
void Slot(Pen& p, int w, int h, bool selected) {
  cairo_t* cr = p.cr;
  if (selected) {
    RoundRect(cr, 6, 6, w - 12, h - 12, 34);
    StrokeLine(p, Line(kButter, 0.3), 18);
    RoundRect(cr, 6, 6, w - 12, h - 12, 34);
    StrokeLine(p, kButter, 12);
    for (int k = 0; k < 4; ++k) {
      // k % 2 picks right and k / 2 picks bottom, so k = 0 to 3 visits top left, top right, bottom
      // left and bottom right.
      Twinkle(cr, k % 2 ? w - 16 : 16, k / 2 ? h - 16 : 16, 16);
      SetColor(cr, kWhite);
      cairo_fill_preserve(cr);
      SetColor(cr, Hex(0xF2B84A));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    }
    return;
  }
  Card(p, 10, 10, w - 20, h - 28, 30, kWhite, kPink);
  RoundRect(cr, 24, 24, w - 48, h - 100, 20);
  SetColor(cr, kBlush);
  cairo_fill(cr);
}

void Placeholder(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 4, 4, w - 8, h - 8, 22);
  SetColor(cr, Hex(0xFFF0F6));
  cairo_fill_preserve(cr);
  double dash[] = {16, 12};
  cairo_set_dash(cr, dash, 2, 0);
  SetColor(cr, kPink);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // Back to solid lines before the hanger, which would otherwise be dashed like the border.
  cairo_set_dash(cr, nullptr, 0, 0);
  const double c = w / 2.0, cy = h * 0.45;
  // The hanger is one path: the hook bulges to the left and comes back to the centre line, a short
  // neck follows, and the closed triangle forms the shoulders. cy is its reference height, 216 for
  // h = 480.
  cairo_move_to(cr, c, cy - 60);
  cairo_curve_to(cr, c - 16, cy - 60, c - 16, cy - 36, c, cy - 36);
  cairo_line_to(cr, c, cy - 24);
  cairo_move_to(cr, c, cy - 24);
  cairo_line_to(cr, c - 80, cy + 30);
  cairo_line_to(cr, c + 80, cy + 30);
  cairo_close_path(cr);
  StrokeLine(p, kLilac, 8);
  Heart(cr, c, cy + 90, 50);
  FillLine(p, kPink);
}

void Spinner(Pen& p, int w) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    // Sine for x and minus cosine for y start at the top and go clockwise. Along the way the
    // hearts grow from 0.12 w to 0.19 w and their alpha rises from 0.4 to 0.925, which makes a
    // trail with its head at i = 7.
    Heart(cr, c + std::sin(a) * c * 0.7, c - std::cos(a) * c * 0.7, w * 0.2 * (0.6 + 0.05 * i));
    SetColor(cr, Mix(kPink, kLilac, i / 7.0), 0.4 + 0.075 * i);
    cairo_fill(cr);
  }
}

void Logo(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  Heart(cr, w * 0.5, h * 0.5, h * 0.9);
  SetColor(cr, kWhite, 0.55);
  cairo_fill(cr);
  DrawLabel(cr, "Nolu", w * 0.5, h * 0.3, h * 0.36, kRose, kWhite, 14);
  DrawLabel(cr, "Makeover", w * 0.5, h * 0.68, h * 0.27, kLilac, kWhite, 12);
  cairo_save(cr);
  // The words are drawn again into a group that serves as a stencil, so only their alpha counts
  // and the colours given here never show. Positions and sizes must match the two calls above, or
  // the shine slips off the letters.
  cairo_push_group(cr);
  DrawLabel(cr, "Nolu", w * 0.5, h * 0.3, h * 0.36, kRose, kWhite, 0);
  DrawLabel(cr, "Makeover", w * 0.5, h * 0.68, h * 0.27, Hex(0xA888E8), kWhite, 0);
  cairo_pattern_t* shine = cairo_pop_group(cr);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, h);
  // Two bands of light: at h = 420 the first fades out by y 105, the second builds up to y 210 and
  // is gone by about 260.
  cairo_pattern_add_color_stop_rgba(band, 0.0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(band, 0.25, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(band, 0.62, 1, 1, 1, 0.0);
  cairo_set_source(cr, band);
  // Paints the bands through the alpha of the group. cairo_pop_group handed over a reference, so
  // shine is released here just like band.
  cairo_mask(cr, shine);
  cairo_pattern_destroy(band);
  cairo_pattern_destroy(shine);
  cairo_restore(cr);
  // Centre as fractions of w and h, then the outer radius in units: on a 960 x 420 logo the first
  // star sits at (76.8, 84) with radius 26.
  const double stars[][3] = {{0.08, 0.2, 26}, {0.92, 0.22, 30}, {0.86, 0.82, 20}, {0.12, 0.8, 18}, {0.5, 0.04, 16}};
  for (const auto& s : stars) {
    Star(cr, w * s[0], h * s[1], s[2], s[2] * 0.45);
    FillLineWith(p, kButter, Hex(0xF2B84A));
  }
}

// The order of the calls is the stacking order: body, eyes, item 11, hair, then items 9 and 7
// above the hair. Eyes and hair are drawn in face coordinates, so FaceToBody is applied inside a
// save and restore, and the items return to the body frame. The line width of p is not used.
void TitleDoll(Pen& p) {
  Pen body{p.cr, doll::kBodyLine};
  doll::DrawBody(body, 0, true);
  cairo_save(p.cr);
  doll::FaceToBody(p.cr);
  Pen f{p.cr, doll::kFaceLine};
  doll::DrawEyes(f, LensColour(3));
  cairo_restore(p.cr);
  wardrobe::DrawItem(body, 11, 1);
  cairo_save(p.cr);
  doll::FaceToBody(p.cr);
  doll::DrawHairStyle(f, doll::Hair(3));
  cairo_restore(p.cr);
  wardrobe::DrawItem(body, 9, 2);
  wardrobe::DrawItem(body, 7, 0);
}

void TitleScreen(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  DrawBackground(p, 8, w, h);
  cairo_save(cr);
  // Puts body x 300 on the picture's centre line; the offset is multiplied by 1.3 because the
  // translation comes before the scale. At w = 1080 it is 150.
  cairo_translate(cr, w / 2.0 - 300 * 1.3, 520);
  cairo_scale(cr, 1.3, 1.3);
  TitleDoll(p);
  cairo_restore(cr);
  cairo_save(cr);
  // The logo is centred by its own width, 60 units from either side at w = 1080, and ends at 90 +
  // 420 = 510, just above the doll's origin at 520.
  cairo_translate(cr, (w - 960) / 2.0, 90);
  Pen q{cr, 5};
  Logo(q, 960, 420);
  cairo_restore(cr);
}

void SkinChoice(Pen& p, int w, int skin) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  Plate(p, c, c, c - 6, kPink);
  cairo_save(cr);
  // Clipping at c - 18 keeps the portrait off the outer 12 units of the plate. The clip lasts
  // until the outer restore.
  Circle(cr, c, c, c - 18);
  cairo_clip(cr);
  // 560 face units span w - 30, and face point (384, 390) lands on the plate's centre. At w = 260,
  // k is about 0.41.
  const double k = (w - 30) / 560.0;
  cairo_translate(cr, c - 384 * k, c - 390 * k);
  cairo_scale(cr, k, k);
  // The portrait works in face coordinates, the reverse of TitleDoll, so the body needs
  // BodyToFace. This inner save limits it to the body; eyes and hair are then drawn in the face
  // frame again.
  cairo_save(cr);
  doll::BodyToFace(cr);
  Pen body{cr, doll::kBodyLine};
  doll::DrawBody(body, skin, true);
  cairo_restore(cr);
  Pen f{cr, doll::kFaceLine};
  doll::DrawEyes(f, LensColour(0));
  doll::DrawHairStyle(f, doll::Hair(0));
  cairo_restore(cr);
}

void Loading(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.88, 0.94);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.91, 0.87, 1.0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // The fixed seed gives the same scatter on each run. Four numbers are drawn per motif, in the
  // order x, y, size, alpha; adding, dropping or reordering a draw moves the motifs that follow.
  Rng rng(8);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(0, w), y = rng.Uniform(0, h), s = rng.Uniform(20, 60);
    if (i % 2)
      Heart(cr, x, y, s);
    else
      Twinkle(cr, x, y, s * 0.4);
    SetColor(cr, kWhite, rng.Uniform(0.3, 0.7));
    cairo_fill(cr);
  }
  cairo_save(cr);
  // The offset of 120 is half the spinner's 240, so change both together.
  cairo_translate(cr, w / 2.0 - 120, h / 2.0 - 120);
  Pen q{cr, 4};
  Spinner(q, 240);
  cairo_restore(cr);
}

}  // namespace

void AddInterface(Catalog& c) {
  const std::string u = "UI/";
  struct PillDef {
    const char* name;
    RGB colour;
  };
  const PillDef pills[] = {{"Button_Pink", kRose}, {"Button_Mint", Hex(0x7FD6B8)}, {"Button_Lilac", Hex(0xB48FEE)},
                           {"Button_Yellow", Hex(0xF7C948)}, {"Button_Sky", Hex(0x7FB8F2)}};
  for (const auto& d : pills) {
    // Copied so that the painter holds its own colour instead of referring to the local table.
    RGB col = d.colour;
    c.Add(u + d.name, 360, 130, [col](Pen& p, int w, int h) {
      Pen q{p.cr, 4};
      Pill(q, w, h, col);
    });
  }
  c.Add(u + "Button_Start", 520, 170, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Pill(q, w, h, kRose);
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, 70, 50);
    cairo_line_to(p.cr, 118, 78);
    cairo_line_to(p.cr, 70, 106);
    cairo_close_path(p.cr);
    FillLine(q, kWhite);
    for (int k = 0; k < 3; ++k) {
      // The twinkles step right and down while shrinking: at w = 520 they sit at (450, 40), (468,
      // 66) and (486, 92) with radii 12, 9 and 6.
      Twinkle(p.cr, w - 70 + k * 18, 40 + k * 26, 12 - k * 3);
      SetColor(p.cr, kWhite);
      cairo_fill(p.cr);
    }
  });

  using Glyph = std::function<void(Pen&)>;
  // size is used for both width and height. Glyphs that need an extra argument, such as a colour
  // or a direction, are wrapped in lambdas in the table to fit the Glyph type.
  struct IconDef {
    const char* name;
    int size;
    RGB ring;
    Glyph glyph;
  };
  const IconDef icons[] = {
      {"Icon_Settings", 140, kLilac, Gear},
      {"Icon_Home", 140, kPink, House},
      {"Icon_Exit", 140, kMint, Door},
      {"Icon_Info", 140, kSky, InfoGlyph},
      {"Icon_Close", 120, kPink, [](Pen& p) { Cross(p, kRose); }},
      {"Icon_Ok", 140, kMint, [](Pen& p) { Check(p, Hex(0x5CC79E)); }},
      {"Icon_No", 140, kPink, [](Pen& p) { Cross(p, kRose); }},
      {"Icon_Video", 140, kSky, VideoGlyph},
      {"Icon_Delete", 140, kPink, Trash},
      {"Icon_Load", 140, kButter, Folder},
      {"Icon_Save", 160, kRose, Album},
      {"Icon_Complete", 180, kMint, [](Pen& p) { Check(p, Hex(0x5CC79E)); }},
      {"Btn_Prev", 180, kPink, [](Pen& p) { ArrowGlyph(p, -1); }},
      {"Btn_Next", 180, kPink, [](Pen& p) { ArrowGlyph(p, 1); }},
      {"Icon_SoundOn", 140, kMint, [](Pen& p) { Speaker(p, true); }},
      {"Icon_SoundOff", 140, Hex(0xD5CCE0), [](Pen& p) { Speaker(p, false); }},
      {"Icon_SoundOn_Small", 96, kMint, [](Pen& p) { Speaker(p, true); }},
      {"Icon_SoundOff_Small", 96, Hex(0xD5CCE0), [](Pen& p) { Speaker(p, false); }},
  };
  for (const auto& d : icons) {
    RGB ring = d.ring;
    Glyph g = d.glyph;
    c.Add(u + d.name, d.size, d.size, [ring, g](Pen& p, int w, int) {
      // The outline stays 4 pixels at each icon size because IconButton undoes its scale, so the
      // small sound icons have relatively bolder outlines than the 140 pixel ones.
      Pen q{p.cr, 4};
      IconButton(q, w, ring, g);
    });
  }
  c.Add(u + "Arrow_Left", 120, 120, [](Pen& p, int w, int) {
    // No plate here: the 100 unit box fills the whole picture, so the arrow is larger than on
    // Btn_Prev and its stroke widths grow by 1.2 at w = 120.
    cairo_scale(p.cr, w / 100.0, w / 100.0);
    Pen q{p.cr, 3};
    ArrowGlyph(q, -1);
  });
  c.Add(u + "Arrow_Right", 120, 120, [](Pen& p, int w, int) {
    cairo_scale(p.cr, w / 100.0, w / 100.0);
    Pen q{p.cr, 3};
    ArrowGlyph(q, 1);
  });
  c.Add(u + "LockRock", 72, 72, [](Pen& p, int w, int) {
    Pen q{p.cr, 3};
    Lock(q, w);
  });
  c.Add(u + "Panel_Large", 940, 1340, [](Pen& p, int w, int h) {
    Pen q{p.cr, 6};
    Panel(q, w, h, kPink);
  });
  c.Add(u + "Panel_Medium", 860, 700, [](Pen& p, int w, int h) {
    Pen q{p.cr, 6};
    Panel(q, w, h, kLilac);
  });
  c.Add(u + "Panel_Small", 700, 460, [](Pen& p, int w, int h) {
    Pen q{p.cr, 6};
    Panel(q, w, h, kMint);
  });
  c.Add(u + "Popup_Frame", 880, 760, [](Pen& p, int w, int h) {
    Pen q{p.cr, 6};
    Popup(q, w, h);
  });
  c.Add(u + "Popup_Header", 720, 160, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Ribbon(q, w, h);
  });
  c.Add(u + "Toast", 760, 150, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    Card(q, 8, 8, w - 16, h - 24, (h - 24) / 2.0, Hex(0xFFFDFE), kRose);
  });
  c.Add(u + "MenuBar", 1080, 200, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    // The card is deliberately larger than the picture: it starts at x -20 and ends at y 232 of
    // 200, so the side and bottom borders are cut off and the top edge remains.
    Card(q, -20, 12, w + 40, h + 20, 50, Hex(0xFFF6FA), kPink);
  });
  c.Add(u + "ToolBoard", 1080, 440, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Card(q, 10, 10, w - 20, h - 30, 60, Hex(0xFFF6FA), kPink);
    cairo_t* cr = p.cr;
    // Leaves an even margin of 24 inside the card, which ends at h - 20 while this area ends at h
    // - 44.
    RoundRect(cr, 34, 34, w - 68, h - 78, 44);
    SetColor(cr, kBlush, 0.7);
    cairo_fill(cr);
  });
  c.Add(u + "ToolSlot", 210, 210, [](Pen& p, int w, int) {
    Pen q{p.cr, 4};
    Plate(q, w / 2.0, w / 2.0, w / 2.0 - 8, kPink, Hex(0xFFF8FB));
  });
  c.Add(u + "SidePanel", 720, 1500, [](Pen& p, int w, int h) {
    Pen q{p.cr, 6};
    Panel(q, w, h, kPink);
  });
  c.Add(u + "ItemCard", 200, 200, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    Card(q, 8, 8, w - 16, h - 20, 34, kWhite, kPink);
  });
  c.Add(u + "ItemCard_Selected", 200, 200, [](Pen& p, int w, int h) {
    cairo_t* cr = p.cr;
    Pen q{cr, 4};
    RoundRect(cr, 4, 4, w - 8, h - 8, 38);
    SetColor(cr, Hex(0xFFE8A8), 0.8);
    cairo_fill(cr);
    RoundRect(cr, 6, 6, w - 12, h - 12, 36);
    StrokeLine(q, kRose, 8);
    Twinkle(cr, w - 26, 26, 16);
    SetColor(cr, kWhite);
    cairo_fill(cr);
  });
  c.Add(u + "ColorButton_Selected", 150, 150, [](Pen& p, int w, int) {
    cairo_t* cr = p.cr;
    Pen q{cr, 4};
    const double m = w / 2.0;
    // Inside the start radius the first stop applies, so the centre is evenly tinted up to 52.5
    // and fades out at 75 for w = 150. The ring at radius 67 lies within the fading part.
    cairo_pattern_t* glow = cairo_pattern_create_radial(m, m, m * 0.7, m, m, m);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.88, 0.5, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.88, 0.5, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    Circle(cr, m, m, m - 8);
    StrokeLine(q, kButter, 7);
  });
  c.Add(u + "SlotFrame", 300, 520, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Slot(q, w, h, false);
  });
  c.Add(u + "SlotSelected", 300, 520, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Slot(q, w, h, true);
  });
  c.Add(u + "SlotPlaceholder", 270, 480, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Placeholder(q, w, h);
  });
  c.Add(u + "PageLabel", 180, 90, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    Card(q, 6, 6, w - 12, h - 18, (h - 18) / 2.0, kWhite, kLilac);
  });
  const char* sparkles[] = {"Sparkle_Star", "Sparkle_Twinkle", "Sparkle_Heart", "Sparkle_Dot", "Sparkle_Flower"};
  const int sparkleSize[] = {64, 64, 48, 32, 48};
  // k indexes both arrays and is also the kind given to Sparkle, so names, sizes and switch cases
  // must keep the same order.
  for (int k = 0; k < 5; ++k)
    c.Add(u + sparkles[k], sparkleSize[k], sparkleSize[k], [k](Pen& p, int w, int) {
      Pen q{p.cr, 2.5};
      Sparkle(q, w, k);
    });
  c.Add(u + "Particle_Bubble", 64, 64, [](Pen& p, int w, int) {
    Pen q{p.cr, 2.5};
    Bubble(q, w);
  });
  c.Add(u + "Particle_Drop", 48, 48, [](Pen& p, int w, int) {
    Pen q{p.cr, 2.5};
    Drop(q, w);
  });
  c.Add(u + "LoadingPanel", 1080, 1920, [](Pen& p, int w, int h) { Loading(p, w, h); });
  c.Add(u + "LoadingSpinner", 240, 240, [](Pen& p, int w, int) {
    Pen q{p.cr, 4};
    Spinner(q, w);
  });
  c.Add(u + "TitleLogo", 960, 420, [](Pen& p, int w, int h) {
    Pen q{p.cr, 5};
    Logo(q, w, h);
  });
  c.Add(u + "TitleScreen", 1080, 1920, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    TitleScreen(q, w, h);
  });
  // Skins count from 0 but their names from 1: skin 0 is registered under NumberName(1).
  for (int i = 0; i < doll::kSkinCount; ++i)
    c.Add(u + "SkinChoice/" + NumberName(i + 1), 260, 260, [i](Pen& p, int w, int) {
      Pen q{p.cr, 4};
      SkinChoice(q, w, i);
    });
}

}  // namespace art
