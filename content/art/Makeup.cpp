/*
 * Paints the make-up colours of a face and the round buttons that stand for them, and registers
 * both in the catalog. The pattern functions work in the face frame, where the middle of the face
 * is x = 384, and the button functions work in a square of kButton units. AddMakeup joins a
 * pattern and its button through a table of function pointers, so both receive the same zero-based
 * colour index. DrawMakeupPreview and DrawMakeupLayer call the pattern functions directly, without
 * the catalog. In the catalog paths the number 01 is taken by the empty pattern and the eraser, so
 * colour i is filed under NumberName(i + 2).
 */
#include "content/art/Makeup.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"

namespace art {

namespace {

using doll::kFace;

// The button functions take half of this, 75, as their centre; a plate of radius 68 then leaves 7
// units to the picture's edge.
constexpr int kButton = 150;

// EyeShadowPattern and ShadowButton both branch on index 7 before they read this table, so the
// last value is never painted; it keeps the table at eight entries.
constexpr std::array<std::uint32_t, 8> kShadow = {0xFF8FB8, 0xB58AF0, 0x7FB6F5, 0x76D6B0,
                                                   0xF2C45A, 0xFFA985, 0xE4738F, 0x000000};  // last: rainbow
// Index 7 also switches on stronger gloss and shimmer in LipsPattern, so reordering the table
// moves that finish to another colour.
constexpr std::array<std::uint32_t, 8> kLips = {0xFF9EBB, 0xF2668B, 0xE23D52, 0xFF7F6B,
                                                 0xFFA686, 0xB5437A, 0xC486E0, 0xFFC2D3};
// This length and that of kBrow are repeated as the literal 6 in DrawMakeupPreview and AddMakeup,
// and the lookups are unchecked, so all of them must change together.
constexpr std::array<std::uint32_t, 6> kCheek = {0xFF8FAB, 0xFFA27F, 0xFF7F7F, 0xE87BA0, 0xC79AF0, 0xFFB870};
constexpr std::array<std::uint32_t, 6> kBrow = {0x8A5A44, 0x5A3A32, 0x3A2A30, 0xC9A060, 0xE87FA8, 0x9A7AD3};

// Scatters white specks over a rectangle, drawing position, size and opacity from a generator
// started with the caller's seed. It does no clipping, so a caller with a curved area has to set
// the clip first.
void Shimmer(cairo_t* cr, std::uint32_t seed, double x0, double y0, double x1, double y1, int count, double alpha) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // Declarators are evaluated from left to right, so x, y and r take the generator's values in a
    // fixed order. As arguments of one call their order would be up to the compiler.
    double x = rng.Uniform(x0, x1), y = rng.Uniform(y0, y1), r = rng.Uniform(1.2, 3.2);
    // The first speck and each seventh after it become twinkles: with count 36 these are i = 0, 7,
    // 14, 21, 28 and 35.
    if (i % 7 == 0) {
      Twinkle(cr, x, y, r * 2.4);
    } else {
      Circle(cr, x, y, r);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, alpha * rng.Uniform(0.5, 1.0));
    cairo_fill(cr);
  }
}

