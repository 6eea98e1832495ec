// The dressing room's ten backgrounds, drawn for the 1080 x 1920 screen.
#include <cmath>

#include "content/art/Catalog.h"

namespace art {

namespace {

// Paints everything inside the current clip, not just the first h units: cairo extends the last
// colour past the gradient's end. The context holds its own reference to the pattern, so
// destroying it here is fine.
void Gradient(cairo_t* cr, double h, RGB top, RGB bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// The point x, y is the centre of the left puff, and the puffs reach from x - 50s to x + 176s.
// Drawing into a group first lets alpha fade the finished cloud as one picture, so overlapping
// parts don't show through each other.
void Cloud(Pen& p, double x, double y, double s, double alpha = 1.0) {
  cairo_t* cr = p.cr;
  auto shape = [&](cairo_t* c) {
    Circle(c, x, y, 50 * s);
    Circle(c, x + 60 * s, y - 22 * s, 62 * s);
    Circle(c, x + 128 * s, y, 48 * s);
    RoundRect(c, x - 10 * s, y - 8 * s, 150 * s, 58 * s, 28 * s);
  };
  cairo_push_group(cr);
  UnionFill(p, {shape}, kWhite, Hex(0xD9E6FA));
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Every third sparkle, starting with the first, is a dot of 0.3 times the drawn radius; the others
// are twinkles. Each sparkle draws x, y, radius and then opacity from rng, so another draw in
// between would shift all that follow.
void Sparkles(cairo_t* cr, std::uint32_t seed, double w, double y0, double y1, int n, RGB c, double maxR) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    double x = rng.Uniform(0, w), y = rng.Uniform(y0, y1), r = rng.Uniform(maxR * 0.3, maxR);
    if (i % 3)
      Twinkle(cr, x, y, r);
    else
      Circle(cr, x, y, r * 0.3);
    SetColor(cr, c, rng.Uniform(0.5, 0.95));
    cairo_fill(cr);
  }
}

// The top edge starts at y on the left and ends 30 higher on the right. The curve never dips below
// y, so the strip from y to h is fully covered and hides the lower ends of things drawn earlier.
void Ground(Pen& p, double w, double h, double y, RGB c) {
  cairo_t* cr = p.cr;
  cairo_new_path(cr);
  cairo_move_to(cr, 0, y);
  cairo_curve_to(cr, w * 0.3, y - 60, w * 0.7, y + 40, w, y - 30);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  FillLine(p, c);
}

// Works from back to front: wall and stripes, window, floor, rug, shelves, then sparkles. Floor
// and stripes meet at 0.72 of the height, so those fractions must change together.
void Bedroom(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xFFE3EE), Hex(0xFFF3E8));
  for (int x = 0; x < w; x += 90) {
    cairo_rectangle(cr, x, 0, 45, h * 0.72);
    SetColor(cr, kWhite, 0.35);
    cairo_fill(cr);
  }
  RoundRect(cr, w * 0.56, 220, 340, 420, 170);
  FillLine(p, Hex(0xBFE3FF));
  cairo_save(cr);
  // The window outline is built a second time to serve as a clip for the cloud. The restore lifts
  // the clip before the bars are stroked.
  RoundRect(cr, w * 0.56, 220, 340, 420, 170);
  cairo_clip(cr);
  Cloud(p, w * 0.6, 420, 0.8);
  cairo_restore(cr);
  cairo_move_to(cr, w * 0.56 + 170, 230);
  cairo_line_to(cr, w * 0.56 + 170, 640);
  cairo_move_to(cr, w * 0.56, 440);
  cairo_line_to(cr, w * 0.56 + 340, 440);
  StrokeLine(p, kWhite, 12);
  cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
  SetColor(cr, Hex(0xF3D2C0));
  cairo_fill(cr);
  Ellipse(cr, w * 0.5, h * 0.86, 460, 120);
  FillLine(p, Hex(0xD7C0FA));
  Ellipse(cr, w * 0.5, h * 0.86, 360, 84);
  SetColor(cr, Hex(0xE9DDFF));
  cairo_fill(cr);
  RoundRect(cr, 60, 300, 240, 320, 24);
  FillLine(p, kWhite);
  // Each shelf sits 100 below the last. Its four blocks end at 332 + 100k, 2 units past the
  // board's top edge, so no gap shows. The index (b + k) % 4 starts each row one colour further
  // on.
  for (int k = 0; k < 3; ++k) {
    cairo_rectangle(cr, 84, 330 + k * 100, 192, 8);
    SetColor(cr, Hex(0xF3C9D9));
    cairo_fill(cr);
    for (int b = 0; b < 4; ++b) {
      RoundRect(cr, 96 + b * 44, 280 + k * 100 + 6, 30, 46, 6);
      const std::uint32_t bc[] = {0xFFB8D0, 0x9FCBFF, 0xFFE08A, 0x9FE3CF};
      FillLine(p, Hex(bc[(b + k) % 4]));
    }
  }
  Sparkles(cr, 1, w, 60, h * 0.7, 30, kWhite, 16);
}

