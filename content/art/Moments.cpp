// Pictures of the game's little moments: the doll's happy face, the tick of a finished tool, the hint
// hand, confetti, the camera flash and the frame of a fresh thumbnail.
#include <cmath>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"

namespace art {

namespace {

using namespace ui;

constexpr double kCx = 384.0;

// Eyes shut in a smile (upward arcs with lashes) and the mouth's corners lifted, in the face frame.
void HappyFace(Pen& p) {
  cairo_t* cr = p.cr;
  const RGB lash = Hex(0x4A2C44);
  for (int side : {-1, 1}) {
    Saved(cr, [&] {
      cairo_translate(cr, kCx + side * doll::kEyeDX, doll::kEyeY + 8);
      cairo_scale(cr, side, 1);
      cairo_move_to(cr, -46, 18);
      cairo_curve_to(cr, -30, -22, 30, -24, 50, 14);
      StrokeLine(p, lash, 9);
      cairo_move_to(cr, 46, 6);
      cairo_line_to(cr, 62, -2);
      cairo_move_to(cr, 34, -8);
      cairo_line_to(cr, 44, -20);
      StrokeLine(p, lash, 5);
    });
    // A lifted corner of the mouth: a small curl beside the lips.
    Saved(cr, [&] {
      cairo_translate(cr, kCx + side * 50, doll::kMouthY - 2);
      cairo_scale(cr, side, 1);
      cairo_move_to(cr, -6, 8);
      cairo_curve_to(cr, 2, 4, 8, -2, 10, -10);
      StrokeLine(p, Hex(0xB0607A), 4, 0.8);
    });
    // Rosy glow on the cheeks.
    const double gx = kCx + side * doll::kCheekDX, gy = doll::kCheekY;
    cairo_pattern_t* g = cairo_pattern_create_radial(gx, gy, 2, gx, gy, 46);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.55, 0.7, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.55, 0.7, 0.0);
    cairo_set_source(cr, g);
    Circle(cr, gx, gy, 46);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void Tick(Pen& p, int w) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  Circle(cr, c, c, c - 5);
  FillLineWith(p, Hex(0x6CCB8A), Hex(0x3E9A5E));
  cairo_move_to(cr, c - w * 0.22, c + w * 0.01);
  cairo_line_to(cr, c - w * 0.06, c + w * 0.17);
  cairo_line_to(cr, c + w * 0.24, c - w * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StrokeLine(p, kWhite, w * 0.11);
}

// A pointing hand, finger up, with a short cuff.
void Hand(Pen& p, int w, int h) {
  cairo_t* cr = p.cr;
  const RGB skin = Hex(0xFFE0CC);
  const RGB line = Hex(0x9C6B7E);
  RoundRect(cr, w * 0.38, h * 0.06, w * 0.2, h * 0.5, w * 0.1);
  FillLineWith(p, skin, line);
  RoundRect(cr, w * 0.2, h * 0.38, w * 0.62, h * 0.42, w * 0.16);
  FillLineWith(p, skin, line);
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, w * (0.6 + 0.1 * k), h * 0.44);
    cairo_line_to(cr, w * (0.6 + 0.1 * k), h * 0.54);
  }
  StrokeLine(p, line, 3);
  RoundRect(cr, w * 0.24, h * 0.8, w * 0.54, h * 0.14, w * 0.05);
  FillLineWith(p, kLilac, Darker(kLilac, 0.3));
}

}  // namespace

void AddMoments(Catalog& c) {
  c.Add("Sprites/MakingScene/Doll/HappyFace", doll::kFace, doll::kFace, [](Pen& p, int, int) {
    Pen f{p.cr, doll::kFaceLine};
    HappyFace(f);
  });
  c.Add("UI/Moment_Tick", 96, 96, [](Pen& p, int w, int) {
    Pen q{p.cr, 4};
    Tick(q, w);
  });
  c.Add("UI/Moment_Hand", 150, 200, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    Hand(q, w, h);
  });
  c.Add("UI/Moment_Confetti", 28, 16, [](Pen& p, int w, int h) {
    RoundRect(p.cr, 1, 1, w - 2, h - 2, 4);
    SetColor(p.cr, kWhite);
    cairo_fill(p.cr);
  });
  c.Add("UI/Moment_Flash", 64, 64, [](Pen& p, int w, int h) {
    cairo_rectangle(p.cr, 0, 0, w, h);
    SetColor(p.cr, kWhite);
    cairo_fill(p.cr);
  });
  c.Add("UI/Moment_ThumbFrame", 300, 520, [](Pen& p, int w, int h) {
    Pen q{p.cr, 10};
    RoundRect(q.cr, 8, 8, w - 16, h - 16, 26);
    StrokeLine(q, kButter, 14);
    for (double fx : {0.12, 0.88})
      for (double fy : {0.08, 0.92}) {
        Star(q.cr, w * fx, h * fy, 22, 10);
        FillLineWith(q, kButter, Darker(kButter, 0.3));
      }
  });
}

}  // namespace art