// Paints the colour on both lids and then shimmer on top. Inside EyeShadowArea the coordinates are
// local to the eye, which is why one set of numbers serves both sides.
void EyeShadowPattern(cairo_t* cr, int i) {
  if (i == 7) {
    for (int side : {-1, 1}) {
      doll::EyeShadowArea(cr, side, [&] {
        cairo_pattern_t* g = cairo_pattern_create_linear(-60, 0, 80, 0);
        const std::array<std::uint32_t, 5> bands = {0xFF8FB8, 0xFFC36B, 0x8FE0A8, 0x7FB6F5, 0xB58AF0};
        for (std::size_t k = 0; k < bands.size(); ++k) {
          RGB c = Hex(bands[k]);
          // The five bands land at 0, 0.25, 0.5, 0.75 and 1; the cast to double keeps the division
          // from truncating to 0.
          cairo_pattern_add_color_stop_rgb(g, double(k) / (bands.size() - 1), c.r, c.g, c.b);
        }
        // The rainbow goes into a group so that it can be used as one source and masked by a
        // second gradient running the other way.
        cairo_push_group(cr);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // Only alpha matters in a mask: the colour is strongest at y = 22 (0.85), is 0.72 at y =
        // -29 and is gone at y = -80.
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 22, 0, -80);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.85);
        cairo_pattern_add_color_stop_rgba(fade, 0.5, 0, 0, 0, 0.72);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
        cairo_pop_group_to_source(cr);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
        cairo_pattern_destroy(g);
      });
    }
  } else {
    doll::PaintEyeShadow(cr, Hex(kShadow[std::size_t(i)]));
  }
  // side + 1 is 0 or 2, so the cast never sees a negative number and the two eyes get different
  // specks: colour 3 uses seeds 121 and 123.
  for (int side : {-1, 1})
    doll::EyeShadowArea(cr, side, [&] { Shimmer(cr, 100u + std::uint32_t(i) * 7u + std::uint32_t(side + 1), -56, -60, 78, 24, 36, 0.7); });
}

void LipsPattern(cairo_t* cr, int i) {
  RGB c = Hex(kLips[std::size_t(i)]);
  const double y = doll::kMouthY;
  SoftClip(cr, doll::LipsPath, 3.0, [&] {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - 16, 0, y + 30);
    RGB top = Darker(c, 0.15), bottom = Lighter(c, 0.1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 0.95);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A slightly deeper rim, soft on both sides, keeps the lips' shape readable.
    doll::LipsPath(cr);
    SetColor(cr, Darker(c, 0.45), 0.55);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  });
  // The line between the lips is drawn after the soft clip has ended, so the lip outline does not
  // trim its round ends. Its middle sags to y + 8, three quarters of the way from y + 2 to the
  // control points.
  cairo_move_to(cr, 384 - 40, y + 2);
  cairo_curve_to(cr, 384 - 20, y + 10, 384 + 20, y + 10, 384 + 40, y + 2);
  SetColor(cr, Darker(c, 0.6), 0.85);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double gloss = i == 7 ? 0.85 : 0.6;
  Gloss(cr, 384 + 10, y + 18, 13, 4.5, gloss, -0.1);
  Gloss(cr, 384 - 22, y - 6, 6, 2.5, gloss * 0.7, 0.3);
  if (i == 7) {
    // A cairo clip can only shrink until the state is restored, so the save and restore keep the
    // lip clip from cutting later drawing.
    cairo_save(cr);
    doll::LipsPath(cr);
    cairo_clip(cr);
    Shimmer(cr, 300u, 338, y - 14, 430, y + 30, 30, 0.8);
    cairo_restore(cr);
  }
}

void CheekPattern(cairo_t* cr, int i) {
  RGB c = Hex(kCheek[std::size_t(i)]);
  doll::PaintCheeks(cr, c);
  for (int side : {-1, 1}) {
    double cx = 384 + side * doll::kCheekDX, cy = doll::kCheekY;
    // Subtracting side * 18 moves both highlights towards the nose, and the tilt changes sign with
    // the side, so the pair is mirrored.
    Gloss(cr, cx - side * 18, cy - 16, 12, 6, 0.35, side * -0.3);
  }
}