// The paler, farther hill is drawn first and the nearer one covers its lower part. Flowers come
// last, scattered between 0.66 and 0.98 of the height.
void Garden(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xA6D8FF), Hex(0xE6F7FF));
  Circle(cr, w * 0.82, 260, 110);
  FillLine(p, Hex(0xFFE98A));
  Cloud(p, 80, 300, 1.2);
  Cloud(p, 560, 520, 0.9);
  Ground(p, w, h, h * 0.62, Hex(0xA8E6A0));
  Ground(p, w, h, h * 0.74, Hex(0x8ED890));
  Rng rng(9);
  for (int i = 0; i < 46; ++i) {
    double x = rng.Uniform(0, w), y = rng.Uniform(h * 0.66, h * 0.98), r = rng.Uniform(16, 30);
    // The stem goes down before the head, which then covers its upper end.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + 40);
    StrokeLine(p, Hex(0x5FAE5A), 5);
    const std::uint32_t fc[] = {0xFFB8D0, 0xFFFFFF, 0xFFE08A, 0xC8A8F4};
    FlowerShape(cr, x, y, r, 5, i);
    FillLine(p, Hex(fc[i % 4]));
    Circle(cr, x, y, r * 0.3);
    SetColor(cr, Hex(0xFFD36B));
    cairo_fill(cr);
  }
}

void Beach(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  // The sky's gradient ends at 0.55 of the height, a little below the sea's top edge at 0.5, so
  // the sea hides the end.
  Gradient(cr, h * 0.55, Hex(0x9FD7FF), Hex(0xE6F6FF));
  Circle(cr, w * 0.2, 300, 100);
  FillLine(p, Hex(0xFFE98A));
  Cloud(p, 600, 260, 1.0);
  cairo_rectangle(cr, 0, h * 0.5, w, h * 0.2);
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, h * 0.5, 0, h * 0.7);
  cairo_pattern_add_color_stop_rgb(sea, 0, 0.45, 0.78, 0.95);
  cairo_pattern_add_color_stop_rgb(sea, 1, 0.62, 0.9, 0.96);
  cairo_set_source(cr, sea);
  cairo_fill(cr);
  cairo_pattern_destroy(sea);
  for (int k = 0; k < 5; ++k) {
    cairo_move_to(cr, 0, h * 0.53 + k * 70);
    // Each segment begins where the previous one stopped and bulges upward. At w = 1080 the last
    // starts at 1080 and ends at 1140, so the wave runs past the right edge.
    for (int x = 0; x <= w; x += 60) cairo_curve_to(cr, x + 15, h * 0.53 + k * 70 - 12, x + 45, h * 0.53 + k * 70 - 12, x + 60, h * 0.53 + k * 70);
    StrokeLine(p, kWhite, 5, 0.6);
  }
  Ground(p, w, h, h * 0.7, Hex(0xFFE3B0));
  Star(cr, 200, h * 0.86, 46, 22, 5, 0.2);
  FillLine(p, Hex(0xFFB8A0));
  cairo_new_path(cr);
  cairo_move_to(cr, 880, h * 0.9);
  // Angles run from pi to 2 pi, where the sine is negative; as y grows downward this gives the
  // upper half. The points go from x = 810 through the top at 880 to 950.
  for (int k = 0; k <= 6; ++k) {
    double a = M_PI + k * M_PI / 6;
    cairo_line_to(cr, 880 + std::cos(a) * 70, h * 0.9 + std::sin(a) * 60);
  }
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFD6E6));
  cairo_move_to(cr, 180, h * 0.7);
  cairo_curve_to(cr, 200, h * 0.55, 150, h * 0.42, 120, h * 0.36);
  StrokeLine(p, Hex(0xC9966B), 26);
  for (int k = 0; k < 5; ++k) {
    // Saving and restoring around each leaf keeps the moves and turns from adding up. All five
    // leaves pivot on the trunk's top end at 120, 0.36h.
    cairo_save(cr);
    cairo_translate(cr, 120, h * 0.36);
    cairo_rotate(cr, -2.6 + k * 0.9);
    Ellipse(cr, 90, 0, 100, 26);
    FillLine(p, Hex(0x7FCB79));
    cairo_restore(cr);
  }
}