void BrowPattern(cairo_t* cr, int i) {
  RGB c = Hex(kBrow[std::size_t(i)]);
  for (int side : {-1, 1}) {
    doll::BrowArea(cr, side, [&] {
      // Lighter where the brow starts by the nose, then fine hairs sweeping outwards.
      cairo_pattern_t* g = cairo_pattern_create_linear(-46, 0, 10, 0);
      cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.62);
      cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.95);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
      const RGB hair = Darker(c, 0.35);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 1.4);
      // The hairs start at x = -42 and end with one at 43.8. All 14 are gathered into one path and
      // stroked once, so the 0.4 opacity does not build up where they cross.
      for (int k = 0; k < 14; ++k) {
        // The first five hairs, up to x = -15.6, rise to y = -9; the others stop at -5 and lie
        // flatter.
        const double x = -42 + k * 6.6, lift = k < 5 ? -7 : -3;
        cairo_move_to(cr, x, 7);
        cairo_curve_to(cr, x + 2, 2, x + 5, lift + 2, x + 9, lift - 2);
      }
      SetColor(cr, hair, 0.4);
      cairo_stroke(cr);
    });
  }
}

// Round white plate with a product of the category on it.
void EraserButton(Pen& p) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  Plate(p, c, c, 68, ui::kLilac);
  cairo_save(cr);
  cairo_translate(cr, c, c + 4);
  cairo_rotate(cr, -0.5);
  RoundRect(cr, -40, -22, 80, 44, 12);
  FillLine(p, Hex(0xFFB7CF));
  // The blue sleeve starts at x = 6 and ends at 40, the same right edge as the pink block, so it
  // covers that end exactly.
  RoundRect(cr, 6, -22, 34, 44, 12);
  FillLine(p, Hex(0x9FD0F5));
  Gloss(cr, -22, -12, 12, 4, 0.7, 0);
  cairo_restore(cr);
  Twinkle(cr, c + 38, c - 36, 10);
  SetColor(cr, kWhite);
  cairo_fill_preserve(cr);
  SetColor(cr, ui::kLilac);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void ShadowButton(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  Plate(p, c, c, 68, ui::kPink);
  Circle(cr, c, c, 46);
  FillLine(p, Hex(0xF1E6EC));
  Circle(cr, c, c, 38);
  // These bands repeat those in EyeShadowPattern; a change has to be made in both places for the
  // button to show what it paints.
  if (i == 7) {
    cairo_pattern_t* g = cairo_pattern_create_linear(c - 38, 0, c + 38, 0);
    const std::array<std::uint32_t, 5> bands = {0xFF8FB8, 0xFFC36B, 0x8FE0A8, 0x7FB6F5, 0xB58AF0};
    for (std::size_t k = 0; k < bands.size(); ++k) {
      RGB b = Hex(bands[k]);
      cairo_pattern_add_color_stop_rgb(g, double(k) / 4.0, b.r, b.g, b.b);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    FillRadial(cr, c - 10, c - 12, 44, Lighter(Hex(kShadow[std::size_t(i)]), 0.3), Hex(kShadow[std::size_t(i)]));
  }
  cairo_save(cr);
  // Shimmer fills a square, so the clip cuts off the specks that land outside the pan's circle of
  // radius 38.
  Circle(cr, c, c, 38);
  cairo_clip(cr);
  Shimmer(cr, 500u + std::uint32_t(i), c - 38, c - 38, c + 38, c + 38, 26, 0.8);
  cairo_restore(cr);
  Gloss(cr, c - 14, c - 18, 14, 7, 0.55);
}

void LipstickButton(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  RGB col = Hex(kLips[std::size_t(i)]);
  Plate(p, c, c, 68, ui::kPink);
  cairo_save(cr);
  cairo_translate(cr, c, c + 6);
  cairo_rotate(cr, 0.45);
  RoundRect(cr, -18, 4, 36, 46, 6);
  FillLine(p, Hex(0xF3C969));
  RoundRect(cr, -14, -6, 28, 14, 3);
  FillLine(p, Hex(0xFFE3A0));
  cairo_new_path(cr);
  // The left side stops at y = -34 and the right side climbs to -56, which gives the lipstick its
  // slanted tip.
  cairo_move_to(cr, -12, -6);
  cairo_line_to(cr, -12, -34);
  cairo_curve_to(cr, -12, -46, 0, -54, 12, -56);
  cairo_line_to(cr, 12, -6);
  cairo_close_path(cr);
  FillLine(p, col);
  Gloss(cr, -5, -26, 3.5, 12, 0.6, 0);
  cairo_restore(cr);
}

void CheekButton(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  RGB col = Hex(kCheek[std::size_t(i)]);
  Plate(p, c, c, 68, ui::kPeach);
  Circle(cr, c, c, 48);
  FillLine(p, Hex(0xFFE9B8));
  Circle(cr, c, c, 40);
  FillRadial(cr, c - 8, c - 10, 46, Lighter(col, 0.35), col);
  Heart(cr, c, c + 2, 40);
  SetColor(cr, Lighter(col, 0.45), 0.9);
  cairo_fill(cr);
  Gloss(cr, c - 16, c - 20, 12, 6, 0.5);
}

void BrowButton(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  RGB col = Hex(kBrow[std::size_t(i)]);
  Plate(p, c, c, 68, ui::kMint);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, 0.75);
  RoundRect(cr, -9, -18, 18, 70, 4);
  FillLine(p, Hex(0xFFD6E6));
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, -9, 2 + k * 16);
    cairo_line_to(cr, 9, 2 + k * 16);
  }
  StrokeLine(p, Hex(0xF0A9C4), 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -9, -18);
  cairo_line_to(cr, 0, -46);
  cairo_line_to(cr, 9, -18);
  cairo_close_path(cr);
  FillLine(p, Hex(0xF6D8B0));
  cairo_new_path(cr);
  // At y = -34 the wooden cone is about 3.9 units wide on each side of its axis (9 * 12 / 28), so
  // a half-width of 4 just covers it.
  cairo_move_to(cr, -4, -34);
  cairo_line_to(cr, 0, -46);
  cairo_line_to(cr, 4, -34);
  cairo_close_path(cr);
  FillLine(p, col);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, c - 24, c + 34);
  cairo_move_to(cr, -18, 6);
  cairo_curve_to(cr, -6, -4, 8, -6, 22, 0);
  StrokeLine(p, col, 6);
  cairo_restore(cr);
}