// The towers stand at 0.18, 0.5 and 0.82 of the width and share a foot at 0.72 of the height; the
// middle one is taller and wider. The front wall is drawn after them, spanning the outer towers'
// centres, and the door goes on top of it.
void Castle(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xFFD6EC), Hex(0xE9DDFF));
  Sparkles(cr, 4, w, 40, 700, 40, kWhite, 18);
  Ground(p, w, h, h * 0.7, Hex(0xB9EBDA));
  const RGB wall = Hex(0xFFF3F8), roof = Hex(0xC8A8F4);
  for (int t = 0; t < 3; ++t) {
    double x = w * (0.18 + t * 0.32), top = t == 1 ? 420 : 620, tw = t == 1 ? 200 : 150;
    RoundRect(cr, x - tw / 2, top, tw, h * 0.72 - top, 10);
    FillLine(p, wall);
    cairo_new_path(cr);
    cairo_move_to(cr, x - tw / 2 - 20, top + 4);
    cairo_line_to(cr, x, top - 200);
    cairo_line_to(cr, x + tw / 2 + 20, top + 4);
    cairo_close_path(cr);
    FillLine(p, roof);
    cairo_move_to(cr, x, top - 200);
    cairo_line_to(cr, x, top - 260);
    StrokeLine(p, Line(roof, 0.4), 5);
    cairo_new_path(cr);
    cairo_move_to(cr, x, top - 260);
    cairo_line_to(cr, x + 50, top - 245);
    cairo_line_to(cr, x, top - 228);
    cairo_close_path(cr);
    FillLine(p, Hex(0xFF9EC4));
    RoundRect(cr, x - 26, top + 80, 52, 80, 26);
    FillLine(p, Hex(0xBFE3FF));
  }
  cairo_rectangle(cr, w * 0.18, 900, w * 0.64, h * 0.72 - 900);
  FillLine(p, wall);
  RoundRect(cr, w / 2 - 90, h * 0.72 - 220, 180, 220, 90);
  FillLine(p, Hex(0xF7C38A));
}

void Night(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0x4B4E9E), Hex(0xB59BE6));
  Sparkles(cr, 7, w, 0, h * 0.75, 120, Hex(0xFFF6C8), 16);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.75, 330, 120, -M_PI * 0.6, M_PI * 0.6);
  // Runs in the opposite direction to the first arc, so both form one outline; cairo joins their
  // ends with straight lines.
  cairo_arc_negative(cr, w * 0.75 + 60, 300, 110, M_PI * 0.55, -M_PI * 0.55);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFF1A8));
  Cloud(p, 80, 800, 1.2, 0.5);
  Ground(p, w, h, h * 0.78, Hex(0x8A7FC8));
  for (int i = 0; i < 5; ++i) {
    double x = 140 + i * 200;
    Circle(cr, x, h * 0.85 + (i % 2) * 40, 14);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, h * 0.85 + (i % 2) * 40, 0, x, h * 0.85 + (i % 2) * 40, 40);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.7, 0.9);
    // Opacity falls to 0 at radius 40, the radius of the filled circle, so the glow has no visible
    // rim.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.7, 0);
    cairo_set_source(cr, g);
    Circle(cr, x, h * 0.85 + (i % 2) * 40, 40);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void Candy(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xFFE0F0), Hex(0xE3F6FF));
  Cloud(p, 600, 300, 1.1);
  Ground(p, w, h, h * 0.72, Hex(0xFFC8DA));
  // Sticks are drawn before the discs, which cover their upper ends. They reach 0.74 of the
  // height, below the ground line at 0.72, so they look planted.
  for (int i = 0; i < 4; ++i) {
    double x = 140 + i * 270, y = h * 0.58 + (i % 2) * 80;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, h * 0.74);
    StrokeLine(p, kWhite, 14);
    Circle(cr, x, y, 90);
    FillLine(p, Hex(i % 2 ? 0x9FE3CF : 0xFFB8D0));
    for (int k = 0; k < 4; ++k) {
      // Radii are 20, 38, 56 and 74, inside the disc's 90. Each arc spans 4.2 radians and starts
      // one radian later, which turns the gaps into a swirl.
      cairo_arc(cr, x, y, 20 + k * 18, k, k + 4.2);
      StrokeLine(p, kWhite, 8, 0.9);
    }
  }
  Rng rng(12);
  for (int i = 0; i < 30; ++i) {
    double x = rng.Uniform(0, w), y = rng.Uniform(h * 0.78, h * 0.98);
    RoundRect(cr, x - 20, y - 10, 40, 20, 10);
    const std::uint32_t cc[] = {0xFFE08A, 0xC8A8F4, 0x9FCBFF, 0xFF9EC4};
    FillLine(p, Hex(cc[i % 4]));
  }
}