void LensButton(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  RGB iris = LensColour(i);
  Plate(p, c, c, 68, ui::kSky);
  Circle(cr, c, c, 44);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, c - 44, 0, c + 44);
  RGB top = Darker(iris, 0.7), bottom = Lighter(iris, 0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, iris.r, iris.g, iris.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, Darker(iris, 0.9));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // Angles in cairo grow clockwise on screen, so this arc follows the lower half of the iris,
  // between the pupil (18) and the rim (44).
  cairo_arc(cr, c, c, 31, 0.35, M_PI - 0.35);
  StrokeLine(p, Lighter(iris, 0.55), 6, 0.55);
  Circle(cr, c, c, 18);
  SetColor(cr, Mix(Darker(iris, 1.0), Hex(0x4A2C44), 0.6));
  cairo_fill(cr);
  Ellipse(cr, c - 14, c - 16, 11, 13);
  SetColor(cr, kWhite, 0.95);
  cairo_fill(cr);
  Circle(cr, c + 16, c + 18, 5);
  SetColor(cr, kWhite, 0.9);
  cairo_fill(cr);
}

void HairSwatch(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double c = kButton / 2.0;
  const doll::HairColour& h = doll::Hair(i);
  Plate(p, c, c, 68, ui::kLilac);
  cairo_new_path(cr);
  cairo_move_to(cr, c - 6, c - 46);
  cairo_curve_to(cr, c + 40, c - 46, c + 46, c + 4, c + 18, c + 30);
  cairo_curve_to(cr, c + 6, c + 42, c - 4, c + 50, c - 20, c + 46);
  cairo_curve_to(cr, c - 4, c + 34, c + 8, c + 16, c + 4, c - 2);
  cairo_curve_to(cr, c, c - 18, c - 20, c - 24, c - 36, c - 16);
  cairo_curve_to(cr, c - 34, c - 34, c - 22, c - 46, c - 6, c - 46);
  cairo_close_path(cr);
  FillLine(p, h.base, 1.0, 0.5);
  cairo_move_to(cr, c - 8, c - 36);
  cairo_curve_to(cr, c + 16, c - 38, c + 30, c - 22, c + 30, c - 6);
  StrokeLine(p, h.shine, 7, 0.8);
  cairo_move_to(cr, c + 10, c + 8);
  cairo_curve_to(cr, c + 4, c + 26, c - 6, c + 36, c - 14, c + 42);
  StrokeLine(p, h.shadow, 3, 0.7);
}

}  // namespace