void Snow(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xCFE6FF), Hex(0xF4FAFF));
  for (int t = 0; t < 4; ++t) {
    double x = 120 + t * 280, base = h * 0.72;
    // Tiers rise by 130 but are 200 tall, so neighbours overlap by 70. Half-widths shrink from 120
    // to 96 to 72.
    for (int k = 0; k < 3; ++k) {
      cairo_new_path(cr);
      cairo_move_to(cr, x - 120 + k * 24, base - k * 130);
      cairo_line_to(cr, x, base - 200 - k * 130);
      cairo_line_to(cr, x + 120 - k * 24, base - k * 130);
      cairo_close_path(cr);
      FillLine(p, Hex(0x8FCFB0));
    }
  }
  // Drawn after the trees, whose feet at 0.72 of the height vanish behind the snow.
  Ground(p, w, h, h * 0.7, kWhite);
  Circle(cr, 780, h * 0.8, 80);
  FillLine(p, kWhite);
  Circle(cr, 780, h * 0.8 - 110, 56);
  FillLine(p, kWhite);
  Circle(cr, 760, h * 0.8 - 118, 6);
  Circle(cr, 800, h * 0.8 - 118, 6);
  SetColor(cr, kInk);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 780, h * 0.8 - 104);
  cairo_line_to(cr, 820, h * 0.8 - 98);
  cairo_line_to(cr, 780, h * 0.8 - 92);
  cairo_close_path(cr);
  FillLine(p, Hex(0xFFA64D));
  Sparkles(cr, 21, w, 0, h, 90, kWhite, 14);
}

void Underwater(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0x8FE0E8), Hex(0x5FA8D8));
  // Light shafts narrow from 100 units at the top to 60 at the bottom. The left edge leans by 100
  // - 20k, so the shafts grow steeper towards the right.
  for (int k = 0; k < 5; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, 100 + k * 220, 0);
    cairo_line_to(cr, 200 + k * 220, 0);
    cairo_line_to(cr, 60 + k * 240, h * 0.7);
    cairo_line_to(cr, 0 + k * 240, h * 0.7);
    cairo_close_path(cr);
    SetColor(cr, kWhite, 0.08);
    cairo_fill(cr);
  }
  Ground(p, w, h, h * 0.8, Hex(0xFFE3B0));
  for (int i = 0; i < 6; ++i) {
    double x = 80 + i * 190;
    cairo_move_to(cr, x, h * 0.82);
    cairo_curve_to(cr, x - 40, h * 0.7, x + 40, h * 0.62, x, h * 0.52 - (i % 2) * 80);
    StrokeLine(p, Hex(i % 2 ? 0x7FCB79 : 0xFF9EB5), 22);
  }
  Rng rng(31);
  for (int i = 0; i < 40; ++i) {
    double x = rng.Uniform(0, w), y = rng.Uniform(0, h * 0.8), r = rng.Uniform(8, 26);
    Circle(cr, x, y, r);
    SetColor(cr, kWhite, 0.35);
    // Keeps the path, so the rim stroked next follows the same circle.
    cairo_fill_preserve(cr);
    SetColor(cr, kWhite, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  for (int f = 0; f < 3; ++f) {
    double x = 200 + f * 330, y = 500 + (f % 2) * 260;
    Ellipse(cr, x, y, 60, 38);
    FillLine(p, Hex(f % 2 ? 0xFFE08A : 0xFFA6C8));
    cairo_new_path(cr);
    // The tail's tip lies inside the body, which ends at x + 60, so the two join. With the eye at
    // x - 28 the fish faces left.
    cairo_move_to(cr, x + 50, y);
    cairo_line_to(cr, x + 100, y - 34);
    cairo_line_to(cr, x + 100, y + 34);
    cairo_close_path(cr);
    FillLine(p, Hex(f % 2 ? 0xFFE08A : 0xFFA6C8));
    Circle(cr, x - 28, y - 6, 7);
    SetColor(cr, kInk);
    cairo_fill(cr);
  }
}

void RainbowSky(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0xCDE9FF), Hex(0xFFE8F3));
  const std::uint32_t bands[] = {0xFF9EB5, 0xFFC48A, 0xFFE98A, 0xA8E6A0, 0x9FCBFF, 0xC8A8F4};
  for (int k = 0; k < 6; ++k) {
    // The radius shrinks by 46 per band, equal to the stroke width, so bands touch without gaps.
    // The clouds drawn afterwards cover the feet of the arcs.
    cairo_arc(cr, w / 2, h * 0.72, 620 - k * 46, M_PI, 2 * M_PI);
    StrokeLine(p, Hex(bands[k]), 46);
  }
  Cloud(p, -40, h * 0.7, 2.0);
  Cloud(p, w - 300, h * 0.7, 2.0);
  for (int i = 0; i < 4; ++i) Cloud(p, i * 300 - 60, h * 0.86 + (i % 2) * 60, 1.8);
  Sparkles(cr, 41, w, 0, h * 0.5, 40, kWhite, 18);
}

void Stage(Pen& p, double w, double h) {
  cairo_t* cr = p.cr;
  Gradient(cr, h, Hex(0x7A4A8A), Hex(0xC27AB0));
  for (int k = 0; k < 3; ++k) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2 - 60 + k * 60, 0);
    cairo_line_to(cr, w / 2 - 300 + k * 300, h * 0.8);
    cairo_line_to(cr, w / 2 - 160 + k * 300, h * 0.8);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFF6C8), 0.14);
    cairo_fill(cr);
  }
  for (int side : {0, 1}) {
    cairo_new_path(cr);
    // Here d is the inward direction, 1 from the left edge and -1 from the right, so the same
    // offsets draw both curtains as mirror images.
    double x = side ? w : 0, d = side ? -1 : 1;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + d * 260, 0);
    cairo_curve_to(cr, x + d * 200, h * 0.3, x + d * 120, h * 0.5, x + d * 160, h * 0.8);
    cairo_line_to(cr, x, h * 0.8);
    cairo_close_path(cr);
    FillLine(p, Hex(0xF2668B));
    for (int k = 1; k < 4; ++k) {
      cairo_move_to(cr, x + d * k * 55, 0);
      cairo_curve_to(cr, x + d * k * 45, h * 0.3, x + d * k * 30, h * 0.5, x + d * k * 38, h * 0.8);
      StrokeLine(p, Hex(0xD94E74), 5);
    }
  }
  // The top band comes after the curtains to hide their upper ends, and the floor after that,
  // starting at 0.8 of the height where curtains and beams stop.
  cairo_rectangle(cr, 0, 0, w, 110);
  FillLine(p, Hex(0xF2668B));
  Scallops(cr, {w, 110}, {0, 110}, 9, -40);
  SetColor(cr, Hex(0xF2668B));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
  SetColor(cr, Hex(0xE0A46A));
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    cairo_move_to(cr, 0, h * 0.82 + k * 46);
    cairo_line_to(cr, w, h * 0.82 + k * 46);
    StrokeLine(p, Hex(0xC98A55), 3);
  }
  Sparkles(cr, 51, w, 120, h * 0.7, 40, Hex(0xFFF1A8), 16);
}

}  // namespace

// Any index outside 0 to 8, negative ones included, gives Stage. Each scene starts with a full
// opaque gradient, so earlier contents don't show through. Scenes mix fractions of w and h with
// fixed units, so another size moves parts relative to each other.
void DrawBackground(Pen& p, int index, int w, int h) {
  switch (index) {
    case 0: Bedroom(p, w, h); break;
    case 1: Garden(p, w, h); break;
    case 2: Beach(p, w, h); break;
    case 3: Castle(p, w, h); break;
    case 4: Night(p, w, h); break;
    case 5: Candy(p, w, h); break;
    case 6: Snow(p, w, h); break;
    case 7: Underwater(p, w, h); break;
    case 8: RainbowSky(p, w, h); break;
    default: Stage(p, w, h); break;
  }
}

}  // namespace art