// look must not be negative, since % keeps the sign and the tables are indexed unchecked. Look 9
// gives cheek and brow colour 3 with shadow and lip colour 1; the combinations repeat after 24
// looks.
void DrawMakeupPreview(Pen& f, int look) {
  CheekPattern(f.cr, look % 6);
  EyeShadowPattern(f.cr, look % 8);
  BrowPattern(f.cr, look % 6);
  LipsPattern(f.cr, look % 8);
}

// index counts from 1 here, so 1 is colour 0 of a table, and zero or less paints nothing. The top
// is not checked: index may reach 8 for eyes and lips and 6 for cheeks and brows. Any category
// other than 0, 1 or 2 is drawn as brows.
void DrawMakeupLayer(Pen& f, int category, int index) {
  if (index <= 0) return;
  switch (category) {
    case 0: EyeShadowPattern(f.cr, index - 1); break;
    case 1: LipsPattern(f.cr, index - 1); break;
    case 2: CheekPattern(f.cr, index - 1); break;
    default: BrowPattern(f.cr, index - 1); break;
  }
}

void AddMakeup(Catalog& c) {
  const std::string fh = "Sprites/MakingScene/FaceHolder/";
  struct Group {
    const char* patterns;
    const char* buttons;
    int colours;
    void (*pattern)(cairo_t*, int);
    void (*button)(Pen&, int);
  };
  const Group groups[] = {
      {"EyeShadow", "EyeShadowColor", 8, EyeShadowPattern, ShadowButton},
      {"Lips", "LipsColor", 8, LipsPattern, LipstickButton},
      {"Cheek", "CheekColor", 6, CheekPattern, CheekButton},
      {"EyeBrow", "EyeBrowColor", 6, BrowPattern, BrowButton},
  };
  for (const Group& g : groups) {
    c.Add(fh + g.patterns + "/01", kFace, kFace, [](Pen&, int, int) {});
    c.Add(fh + g.buttons + "/01", kButton, kButton, [](Pen& p, int, int) { EraserButton(p); });
    for (int i = 0; i < g.colours; ++i) {
      // The pointers are copied into locals and captured by value, because groups lives only as
      // long as this call while the catalog is handed the lambda.
      auto pattern = g.pattern;
      auto button = g.button;
      c.Add(fh + g.patterns + "/" + NumberName(i + 2), kFace, kFace, [pattern, i](Pen& p, int, int) { pattern(p.cr, i); });
      c.Add(fh + g.buttons + "/" + NumberName(i + 2), kButton, kButton, [button, i](Pen& p, int, int) { button(p, i); });
    }
  }
  // Lenses and hair have no eraser entry, so their numbering starts at i + 1 rather than i + 2.
  for (int i = 0; i < 8; ++i)
    c.Add(fh + "EyeLensColor/" + NumberName(i + 1), kButton, kButton, [i](Pen& p, int, int) { LensButton(p, i); });
  for (int i = 0; i < doll::kHairCount; ++i)
    c.Add(fh + "HairColor/" + NumberName(i + 1), kButton, kButton, [i](Pen& p, int, int) { HairSwatch(p, i); });
}

}  // namespace art
