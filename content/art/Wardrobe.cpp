// Wardrobe items of the fourteen categories, their icons and the category menu pictures.
// Every item is drawn in the body frame (600 x 1200), so a slot image of that size lines up with
// the doll; backgrounds are screen-sized (1080 x 1920).
#include "content/art/Wardrobe.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"
#include "content/art/Garment.h"

namespace art {

// Declared in art rather than in wardrobe, because DrawItem inside the nested namespace and the
// icon helpers below it both call it. The signature has to stay equal to the definition's, or
// those calls fail at link time.
void DrawBackground(Pen& p, int index, int w, int h);

namespace wardrobe {

namespace {

using namespace garment;
using doll::kBodyH;
using doll::kBodyW;

// Vertical centre line of the 600 wide body frame. Paired parts are written as kBx + side * d with
// side -1 and 1, so one offset serves both halves: d = 56 gives x = 244 and 356.
constexpr double kBx = 300.0;

// The row position is the category number that DrawItem, kMenuItem and the checks on 3, 4, 5, 9,
// 12 and 13 rely on, so rows can't be reordered alone. The count includes the take-off item where
// there is one: hats list 11 items with a shift of 1, which gives designs 0 to 9, while dresses
// list 10 items whose design 0 draws nothing.
constexpr std::array<CategoryInfo, kCategoryCount> kCategories = {{
    {"1_Shirts", 10, false},
    {"2_Pants", 10, false},
    {"3_Dress", 10, true},
    {"4_Hat", 11, true, 1},
    {"5_Earring", 11, true, 1},
    {"6_Glass", 11, true, 1},
    {"7_Armring", 11, true, 1},
    {"8_Neckless", 11, true, 1},
    {"9_Shose", 11, true, 1},
    {"10_Other", 6, true, 1},
    {"11_Pet", 7, true, 1},
    {"12_AllinOneA", 5, true},
    {"13_AllinOneB", 5, true},
    {"14_Bg", 10, false},
}};

const Fabric Solid(std::uint32_t c) { return {Hex(c)}; }
// The parameter order differs from the Fabric it builds: callers give base, motif, accent, scale,
// and the accent moves to second place here. A braced Fabric such as the one in Glasses must use
// the struct's own order.
const Fabric With(std::uint32_t c, Motif m, std::uint32_t a = 0xFFFFFF, double s = 1.0) { return {Hex(c), Hex(a), m, s}; }

// Works on the path that is current in p.cr, so the shape must be built before the call. The
// outline takes its colour from the fill, so callers pass a single flat colour; patterned cloth
// goes through Piece instead.
void Outlined(Pen& p, RGB fill) { FillLine(p, fill, 1.0, 0.5); }

// The highlight sits up and to the left by 0.3 of the radius and scales with it: at r = 5 it is
// 1.5 off centre and 1.5 by 0.9 in size.
void Button(Pen& p, double x, double y, double r, RGB c) {
  Circle(p.cr, x, y, r);
  Outlined(p, c);
  Gloss(p.cr, x - r * 0.3, y - r * 0.3, r * 0.3, r * 0.18, 0.7);
}

// Drawn in its own frame with the knot at the origin and wings reaching 34 units to each side, so
// x and y place the knot and s sizes the rest: 0.6 gives wings of about 20. The scale s must not
// be 0, since cairo rejects a matrix that can't be inverted and leaves the context in an error
// state.
void Bow(Pen& p, double x, double y, double s, RGB c, double angle = 0) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  // Line widths are scaled along with the shape, so the pen is divided by s to keep the outline as
  // thick as the caller's. At s = 0.5 a pen of 2 becomes 4 here and comes out as 2 again.
  Pen q{cr, p.lw / s};
  for (int side : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, side * 10, -22, side * 34, -26, side * 34, -6);
    cairo_curve_to(cr, side * 34, 14, side * 10, 14, 0, 0);
    cairo_close_path(cr);
    Outlined(q, c);
    cairo_move_to(cr, side * 4, 8);
    cairo_line_to(cr, side * 14, 28);
    StrokeLine(q, Line(c, 0.5), 9);
    cairo_move_to(cr, side * 4, 8);
    cairo_line_to(cr, side * 14, 28);
    StrokeLine(q, c, 9 - q.lw * 2);
  }
  // The knot is painted after both sides, because wings and tails run together at the middle and
  // it has to lie over that join.
  Circle(cr, 0, 0, 7);
  Outlined(q, Darker(c, 0.2));
  cairo_restore(cr);
}

// ---- Shirts ---------------------------------------------------------------------------------

struct ShirtDesign {
  Fabric fabric;
  TopCut cut;
  double sleeve;  // 0 none, 0.3 short, 0.55 elbow, 0.95 long
  double puff;
  int detail;  // 0 none, 1 heart, 2 star, 3 collar, 4 pocket+strings, 5 ruffle collar, 6 rainbow, 7 bow, 8 buttons, 9 cat
};

// Each cut is a copy of the plain tee with a few fields changed, so a change to tee itself reaches
// the others as long as it stands above the copies. The last number of a row is the detail code
// and has to match a case in Shirt. Design 9 is the default row, which also catches numbers
// outside the list.
ShirtDesign ShirtOf(int i) {
  TopCut tee;
  TopCut crop = tee;
  crop.hemY = 580;
  crop.hemHalf = 80;
  TopCut tank = tee;
  tank.straps = true;
  tank.neckHalf = 30;
  TopCut loose = tee;
  loose.ease = 9;
  loose.hemHalf = 96;
  loose.hemY = 660;
  switch (i) {
    case 0: return {Solid(0xFFF4F8), tee, 0.3, 0, 1};
    case 1: return {With(0xFFFFFF, Motif::Stripes, 0x9FCBFF), tee, 0.3, 0, 3};
    case 2: return {Solid(0xFFE68F), tee, 0.3, 0, 2};
    case 3: return {Solid(0xCDB4F6), loose, 0.95, 2, 4};
    case 4: return {Solid(0xB9EBDA), tee, 0.3, 5, 5};
    case 5: return {With(0xFFB8D0, Motif::Hearts, 0xFFF1F6, 0.8), loose, 0.95, 2, 0};
    case 6: return {Solid(0xBFE1FF), tank, 0, 0, 6};
    case 7: return {With(0xFFD3BC, Motif::Dots, 0xFFFFFF, 0.8), tee, 0.28, 5, 7};
    case 8: return {Solid(0xA9CBEB), loose, 0.95, 0, 8};
    default: return {Solid(0xDCC8FA), crop, 0.3, 0, 9};
  }
}

// Paints from back to front: body, sleeves, cuffs, then the motif on the chest. The details use
// fixed body coordinates and not the cut, so a changed hem or neckline doesn't move them.
void Shirt(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const ShirtDesign d = ShirtOf(i);
  Piece(p, {[&](cairo_t* c) { TopPath(c, d.cut); }}, d.fabric, 390, d.cut.hemY + 10, true);
  if (d.sleeve > 0) {
    for (int side : {-1, 1}) {
      // A looser cut widens the sleeve too, by 0.3 of its ease: the tee's sleeve gets 2 plus its
      // own share, and the loose cut with ease 9 gets 2 + 2.7 = 4.7.
      Piece(p, {[&](cairo_t* c) { SleevePath(c, side, d.sleeve, 2 + d.cut.ease * 0.3, d.puff); }}, d.fabric, 420, 740);
      // Long sleeves are stored as 0.95, so the 0.9 limit picks them out. The ruffle collar design
      // has short sleeves of 0.3 and gets its cuffs through the second test.
      if (d.sleeve > 0.9 || d.detail == 5) {
        CuffPath(cr, side, d.sleeve, 4, 12);
        Outlined(p, Darker(d.fabric.base, 0.15));
      }
    }
  }
  switch (d.detail) {
    case 1:
      Heart(cr, kBx, 480, 40);
      Outlined(p, Hex(0xFF9EC4));
      Gloss(cr, kBx - 9, 472, 6, 3, 0.7);
      break;
    case 2:
      Star(cr, kBx, 488, 30, 14);
      Outlined(p, Hex(0xFFFFFF));
      break;
    case 3:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kBx, 420);
        cairo_line_to(cr, kBx + side * 28, 396);
        cairo_line_to(cr, kBx + side * 58, 408);
        cairo_line_to(cr, kBx + side * 40, 440);
        cairo_close_path(cr);
        Outlined(p, Hex(0x9FCBFF));
        cairo_move_to(cr, kBx + side * 30, 406);
        cairo_line_to(cr, kBx + side * 48, 414);
        StrokeLine(p, kWhite, 3);
      }
      // Placed after the loop so that it lies over both collar halves, which touch only at the
      // centre line.
      Bow(p, kBx, 438, 0.6, Hex(0xFF8FB0));
      break;
    case 4:
      RoundRect(cr, kBx - 46, 548, 92, 48, 16);
      Outlined(p, Darker(d.fabric.base, 0.12));
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kBx + side * 12, 412);
        cairo_line_to(cr, kBx + side * 16, 470);
        StrokeLine(p, kWhite, 4);
        Circle(cr, kBx + side * 16, 474, 5);
        Outlined(p, kWhite);
      }
      break;
    case 5:
      for (int side : {-1, 1}) {
        cairo_save(cr);
        // With the mirroring scale below, the inner edge at x = -24 lands on the centre line for
        // both halves: 300 + 24 - 24 on the right and 300 - 24 + 24 on the left. Changing one 24
        // without the other opens a gap or makes the halves overlap.
        cairo_translate(cr, kBx + side * 24, 414);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, -24, -16);
        cairo_curve_to(cr, 10, -20, 40, -10, 34, 12);
        cairo_curve_to(cr, 26, 30, -10, 30, -24, 10);
        cairo_close_path(cr);
        // Cairo keeps the path outside the saved state, so the ruffle stays where it was built
        // while the mirroring is dropped before it is painted. Several shapes in this source rely
        // on this.
        cairo_restore(cr);
        Outlined(p, kWhite);
      }
      Button(p, kBx, 456, 5, Hex(0xFFB7CF));
      Button(p, kBx, 492, 5, Hex(0xFFB7CF));
      break;
    case 6: {
      // The radii 52, 42, 32 and 22 step by the stroke width of 10, so each band ends where the
      // next begins, such as 47 to 57 beside 37 to 47. In cairo's downward y axis the angles from
      // pi to two pi trace the upper half of the circle.
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t cs[] = {0xFF9EB5, 0xFFE98A, 0xA8E6A0, 0x9FCBFF};
        cairo_arc(cr, kBx, 540, 52 - k * 10, M_PI, 2 * M_PI);
        StrokeLine(p, Hex(cs[k]), 10);
      }
      // The two clouds come after the arcs to cover the ends of the outermost band, which is
      // centred 52 from the middle against their 56.
      Circle(cr, kBx - 56, 540, 12);
      Circle(cr, kBx + 56, 540, 12);
      Outlined(p, kWhite);
      break;
    }
    case 7: Bow(p, kBx, 420, 0.8, Hex(0xFF9EC4)); break;
    // Made for the loose cut, whose hem is at 660: the front seam stops at 656 and the five
    // buttons run from 430 to 430 + 4 * 46 = 614. On a shorter cut the line would run out below
    // the cloth.
    case 8:
      cairo_move_to(cr, kBx, 400);
      cairo_line_to(cr, kBx, 656);
      StrokeLine(p, Line(d.fabric.base, 0.4), 2.5);
      for (int k = 0; k < 5; ++k) Button(p, kBx + 8, 430 + k * 46, 5, Hex(0xFFE08A));
      for (int side : {-1, 1}) {
        RoundRect(cr, kBx + side * 46 - 18, 470, 36, 30, 6);
        Outlined(p, Darker(d.fabric.base, 0.1));
      }
      break;
    case 9: {
      Circle(cr, kBx, 500, 28);
      Outlined(p, kWhite);
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kBx + side * 10, 478);
        cairo_line_to(cr, kBx + side * 22, 462);
        cairo_line_to(cr, kBx + side * 26, 486);
        cairo_close_path(cr);
        Outlined(p, kWhite);
        Circle(cr, kBx + side * 10, 498, 3.5);
        SetColor(cr, kInk);
        cairo_fill(cr);
      }
      Heart(cr, kBx, 510, 8);
      SetColor(cr, Hex(0xFF9EC4));
      cairo_fill(cr);
      break;
    }
    default: break;
  }
}

// ---- Pants and skirts -------------------------------------------------------------------------

void Pants(Pen& p, int i) {
  cairo_t* cr = p.cr;
  auto trousers = [&](double t, Fabric f, double ease, double flare) {
    Piece(p, {[&](cairo_t* c) { TrouserPath(c, t, ease, flare); }}, f, 590, 1080);
    // The front seam has the same length for every trouser design, from 606 to 700. Its colour
    // comes from the fabric's base, so a patterned pair still gets one even line.
    cairo_move_to(cr, kBx, 606);
    cairo_line_to(cr, kBx, 700);
    StrokeLine(p, Line(f.base, 0.4), 2.2, 0.8);
  };
  // The lower limit given to Piece lies 20 below the hem, which leaves room for a waved hem; the
  // widest wave used by these skirts is 9.
  auto skirt = [&](SkirtCut s, Fabric f) { Piece(p, {[&](cairo_t* c) { SkirtPath(c, s); }}, f, 590, s.hemY + 20); };
  auto band = [&](RGB c) {
    WaistbandPath(cr, 592, 16);
    Outlined(p, c);
  };
  switch (i) {
    case 0:
      trousers(0.22, Solid(0xA9CBEB), 5, 4);
      band(Hex(0x9ABDE0));
      Button(p, kBx, 600, 5, Hex(0xFFE08A));
      break;
    case 1: {
      SkirtCut s;
      s.hemY = 790;
      s.hemHalf = 128;
      skirt(s, Solid(0xFFB8D0));
      // Seven pleat lines fan out from the waist: the outer ones start 54 from the centre and end
      // 102 from it, inside the hem half width of 128. They are collected in one path and drawn by
      // the single stroke after the loop.
      for (int k = -3; k <= 3; ++k) {
        cairo_move_to(cr, kBx + k * 18, 612);
        cairo_line_to(cr, kBx + k * 34, 796);
      }
      StrokeLine(p, Darker(Hex(0xFFB8D0), 0.35), 2.5);
      band(Hex(0xFF9EC4));
      break;
    }
    case 2:
      trousers(0.98, Solid(0x8FB6E0), 5, 6);
      band(Hex(0x7FA6D0));
      Button(p, kBx, 600, 5, Hex(0xFFE08A));
      for (int side : {-1, 1}) {
        cairo_move_to(cr, kBx + side * 56, 616);
        cairo_curve_to(cr, kBx + side * 48, 640, kBx + side * 30, 640, kBx + side * 22, 616);
        StrokeLine(p, Hex(0xFFE08A), 2.5);
      }
      break;
    case 3: {
      // The longest layer is painted first and the shorter ones over it: hems at 760, 726 and 692
      // with half widths 150, 138 and 126. In the opposite order the long layer would hide the
      // others.
      for (int layer = 0; layer < 3; ++layer) {
        SkirtCut s;
        s.hemY = 760 - layer * 34;
        s.hemHalf = 150 - layer * 12;
        s.wave = 9;
        s.waves = 9;
        skirt(s, Solid(layer % 2 ? 0xE7D8FF : 0xD7C0FA));
      }
      band(Hex(0xC8A8F4));
      Bow(p, kBx, 600, 0.5, Hex(0xFF9EC4));
      break;
    }
    case 4:
      trousers(0.7, Solid(0xB9EBDA), 6, 3);
      band(Hex(0x9FE3CF));
      break;
    case 5: {
      SkirtCut s;
      s.hemY = 820;
      s.hemHalf = 122;
      skirt(s, With(0xFFE68F, Motif::Flowers, 0xFFFFFF, 0.8));
      band(Hex(0xFFD36B));
      break;
    }
    case 6:
      trousers(0.98, With(0xC8A8F4, Motif::Stripes, 0xFFE3EE, 0.7), 2, 0);
      band(Hex(0xB894EC));
      break;
    case 7: {
      SkirtCut s;
      s.hemY = 800;
      s.hemHalf = 124;
      skirt(s, With(0xFFC3C8, Motif::Checks, 0xE8627D, 0.9));
      band(Hex(0xE8859A));
      break;
    }
    case 8:
      trousers(0.98, Solid(0xFFD3BC), 8, 26);
      band(Hex(0xFFC0A0));
      break;
    // Design 9, and also the fallback for any number without a case of its own.
    default:
      trousers(0.24, With(0x8E9FDA, Motif::Stars, 0xFFF2A8, 0.7), 5, 4);
      band(Hex(0x7F90CC));
      break;
  }
}

// ---- Dresses ------------------------------------------------------------------------------------

void Dress(Pen& p, int i) {
  cairo_t* cr = p.cr;
  // This category keeps its item numbers as design numbers, and number 0 is the take-off item, so
  // nothing is drawn for it.
  if (i == 0) return;
  struct D {
    Fabric f;
    TopCut top;
    SkirtCut skirt;
    double sleeve, puff;
    std::uint32_t sash;
  };
  TopCut bodice;
  bodice.hemY = 606;
  bodice.hemHalf = 76;
  // The variants are copies, so a base has to be complete before it is copied. The straps and
  // square bodices take their hem from bodice; the wave and longer skirts take their top edge from
  // knee.
  TopCut straps = bodice;
  straps.straps = true;
  straps.neckHalf = 32;
  TopCut square = bodice;
  square.neck = Neck::Square;
  square.neckHalf = 34;
  square.neckDepth = 20;
  SkirtCut knee;
  // The skirt starts at 596 while the bodice ends at 606, so the two overlap by 10 and no skin
  // shows between them.
  knee.topY = 596;
  knee.hemY = 860;
  knee.hemHalf = 150;
  SkirtCut wave = knee;
  wave.wave = 10;
  wave.waves = 9;
  SkirtCut longer = knee;
  longer.hemY = 900;
  longer.hemHalf = 164;
  D d;
  switch (i) {
    case 1: d = {With(0xFFB8D0, Motif::Hearts, 0xFFF1F6, 0.8), straps, knee, 0, 0, 0xFFFFFF}; break;
    case 2: d = {Solid(0xA9D4FF), bodice, longer, 0.28, 6, 0xFFE08A}; break;
    case 3: d = {With(0xFFE68F, Motif::Dots, 0xFFFFFF), square, knee, 0.28, 6, 0xFF9EC4}; break;
    case 4: d = {Solid(0xB9EBDA), straps, wave, 0, 0, 0xFFFFFF}; break;
    case 5: d = {With(0xD7C0FA, Motif::Stars, 0xFFF6C8, 0.8), bodice, longer, 0.25, 4, 0xB894EC}; break;
    case 6: d = {Solid(0xFFFFFF), bodice, knee, 0.3, 0, 0x9FCBFF}; break;
    case 7: d = {With(0xFF8FA6, Motif::Seeds, 0xFFF4B8, 0.9), square, wave, 0.28, 6, 0x8ED08A}; break;
    case 8: d = {With(0xFFFFFF, Motif::Rainbow), straps, knee, 0, 0, 0xFFFFFF}; break;
    default: d = {With(0xFFD3BC, Motif::Flowers, 0xFFFFFF, 0.8), bodice, longer, 0.95, 2, 0xFF9EC4}; break;
  }
  if (i == 8) d.f = With(0xFFFFFF, Motif::Rainbow);
  // Both closures refer to d and read it when Piece calls them, so d must be final by now and must
  // outlive the vector. Given together, bodice and skirt are painted as one piece in the same
  // fabric.
  std::vector<PathFn> parts = {[&](cairo_t* c) { TopPath(c, d.top); }, [&](cairo_t* c) { SkirtPath(c, d.skirt); }};
  if (i == 4) {
    cairo_push_group(cr);
    for (int layer = 2; layer >= 0; --layer) {
      SkirtCut s = wave;
      s.hemY = wave.hemY - layer * 60;
      s.hemHalf = wave.hemHalf - layer * 16;
      Piece(p, {[&](cairo_t* c) { SkirtPath(c, s); }}, Solid(layer % 2 ? 0xCDF3E5 : 0xB9EBDA), 596, s.hemY);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Only the bodice is left for this design, since its skirt has been painted already. Coming
    // second, its hem lies over the skirt's top edge.
    Piece(p, {parts[0]}, d.f, 396, 620, true);
  } else {
    Piece(p, parts, d.f, 396, d.skirt.hemY + 20, true);
  }
  if (d.sleeve > 0)
    for (int side : {-1, 1})
      Piece(p, {[&](cairo_t* c) { SleevePath(c, side, d.sleeve, 3, d.puff); }}, d.f, 420, 740);
  // The sash goes on last of the shared parts because it covers the join between 596 and 606.
  WaistbandPath(cr, 590, 18);
  Outlined(p, Hex(d.sash));
  if (i == 2 || i == 5 || i == 9) Bow(p, kBx + 40, 598, 0.55, Hex(d.sash));
  if (i == 6) {
    for (int side : {-1, 1}) {
      cairo_new_path(cr);
      cairo_move_to(cr, kBx, 430);
      cairo_line_to(cr, kBx + side * 30, 396);
      cairo_line_to(cr, kBx + side * 72, 414);
      cairo_line_to(cr, kBx + side * 44, 454);
      cairo_close_path(cr);
      Outlined(p, Hex(0x9FCBFF));
      cairo_move_to(cr, kBx + side * 32, 408);
      cairo_line_to(cr, kBx + side * 56, 420);
      StrokeLine(p, kWhite, 3);
    }
    Bow(p, kBx, 450, 0.6, Hex(0xFF8FB0));
    // Stripe along the hem, kept inside the knee skirt, which ends at 860 with a half width of
    // 150. The curve passes through 3/4 of its control depth, so its lowest point is 830 + 0.75 *
    // 16 = 842.
    cairo_move_to(cr, kBx - 140, 830);
    cairo_curve_to(cr, kBx - 60, 846, kBx + 60, 846, kBx + 140, 830);
    StrokeLine(p, Hex(0x9FCBFF), 8);
  }
  if (i == 7) {
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, kBx + side * 20, 426);
      cairo_rotate(cr, side * 0.5);
      Ellipse(cr, 0, 0, 16, 8);
      cairo_restore(cr);
      Outlined(p, Hex(0x8ED08A));
    }
  }
}

// ---- Hats ---------------------------------------------------------------------------------------

void Brim(Pen& p, double cx, double cy, double rx, double ry, RGB c) {
  Ellipse(p.cr, cx, cy, rx, ry);
  Outlined(p, c);
}

// The designs hang on two heights, base where the hat meets the head and top for the control
// points of the crown. A crown doesn't reach its control points: from 150 towards 70 the curve
// peaks at 0.25 * 150 + 0.75 * 70 = 90.
void Hat(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double top = 70, base = 150;
  switch (i) {
    case 0: {
      RGB straw = Hex(0xF8DC9A);
      // The brim is an entire ellipse painted before the crown, which then hides the part behind
      // it. The other brimmed hats keep the same order.
      Brim(p, kBx, base + 4, 186, 36, straw);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 104, base);
      cairo_curve_to(cr, kBx - 104, top, kBx + 104, top, kBx + 104, base);
      cairo_close_path(cr);
      Outlined(p, straw);
      WaistbandPath(cr, 0, 0);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 104, base - 22);
      cairo_curve_to(cr, kBx - 40, base - 14, kBx + 40, base - 14, kBx + 104, base - 22);
      cairo_line_to(cr, kBx + 104, base - 4);
      cairo_curve_to(cr, kBx + 40, base + 4, kBx - 40, base + 4, kBx - 104, base - 4);
      cairo_close_path(cr);
      Outlined(p, Hex(0xFF9EC4));
      FlowerShape(cr, kBx + 80, base - 18, 20, 5);
      Outlined(p, kWhite);
      Circle(cr, kBx + 80, base - 18, 6);
      SetColor(cr, Hex(0xFFE08A));
      cairo_fill(cr);
      break;
    }
    case 1: {
      RGB c = Hex(0xFF9EC4);
      // The peak begins under the cap at x = 280 and the crown, which reaches to 412, is painted
      // over it, so only the part sticking out on the right remains in view.
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 20, base - 6);
      cairo_curve_to(cr, kBx + 60, base - 12, kBx + 170, base - 6, kBx + 176, base + 14);
      cairo_curve_to(cr, kBx + 120, base + 26, kBx + 20, base + 20, kBx - 20, base + 12);
      cairo_close_path(cr);
      Outlined(p, Darker(c, 0.15));
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 112, base + 6);
      cairo_curve_to(cr, kBx - 112, top - 10, kBx + 112, top - 10, kBx + 112, base + 6);
      cairo_close_path(cr);
      Outlined(p, c);
      cairo_move_to(cr, kBx, top + 2);
      cairo_line_to(cr, kBx, base);
      StrokeLine(p, Line(c, 0.35), 2.5);
      Circle(cr, kBx, top + 4, 8);
      Outlined(p, c);
      Heart(cr, kBx - 50, base - 40, 30);
      Outlined(p, kWhite);
      break;
    }
    case 2: {
      RGB c = Hex(0xF47B9A);
      cairo_save(cr);
      cairo_translate(cr, kBx + 20, base - 20);
      // Both the beret and its stem are drawn in a frame turned by 0.18 radians, about 10 degrees,
      // so the stem stays on the tilted crown.
      cairo_rotate(cr, 0.18);
      Ellipse(cr, 0, 0, 130, 52);
      Outlined(p, c);
      Circle(cr, 0, -50, 8);
      Outlined(p, c);
      cairo_restore(cr);
      break;
    }
    case 3: {
      RGB c = Hex(0xB9EBDA);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 116, base + 8);
      cairo_curve_to(cr, kBx - 120, top - 30, kBx + 120, top - 30, kBx + 116, base + 8);
      cairo_close_path(cr);
      // The striped crown goes through Piece, since Outlined can fill with one flat colour only.
      // Piece wants a function that lays the path into the context it is given, hence the
      // parameter k in place of cr.
      Piece(p, {[&](cairo_t* k) {
              cairo_move_to(k, kBx - 116, base + 8);
              cairo_curve_to(k, kBx - 120, top - 30, kBx + 120, top - 30, kBx + 116, base + 8);
              cairo_close_path(k);
            }},
            With(0xB9EBDA, Motif::Stripes, 0xDDF7EE, 0.8), top - 30, base + 10);
      RoundRect(cr, kBx - 122, base - 14, 244, 32, 14);
      Outlined(p, Darker(c, 0.15));
      // The pompom rests on the crown: the curve from 158 with control points at 40 peaks at 69.5,
      // and the circle's lower edge is at 44 + 24 = 68. Moving the crown's control points means
      // moving this too.
      Circle(cr, kBx, top - 26, 24);
      Outlined(p, kWhite);
      break;
    }
    case 4: {
      RGB c = Hex(0xFFE68F);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 150, base + 20);
      cairo_line_to(cr, kBx - 106, base - 20);
      cairo_line_to(cr, kBx + 106, base - 20);
      cairo_line_to(cr, kBx + 150, base + 20);
      cairo_curve_to(cr, kBx + 60, base + 34, kBx - 60, base + 34, kBx - 150, base + 20);
      cairo_close_path(cr);
      Outlined(p, Darker(c, 0.1));
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 106, base - 10);
      cairo_curve_to(cr, kBx - 100, top - 4, kBx + 100, top - 4, kBx + 106, base - 10);
      cairo_close_path(cr);
      Outlined(p, c);
      for (int k = 0; k < 4; ++k) {
        Circle(cr, kBx - 60 + k * 40, base - 40 + (k % 2) * 14, 7);
        SetColor(cr, kWhite);
        cairo_fill(cr);
      }
      break;
    }
    case 5: {
      RGB c = Hex(0xC8A8F4);
      Brim(p, kBx, base + 6, 170, 30, Darker(c, 0.1));
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 100, base);
      cairo_curve_to(cr, kBx - 60, top, kBx - 10, 0, kBx + 70, -4);
      cairo_curve_to(cr, kBx + 40, 20, kBx + 60, top, kBx + 100, base);
      cairo_close_path(cr);
      Outlined(p, c);
      // The stars step right and up, from (260, 110) over (296, 88) to (332, 66), to follow the
      // lean of the cone.
      for (int k = 0; k < 3; ++k) {
        Star(cr, kBx - 40 + k * 36, base - 40 - k * 22, 11, 5);
        Outlined(p, Hex(0xFFE98A));
      }
      break;
    }
    case 6: {
      RGB c = kWhite;
      // The ears come before the cap so that it hides their lower ends, which reach to about y =
      // 81 while the crown already starts near 69.5 in the middle.
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, kBx + side * 50, top - 10);
        cairo_rotate(cr, side * 0.25);
        Ellipse(cr, 0, -40, 24, 62);
        Outlined(p, c);
        Ellipse(cr, 0, -36, 12, 46);
        SetColor(cr, Hex(0xFFC2D6));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 116, base + 8);
      cairo_curve_to(cr, kBx - 120, top - 30, kBx + 120, top - 30, kBx + 116, base + 8);
      cairo_close_path(cr);
      Outlined(p, Hex(0xFFF0F6));
      RoundRect(cr, kBx - 122, base - 14, 244, 32, 14);
      Outlined(p, Hex(0xFFC2D6));
      break;
    }
    case 7: {
      RGB c = Hex(0xA9D4FF);
      Brim(p, kBx, base + 8, 200, 40, c);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 100, base + 4);
      cairo_curve_to(cr, kBx - 100, top, kBx + 100, top, kBx + 100, base + 4);
      cairo_close_path(cr);
      Outlined(p, c);
      for (int k = 0; k < 5; ++k) {
        double x = kBx - 90 + k * 45;
        FlowerShape(cr, x, base - 12 + (k % 2) * 6, 16, 5, k * 0.4);
        Outlined(p, k % 2 ? Hex(0xFFB8D0) : kWhite);
        Circle(cr, x, base - 12 + (k % 2) * 6, 5);
        SetColor(cr, Hex(0xFFE08A));
        cairo_fill(cr);
      }
      break;
    }
    case 8: {
      RGB c = Hex(0xFFB8D0);
      cairo_save(cr);
      cairo_translate(cr, kBx + 50, base - 16);
      cairo_rotate(cr, 0.2);
      // Brim, body, band and heart share one tilted frame. The body runs from -70 to -70 + 88 =
      // 18, the brim's centre height, so it appears to stand in the brim.
      Ellipse(cr, 0, 18, 80, 16);
      Outlined(p, Darker(c, 0.15));
      RoundRect(cr, -52, -70, 104, 88, 16);
      Outlined(p, c);
      RoundRect(cr, -52, -8, 104, 18, 4);
      Outlined(p, Hex(0xC8A8F4));
      Heart(cr, 30, -2, 18);
      Outlined(p, kWhite);
      cairo_restore(cr);
      break;
    }
    default: {
      RGB c = Hex(0xC9C3E6);
      // Ears first, cap second, so the cap's edge covers the inner corners of the triangles. The
      // smaller pink triangle is filled without an outline and stays inside the larger one.
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, kBx + side * 100, top + 30);
        cairo_line_to(cr, kBx + side * 96, top - 40);
        cairo_line_to(cr, kBx + side * 40, top);
        cairo_close_path(cr);
        Outlined(p, c);
        cairo_new_path(cr);
        cairo_move_to(cr, kBx + side * 90, top + 14);
        cairo_line_to(cr, kBx + side * 90, top - 20);
        cairo_line_to(cr, kBx + side * 58, top + 2);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFC2D6));
        cairo_fill(cr);
      }
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 116, base + 8);
      cairo_curve_to(cr, kBx - 120, top - 30, kBx + 120, top - 30, kBx + 116, base + 8);
      cairo_close_path(cr);
      Outlined(p, c);
      RoundRect(cr, kBx - 122, base - 14, 244, 32, 14);
      Outlined(p, Darker(c, 0.15));
      break;
    }
  }
}

// ---- Earrings, glasses, arm rings, necklaces ------------------------------------------------------

Point Ear(int side) { return {kBx + side * 106, 294}; }

// Side decides only where the earring goes. The shapes aren't mirrored, so a lopsided design such
// as the cherries leans the same way on both ears.
void Earrings(Pen& p, int i) {
  cairo_t* cr = p.cr;
  for (int side : {-1, 1}) {
    Point e = Ear(side);
    switch (i) {
      case 0:
        Circle(cr, e.x, e.y, 7);
        Outlined(p, Hex(0xFFF8F0));
        Gloss(cr, e.x - 2, e.y - 2, 2.5, 1.5, 0.9);
        break;
      case 1:
        Heart(cr, e.x, e.y + 12, 18);
        Outlined(p, Hex(0xFF7FA8));
        break;
      case 2:
        cairo_move_to(cr, e.x, e.y);
        cairo_line_to(cr, e.x, e.y + 10);
        StrokeLine(p, Hex(0xF2C45A), 2);
        Star(cr, e.x, e.y + 20, 12, 5.5);
        Outlined(p, Hex(0xFFE08A));
        break;
      // The outline of an open ring can't come from a fill, so the circle is stroked twice: 5.5
      // wide in the dark tone, then 3 wide in gold, which leaves a dark rim of 1.25 on each edge.
      // Chains, straps and spectacle arms below use the same method.
      case 3:
        Circle(cr, e.x, e.y + 14, 13);
        StrokeLine(p, Line(Hex(0xF2C45A), 0.35), 5.5);
        Circle(cr, e.x, e.y + 14, 13);
        StrokeLine(p, Hex(0xFFD56B), 3);
        break;
      // Both stems go into one path and are stroked before the cherries, whose discs then cover
      // the lower ends of the stems.
      case 4:
        cairo_move_to(cr, e.x, e.y);
        cairo_curve_to(cr, e.x + 6, e.y + 8, e.x + 4, e.y + 14, e.x - 4, e.y + 22);
        cairo_move_to(cr, e.x, e.y);
        cairo_curve_to(cr, e.x + 6, e.y + 8, e.x + 10, e.y + 16, e.x + 10, e.y + 22);
        StrokeLine(p, Hex(0x6FB86A), 2.2);
        Circle(cr, e.x - 5, e.y + 26, 6.5);
        Outlined(p, Hex(0xF2546E));
        Circle(cr, e.x + 10, e.y + 26, 6.5);
        Outlined(p, Hex(0xF2546E));
        break;
      case 5:
        FlowerShape(cr, e.x, e.y + 6, 11, 5);
        Outlined(p, Hex(0xC8A8F4));
        Circle(cr, e.x, e.y + 6, 3.5);
        SetColor(cr, Hex(0xFFE08A));
        cairo_fill(cr);
        break;
      case 6:
        cairo_new_path(cr);
        cairo_arc(cr, e.x, e.y + 18, 11, -M_PI * 0.6, M_PI * 0.6);
        cairo_arc_negative(cr, e.x + 5, e.y + 15, 9, M_PI * 0.55, -M_PI * 0.55);
        cairo_close_path(cr);
        Outlined(p, Hex(0xFFE98A));
        break;
      case 7:
        cairo_new_path(cr);
        cairo_move_to(cr, e.x, e.y + 32);
        cairo_curve_to(cr, e.x - 12, e.y + 22, e.x - 10, e.y + 8, e.x, e.y + 8);
        cairo_curve_to(cr, e.x + 10, e.y + 8, e.x + 12, e.y + 22, e.x, e.y + 32);
        cairo_close_path(cr);
        Outlined(p, Hex(0xFF6F86));
        Ellipse(cr, e.x, e.y + 7, 7, 3.5);
        Outlined(p, Hex(0x7FCB79));
        break;
      case 8:
        cairo_move_to(cr, e.x, e.y);
        cairo_line_to(cr, e.x, e.y + 8);
        StrokeLine(p, Hex(0xD9DDE8), 2);
        cairo_new_path(cr);
        cairo_move_to(cr, e.x, e.y + 8);
        cairo_curve_to(cr, e.x + 10, e.y + 20, e.x + 9, e.y + 30, e.x, e.y + 30);
        cairo_curve_to(cr, e.x - 9, e.y + 30, e.x - 10, e.y + 20, e.x, e.y + 8);
        cairo_close_path(cr);
        Outlined(p, Hex(0x8FD3FF));
        Gloss(cr, e.x - 3, e.y + 22, 2.5, 4, 0.9, 0.2);
        break;
      default: Bow(p, e.x, e.y + 8, 0.32, Hex(0xFF9EC4)); break;
    }
  }
}

// The order is arms, bridge, lenses, so the frames lie over the inner ends of the arms. The number
// i picks a row of the table directly and must be from 0 to 9.
void Glasses(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double y = 269, dx = 50;
  struct G {
    std::uint32_t frame;
    double tint;  // lens tint alpha
    std::uint32_t lens;
  };
  const G g[] = {{0xFF8FB8, 0.12, 0xFFFFFF}, {0xFF5F8F, 0.55, 0xFF8FB8}, {0xF2C45A, 0.15, 0xFFF4C2},
                 {0xB58AF0, 0.12, 0xFFFFFF}, {0xB07A50, 0.12, 0xFFFFFF}, {0x6FCFAE, 0.12, 0xFFFFFF},
                 {0x9FCBFF, 0.2, 0xFFFFFF}, {0xFFB8D0, 0.15, 0xFFFFFF}, {0x5B8FD6, 0.6, 0x7FB6F5},
                 {0xE8C15A, 0.1, 0xFFFFFF}};
  const G& d = g[i];
  // Adds one lens outline to the path and paints nothing, so the caller can clip, fill and stroke
  // the same shape. Designs 0, 4, 6 and 8 share the round default and differ only in their colours
  // and tint.
  auto lens = [&](cairo_t* c, double cx) {
    switch (i) {
      case 1: Heart(c, cx, y + 4, 64); break;
      case 2: Star(c, cx, y + 2, 40, 22); break;
      case 3:
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 34, y - 12);
        cairo_curve_to(c, cx - 10, y - 22, cx + 30, y - 26, cx + 38, y - 18);
        cairo_curve_to(c, cx + 36, y + 14, cx + 20, y + 26, cx - 2, y + 26);
        cairo_curve_to(c, cx - 28, y + 26, cx - 36, y + 8, cx - 34, y - 12);
        cairo_close_path(c);
        break;
      case 5: RoundRect(c, cx - 32, y - 24, 64, 48, 10); break;
      case 7: FlowerShape(c, cx, y, 36, 6); break;
      case 9: Ellipse(c, cx, y, 34, 24); break;
      default: Circle(c, cx, y, 32); break;
    }
  };
  for (int side : {-1, 1}) {
    double cx = kBx + side * dx;
    cairo_move_to(cr, cx + side * 30, y - 8);
    cairo_line_to(cr, kBx + side * 104, y + 4);
    StrokeLine(p, Line(Hex(d.frame), 0.4), 6);
    cairo_move_to(cr, cx + side * 30, y - 8);
    cairo_line_to(cr, kBx + side * 104, y + 4);
    StrokeLine(p, Hex(d.frame), 3);
  }
  // The bridge runs from 282 to 318, exactly between the inner edges of the round lenses: their
  // centres are 50 from the middle and their radius is 32, which leaves 18 on each side.
  cairo_move_to(cr, kBx - 18, y - 6);
  cairo_curve_to(cr, kBx - 8, y - 16, kBx + 8, y - 16, kBx + 18, y - 6);
  StrokeLine(p, Line(Hex(d.frame), 0.4), 7);
  cairo_move_to(cr, kBx - 18, y - 6);
  cairo_curve_to(cr, kBx - 8, y - 16, kBx + 8, y - 16, kBx + 18, y - 6);
  StrokeLine(p, Hex(d.frame), 4);
  for (int side : {-1, 1}) {
    double cx = kBx + side * dx;
    cairo_new_path(cr);
    lens(cr, cx);
    // The rainbow design paints its motif through a clip shaped like the lens. The motif box
    // reaches 40 from the centre, beyond the radius of 32, so the lens is covered right to its
    // edge. The restore removes the clip, and the outline is built afresh because the painting in
    // between may have used up the path.
    if (i == 6) {
      cairo_save(cr);
      cairo_clip_preserve(cr);
      PaintMotif(cr, {kWhite, kWhite, Motif::Rainbow}, cx - 40, y - 40, cx + 40, y + 40);
      cairo_restore(cr);
      cairo_new_path(cr);
      lens(cr, cx);
      SetColor(cr, kWhite, 0.0);
    }
    // One path serves the tint and both frame strokes, so each step except the last must be a
    // preserving call. The 8 wide dark stroke under the 5 wide coloured one leaves a rim of 1.5 on
    // both edges. Over the rainbow a white veil of 0.35 replaces the tint from the table.
    SetColor(cr, Hex(d.lens), i == 6 ? 0.35 : d.tint);
    cairo_fill_preserve(cr);
    SetColor(cr, Line(Hex(d.frame), 0.4));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(d.frame));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 16, y - 14);
    cairo_line_to(cr, cx - 6, y - 20);
    StrokeLine(p, kWhite, 4, 0.8);
  }
}

// Every bracelet is drawn flat around the origin, and the frame set up at the start of the loop
// puts it on the wrist. The number i indexes the colours and must be from 0 to 9.
void ArmRings(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const std::uint32_t col[] = {0xFF9EC4, 0xF2C45A, 0xFFB8D0, 0x9FE3CF, 0xC8A8F4,
                               0xFFB8D0, 0xFFE08A, 0xFFF8F0, 0x9FCBFF, 0xC8A8F4};
  for (int side : {-1, 1}) {
    const double t = 0.9;
    // Two points close together on the arm give its direction. Subtracting a quarter turn makes
    // local y run down the arm and x across it: for an arm hanging straight down atan2 gives pi /
    // 2 and the angle becomes 0.
    Point a = doll::ArmAt(side, t - 0.02), b = doll::ArmAt(side, t);
    double ang = std::atan2(b.y - a.y, b.x - a.x) - M_PI / 2;
    // Half the arm's width plus 4, so a band drawn from -hw to hw stands out a little past the arm
    // on both edges.
    double hw = doll::ArmHalfWidth(t) + 4;
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_rotate(cr, ang);
    Pen q{cr, p.lw};
    switch (i) {
      case 0:
      case 7:
      case 8: {
        const std::uint32_t rb[] = {0xFF9EB5, 0xFFC48A, 0xFFE98A, 0xA8E6A0, 0x9FCBFF, 0xC8A8F4};
        for (int k = 0; k < 6; ++k) {
          // Six beads have five gaps between them, so the centres run evenly from -hw + 4 to hw -
          // 4. With hw = 20 they start at -16 and step by 6.4 up to 16.
          double x = -hw + 4 + k * (2 * hw - 8) / 5.0;
          Circle(cr, x, 2, i == 7 ? 5.5 : 5);
          Outlined(q, Hex(i == 8 ? rb[k] : col[i]));
        }
        break;
      }
      case 3:
        RoundRect(cr, -hw, -4, 2 * hw, 10, 4);
        Outlined(q, Hex(col[i]));
        Circle(cr, 0, 1, 9);
        Outlined(q, kWhite);
        cairo_move_to(cr, 0, 1);
        cairo_line_to(cr, 0, -5);
        cairo_move_to(cr, 0, 1);
        cairo_line_to(cr, 4, 1);
        StrokeLine(q, kInk, 1.5);
        break;
      case 4:
        RoundRect(cr, -hw, -4, 2 * hw, 9, 4);
        Outlined(q, Hex(col[i]));
        Bow(q, side * hw * 0.5, 0, 0.28, Hex(col[i]));
        break;
      case 5:
        RoundRect(cr, -hw, -3, 2 * hw, 7, 3);
        Outlined(q, Hex(0x8ED08A));
        FlowerShape(cr, 0, 0, 9, 5);
        Outlined(q, Hex(col[i]));
        break;
      case 2:
      case 6:
        RoundRect(cr, -hw, -3, 2 * hw, 6, 3);
        Outlined(q, Hex(0xF2C45A));
        // The charms hang 11 to 12 below the band, towards the hand. Either branch only builds the
        // path; the call after it paints the heart or the pair of stars.
        if (i == 2) {
          Heart(cr, 0, 12, 13);
        } else {
          Star(cr, -6, 11, 7, 3);
          Star(cr, 8, 12, 6, 2.8);
        }
        Outlined(q, Hex(col[i]));
        break;
      case 9:
        for (int k = 0; k < 4; ++k) {
          // Four diamonds over three gaps, with the outer centres 5 inside the edges. Each is 10
          // wide, so the row ends exactly at -hw and hw.
          double x = -hw + 5 + k * (2 * hw - 10) / 3.0;
          cairo_new_path(cr);
          cairo_move_to(cr, x, -5);
          cairo_line_to(cr, x + 5, 2);
          cairo_line_to(cr, x, 9);
          cairo_line_to(cr, x - 5, 2);
          cairo_close_path(cr);
          Outlined(q, Hex(col[i]));
        }
        break;
      default:
        RoundRect(cr, -hw, -5, 2 * hw, 11, 5);
        Outlined(q, Hex(col[i]));
        Gloss(cr, -hw * 0.4, -1, hw * 0.3, 2, 0.8, 0);
        break;
    }
    cairo_restore(cr);
  }
}

// Chain designs lay the chain first and set the pendant over its lowest point; bead designs need
// no chain. The pendants have fixed heights, so a change of the chain's depth has to be carried
// over to them by hand.
void Necklace(Pen& p, int i) {
  cairo_t* cr = p.cr;
  auto chain = [&](RGB c, double w, double depth) {
    cairo_move_to(cr, kBx - 30, 400);
    // The chain sinks to 3/4 of the depth it is given: 44 puts its lowest point at 400 + 33 = 433,
    // which the pendants centred around 444 to 448 overlap.
    cairo_curve_to(cr, kBx - 28, 400 + depth, kBx + 28, 400 + depth, kBx + 30, 400);
    StrokeLine(p, Line(c, 0.4), w + 2.5);
    cairo_move_to(cr, kBx - 30, 400);
    cairo_curve_to(cr, kBx - 28, 400 + depth, kBx + 28, 400 + depth, kBx + 30, 400);
    StrokeLine(p, c, w);
  };
  // Places n beads from x = 268 to 332 along a parabola that is lowest at t = 0.5; with depth 46
  // that is 398 + 34.5 = 432.5. The factor 0.75 gives the same sag as the chain's curve. At least
  // two beads are needed, because the step divides by n - 1.
  auto beads = [&](int n, double depth, double r, const std::function<RGB(int)>& colour) {
    for (int k = 0; k < n; ++k) {
      double t = double(k) / (n - 1);
      double x = kBx - 32 + 64 * t;
      double yy = 398 + depth * 0.75 * 4 * t * (1 - t);
      Circle(cr, x, yy, r);
      Outlined(p, colour(k));
    }
  };
  switch (i) {
    case 0: beads(11, 46, 4.8, [](int) { return Hex(0xFFF8F0); }); break;
    case 1:
      chain(Hex(0xF2C45A), 2.2, 44);
      Heart(cr, kBx, 444, 22);
      Outlined(p, Hex(0xFF7FA8));
      break;
    case 2:
      chain(Hex(0xD9DDE8), 2.2, 44);
      Star(cr, kBx, 446, 14, 6.5);
      Outlined(p, Hex(0xFFE08A));
      break;
    case 3:
      cairo_move_to(cr, kBx - 26, 376);
      cairo_curve_to(cr, kBx - 22, 390, kBx + 22, 390, kBx + 26, 376);
      StrokeLine(p, Line(Hex(0xFF9EC4), 0.4), 10);
      cairo_move_to(cr, kBx - 26, 376);
      cairo_curve_to(cr, kBx - 22, 390, kBx + 22, 390, kBx + 26, 376);
      StrokeLine(p, Hex(0xFF9EC4), 7);
      Bow(p, kBx, 388, 0.35, Hex(0xFF7FA8));
      break;
    case 4:
      chain(Hex(0x8ED08A), 2.5, 46);
      for (int k = 0; k < 5; ++k) {
        // The half step puts the flowers at t = 0.1, 0.3, 0.5, 0.7 and 0.9, clear of the ends of
        // the chain at the neck. The height uses the same sag formula as the beads.
        double t = (k + 0.5) / 5.0, x = kBx - 30 + 60 * t, yy = 400 + 46 * 0.75 * 4 * t * (1 - t);
        FlowerShape(cr, x, yy, 8, 5);
        Outlined(p, k % 2 ? Hex(0xFFB8D0) : kWhite);
      }
      break;
    case 5: {
      const std::uint32_t rb[] = {0xFF9EB5, 0xFFC48A, 0xFFE98A, 0xA8E6A0, 0x9FCBFF, 0xC8A8F4};
      // Twelve beads go through the six colours twice; the remainder keeps the index inside the
      // list.
      beads(12, 48, 4.5, [&](int k) { return Hex(rb[k % 6]); });
      break;
    }
    case 6:
      chain(Hex(0xF2C45A), 2.2, 46);
      Circle(cr, kBx, 448, 12);
      Outlined(p, Hex(0xFFD56B));
      Heart(cr, kBx, 448, 10);
      SetColor(cr, Hex(0xFF9EC4));
      cairo_fill(cr);
      break;
    case 7:
      chain(Hex(0xFFE3EE), 2.2, 44);
      cairo_save(cr);
      cairo_translate(cr, kBx, 446);
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, 0, 8);
        cairo_line_to(cr, k * 6, -8);
      }
      cairo_restore(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx, 456);
      cairo_curve_to(cr, kBx - 18, 446, kBx - 14, 432, kBx, 432);
      cairo_curve_to(cr, kBx + 14, 432, kBx + 18, 446, kBx, 456);
      cairo_close_path(cr);
      Outlined(p, Hex(0xFFD3BC));
      break;
    case 8:
      chain(Hex(0xD9DDE8), 2.2, 44);
      cairo_new_path(cr);
      cairo_arc(cr, kBx, 448, 12, -M_PI * 0.65, M_PI * 0.65);
      cairo_arc_negative(cr, kBx + 6, 445, 10, M_PI * 0.6, -M_PI * 0.6);
      cairo_close_path(cr);
      Outlined(p, Hex(0xFFE98A));
      break;
    default:
      chain(Hex(0xF2C45A), 2.2, 44);
      cairo_new_path(cr);
      cairo_move_to(cr, kBx, 436);
      cairo_line_to(cr, kBx + 10, 448);
      cairo_line_to(cr, kBx, 462);
      cairo_line_to(cr, kBx - 10, 448);
      cairo_close_path(cr);
      Outlined(p, Hex(0xC8A8F4));
      Gloss(cr, kBx - 3, 446, 2.5, 4, 0.9, 0);
      break;
  }
}

// ---- Shoes ----------------------------------------------------------------------------------------

void Shoes(Pen& p, int i) {
  cairo_t* cr = p.cr;
  struct S {
    std::uint32_t c;
    // Passed to ShoePath as the height of the shoe on the leg, on the scale that LegAt uses: low
    // shoes lie around 0.95 and the tall boots at 0.6 and 0.62, so a smaller number means a higher
    // shoe.
    double rise;
  };
  const S s[] = {{0xFFFFFF, 0.93}, {0xFF8FB8, 0.95}, {0xD9A77A, 0.6},  {0x9FE3CF, 0.95}, {0xC8A8F4, 0.97},
                 {0xFFE08A, 0.62}, {0xFFF0F6, 0.95}, {0x9FCBFF, 0.86}, {0xF2C45A, 0.95}, {0xF47B9A, 0.96}};
  const S& d = s[i];
  for (int side : {-1, 1}) {
    const double fx = kBx + side * 37;
    // The sandal shows the foot between its straps, so it is drawn completely in this branch, and
    // the continue skips the closed shoe, the sole and the decorations.
    if (i == 3) {
      Piece(p, {[&](cairo_t* c) {
              cairo_save(c);
              cairo_translate(c, fx, 1088);
              cairo_rotate(c, side * 0.2);
              Ellipse(c, 0, 0, 31, 12);
              cairo_restore(c);
            }},
            Solid(d.c), 1070, 1100);
      for (int k = 0; k < 2; ++k) {
        Point a = doll::LegAt(side, 0.97 + k * 0.03);
        cairo_move_to(cr, a.x - 20, a.y + k * 8);
        cairo_line_to(cr, a.x + 20, a.y + k * 8 + side * 4);
        StrokeLine(p, Line(Hex(d.c), 0.4), 8);
        cairo_move_to(cr, a.x - 20, a.y + k * 8);
        cairo_line_to(cr, a.x + 20, a.y + k * 8 + side * 4);
        StrokeLine(p, Hex(d.c), 5);
      }
      FlowerShape(cr, fx, 1070, 8, 5);
      Outlined(p, Hex(0xFFB8D0));
      continue;
    }
    Piece(p, {[&](cairo_t* c) { ShoePath(c, side, d.rise, 3); }},
          i == 8 ? With(d.c, Motif::Stars, 0xFFF6C8, 0.5) : Solid(d.c), 700, 1110);
    // The sole is turned outwards by 0.2 radians around the foot's centre, the same angle as the
    // sandal, and covers the lower edge of the shoe.
    cairo_save(cr);
    cairo_translate(cr, fx, 1082);
    cairo_rotate(cr, side * 0.2);
    RoundRect(cr, -32, 10, 64, 9, 4);
    Outlined(p, i == 0 || i == 7 ? Hex(0xFFB8D0) : Darker(Hex(d.c), 0.25));
    cairo_restore(cr);
    switch (i) {
      case 0:
      case 7:
        // Three laces at 1062, 1069 and 1076 are gathered in one path and stroked together after
        // the loop.
        for (int k = 0; k < 3; ++k) {
          cairo_move_to(cr, fx - 10, 1062 + k * 7);
          cairo_line_to(cr, fx + 10, 1062 + k * 7);
        }
        StrokeLine(p, Hex(0xFF8FB8), 3);
        if (i == 7) {
          Star(cr, fx + side * 4, 1030, 9, 4);
          Outlined(p, kWhite);
        }
        break;
      case 1:
        cairo_move_to(cr, fx - 20, 1064);
        cairo_line_to(cr, fx + 20, 1064);
        StrokeLine(p, Darker(Hex(d.c), 0.3), 5);
        Button(p, fx + side * 16, 1064, 4, Hex(0xFFE08A));
        break;
      case 2:
      case 5:
        // The cuff line is placed by asking for the leg's position at 0.62, just below the upper
        // edge of these two boots, so it follows the leg if the doll changes.
        cairo_move_to(cr, doll::LegAt(side, 0.62).x - 22, doll::LegAt(side, 0.62).y + 10);
        cairo_line_to(cr, doll::LegAt(side, 0.62).x + 22, doll::LegAt(side, 0.62).y + 10);
        StrokeLine(p, Darker(Hex(d.c), 0.3), 4);
        if (i == 5) {
          Circle(cr, fx, 1000, 7);
          Outlined(p, kWhite);
        }
        break;
      case 4:
        Bow(p, fx, 1070, 0.3, Hex(0xFF9EC4));
        break;
      case 6:
        for (int k : {-1, 1}) {
          cairo_save(cr);
          cairo_translate(cr, fx + k * 10, 1058);
          cairo_rotate(cr, k * 0.3);
          Ellipse(cr, 0, -12, 6, 16);
          Outlined(p, kWhite);
          Ellipse(cr, 0, -11, 3, 11);
          SetColor(cr, Hex(0xFFC2D6));
          cairo_fill(cr);
          cairo_restore(cr);
        }
        Circle(cr, fx - 6, 1076, 2.5);
        Circle(cr, fx + 6, 1076, 2.5);
        SetColor(cr, kInk);
        cairo_fill(cr);
        break;
      case 9:
        Heart(cr, fx, 1068, 16);
        Outlined(p, kWhite);
        break;
      default: break;
    }
  }
}

// ---- Hair accessories --------------------------------------------------------------------------

void Other(Pen& p, int i) {
  cairo_t* cr = p.cr;
  switch (i) {
    case 0: Bow(p, kBx + 86, 128, 1.1, Hex(0xFF8FB8), 0.25); break;
    case 1:
      for (int k = 0; k < 9; ++k) {
        // Nine flowers spread over eight steps from 1.1 pi to 1.9 pi, an arch over the top of the
        // head since y grows downwards. The first lies near (188, 172) and the middle one, at 1.5
        // pi, at (300, 108). Each leaf is painted before its flower so that it shows from behind.
        double a = M_PI * (1.1 + 0.8 * k / 8.0);
        double x = kBx + std::cos(a) * 118, y = 200 + std::sin(a) * 92;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        Ellipse(cr, 0, 14, 7, 13);
        Outlined(p, Hex(0x8ED08A));
        cairo_restore(cr);
        FlowerShape(cr, x, y, 15, 5, k * 0.5);
        const std::uint32_t fc[] = {0xFFB8D0, 0xFFFFFF, 0xC8A8F4, 0xFFE08A};
        Outlined(p, Hex(fc[k % 4]));
        Circle(cr, x, y, 4.5);
        SetColor(cr, Hex(0xFFD36B));
        cairo_fill(cr);
      }
      break;
    case 2: {
      cairo_new_path(cr);
      cairo_move_to(cr, kBx - 66, 130);
      // Walks along the crown's upper edge from left to right: a tip every 33 units and a valley
      // at y = 110 halfway between two tips. The middle tip is the highest at 56. The last tip has
      // no valley after it, because the outline turns down to the lower edge there.
      for (int k = 0; k <= 4; ++k) {
        double x = kBx - 66 + k * 33;
        double peak = (k == 2) ? 56 : (k % 2 ? 86 : 72);
        cairo_line_to(cr, x, k ? peak : 78);
        if (k < 4) cairo_line_to(cr, x + 16.5, 110);
      }
      cairo_line_to(cr, kBx + 66, 130);
      cairo_curve_to(cr, kBx + 30, 122, kBx - 30, 122, kBx - 66, 130);
      cairo_close_path(cr);
      Outlined(p, Hex(0xFFE08A));
      Circle(cr, kBx, 104, 9);
      Outlined(p, Hex(0xFF8FB8));
      Circle(cr, kBx - 33, 112, 5);
      Outlined(p, Hex(0x9FCBFF));
      Circle(cr, kBx + 33, 112, 5);
      Outlined(p, Hex(0x9FCBFF));
      break;
    }
    case 3:
      cairo_arc(cr, kBx, 200, 116, M_PI * 1.15, M_PI * 1.85);
      StrokeLine(p, Line(Hex(0xFFB8D0), 0.4), 14);
      cairo_arc(cr, kBx, 200, 116, M_PI * 1.15, M_PI * 1.85);
      StrokeLine(p, Hex(0xFFB8D0), 10);
      // The ears follow the band so that their feet lie over it: they reach down to about 96,
      // while the band's highest point is at 200 - 116 = 84.
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, kBx + side * 46, 82);
        cairo_rotate(cr, side * 0.2);
        Ellipse(cr, 0, -36, 20, 50);
        Outlined(p, kWhite);
        Ellipse(cr, 0, -32, 10, 36);
        SetColor(cr, Hex(0xFFC2D6));
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    default:
      for (int k = 0; k < 3; ++k) {
        double x = kBx + 70 + k * 22, y = 150 + k * 26;
        Star(cr, x, y, 14, 6.5, 5, k * 0.3);
        const std::uint32_t sc[] = {0xFFE08A, 0xFFB8D0, 0x9FCBFF};
        Outlined(p, Hex(sc[k]));
      }
      break;
  }
}

// ---- Pets ------------------------------------------------------------------------------------------

void Pet(Pen& p, int i) {
  cairo_t* cr = p.cr;
  const double cx = 512, by = 1150;
  struct P {
    // The accent serves a different part from pet to pet: the outer ears of 1 and 5, the inner
    // ears of 2 and 4, the beak and legs of 3. Changing one of these colours can therefore alter
    // several places.
    std::uint32_t body, belly, accent;
  };
  const P pal[] = {{0xFFE9C8, 0xFFF8EC, 0xFFB3C8}, {0xD9A77A, 0xF4DCC0, 0x8A5A44}, {0xFFFFFF, 0xFFF0F6, 0xFFB8D0},
                   {0xFFE36B, 0xFFF2B0, 0xFFA64D}, {0xFFCFAE, 0xFFF2E6, 0xF29A86}, {0xFFFFFF, 0xFFFFFF, 0x5E4A58}};
  const P& c = pal[i];
  RGB body = Hex(c.body), belly = Hex(c.belly), accent = Hex(c.accent);
  Ellipse(cr, cx, by, 70, 10);
  SetColor(cr, kInk, 0.12);
  cairo_fill(cr);
  const double headY = by - 120, headR = 50;
  // Ears behind the head.
  switch (i) {
    case 0:
    case 5:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        if (i == 0) {
          cairo_move_to(cr, cx + side * 14, headY - 40);
          cairo_line_to(cr, cx + side * 46, headY - 62);
          cairo_line_to(cr, cx + side * 48, headY - 18);
        } else {
          Circle(cr, cx + side * 38, headY - 38, 17);
        }
        cairo_close_path(cr);
        Outlined(p, i == 5 ? accent : body);
      }
      break;
    case 1:
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 48, headY - 6);
        // The negative turn moves the lower ends of the hanging ears outwards; the upright ears of
        // the next design use a positive turn to spread their tips.
        cairo_rotate(cr, side * -0.3);
        Ellipse(cr, 0, 10, 16, 34);
        cairo_restore(cr);
        Outlined(p, accent);
      }
      break;
    case 2:
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, cx + side * 20, headY - 62);
        cairo_rotate(cr, side * 0.15);
        Ellipse(cr, 0, -10, 15, 42);
        Outlined(p, body);
        Ellipse(cr, 0, -8, 7, 30);
        SetColor(cr, accent);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    case 4:
      for (int side : {-1, 1}) {
        Circle(cr, cx + side * 36, headY - 36, 14);
        Outlined(p, body);
        Circle(cr, cx + side * 36, headY - 36, 7);
        SetColor(cr, accent);
        cairo_fill(cr);
      }
      break;
    default: break;
  }
  // Body and head.
  if (i == 3) {
    Ellipse(cr, cx, by - 60, 58, 56);
    Outlined(p, body);
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * 54, by - 66);
      cairo_rotate(cr, side * 0.6);
      Ellipse(cr, 0, 0, 12, 24);
      cairo_restore(cr);
      Outlined(p, Darker(body, 0.15));
      cairo_move_to(cr, cx + side * 16, by - 8);
      cairo_line_to(cr, cx + side * 16, by);
      StrokeLine(p, accent, 5);
    }
  } else {
    Ellipse(cr, cx, by - 44, 54, 46);
    Outlined(p, body);
    Ellipse(cr, cx, by - 38, 32, 30);
    SetColor(cr, belly);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
      Ellipse(cr, cx + side * 26, by - 8, 16, 11);
      Outlined(p, i == 5 ? accent : body);
    }
    cairo_move_to(cr, cx + 50, by - 40);
    // The tail depends on the pet: 2 and 4 get a round tuft in the belly colour, 5 gets none, and
    // 0 and 1 get a curved one.
    if (i == 2 || i == 4) {
      Circle(cr, cx + 54, by - 30, 12);
      Outlined(p, belly);
    } else if (i == 5) {
    } else {
      cairo_curve_to(cr, cx + 90, by - 50, cx + 86, by - 100, cx + 70, by - 110);
      StrokeLine(p, Line(body, 0.5), 15);
      cairo_move_to(cr, cx + 50, by - 40);
      cairo_curve_to(cr, cx + 90, by - 50, cx + 86, by - 100, cx + 70, by - 110);
      // Narrower by two pen widths, which leaves a rim of one pen width on each edge of the dark
      // stroke below. FitItem limits the pen to 5, so at least 15 - 10 = 5 remains of the fur
      // colour.
      StrokeLine(p, body, 15 - p.lw * 2);
    }
  }
  if (i != 3) {
    Circle(cr, cx, headY, headR);
    Outlined(p, body);
  } else {
    Circle(cr, cx, headY + 30, 42);
    Outlined(p, body);
  }
  // The face is measured from the centre of the head. Pet 3 has a smaller head set 30 lower, and
  // this one value moves eyes, cheeks and beak along with it.
  const double fy = i == 3 ? headY + 30 : headY;
  if (i == 5)
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, cx + side * 20, fy - 2);
      cairo_rotate(cr, side * -0.5);
      Ellipse(cr, 0, 0, 14, 18);
      SetColor(cr, accent);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  for (int side : {-1, 1}) {
    Circle(cr, cx + side * 18, fy - 2, 6.5);
    // Pet 5 has dark patches around the eyes, so a dark eye would vanish in them; it gets a white
    // eye with a smaller dark pupil. The shine goes on last, over either kind.
    SetColor(cr, i == 5 ? kWhite : kInk);
    cairo_fill(cr);
    if (i == 5) {
      Circle(cr, cx + side * 18, fy - 2, 4);
      SetColor(cr, kInk);
      cairo_fill(cr);
    }
    Circle(cr, cx + side * 16, fy - 5, 2.2);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    Ellipse(cr, cx + side * 32, fy + 14, 9, 5);
    SetColor(cr, Hex(0xFF9EB5), 0.6);
    cairo_fill(cr);
  }
  if (i == 3) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 10, fy + 8);
    cairo_line_to(cr, cx + 10, fy + 8);
    cairo_line_to(cr, cx, fy + 20);
    cairo_close_path(cr);
    Outlined(p, accent);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, fy - 40);
    cairo_curve_to(cr, cx - 10, fy - 60, cx + 10, fy - 62, cx + 6, fy - 44);
    StrokeLine(p, Line(body, 0.5), 4);
  } else {
    Ellipse(cr, cx, fy + 10, 6, 4.5);
    SetColor(cr, i == 1 ? Hex(0x5E3B55) : Hex(0xFF8FA6));
    cairo_fill(cr);
    cairo_move_to(cr, cx - 8, fy + 18);
    cairo_curve_to(cr, cx - 4, fy + 22, cx, fy + 20, cx, fy + 15);
    cairo_curve_to(cr, cx, fy + 20, cx + 4, fy + 22, cx + 8, fy + 18);
    StrokeLine(p, kInk, 2.2);
  }
  if (i == 0 || i == 2) Bow(p, cx + 30, headY - 40, 0.35, Hex(i == 0 ? 0xFF8FB8 : 0x9FCBFF), 0.3);
}

// ---- All-in-one outfits -----------------------------------------------------------------------

void Wings(Pen& p, RGB c) {
  cairo_t* cr = p.cr;
  cairo_push_group(cr);
  for (int side : {-1, 1}) {
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      cairo_translate(cr, kBx + side * 70, 500 + k * 90);
      cairo_rotate(cr, side * (k ? 0.9 : -0.5));
      Ellipse(cr, side * 90, 0, 100 - k * 30, 54 - k * 14);
      cairo_restore(cr);
      SetColor(cr, c, 0.55);
      cairo_fill_preserve(cr);
      SetColor(cr, Line(c, 0.4), 0.9);
      cairo_set_line_width(cr, p.lw * 1.2);
      cairo_stroke(cr);
    }
  }
  // DEST_OUT takes paint away where the next fills land. Inside the group it affects the wings
  // alone; applied directly it would eat into the doll below. Popping the group brings back the
  // operator that was set before.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  doll::TorsoPath(cr);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    doll::ArmPath(cr, side);
    doll::HandPath(cr, side);
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Full outfits in which each design decides itself which parts it includes, such as shoes or
// wings. Number 0 is the take-off item and stays empty, as with the dresses.
void AllA(Pen& p, int i) {
  cairo_t* cr = p.cr;
  if (i == 0) return;
  TopCut bodice;
  bodice.hemY = 606;
  bodice.hemHalf = 76;
  switch (i) {
    case 1: {
      SkirtCut gown;
      gown.topY = 596;
      gown.hemY = 1110;
      gown.hemHalf = 230;
      gown.wave = 12;
      gown.waves = 12;
      Piece(p, {[&](cairo_t* c) { TopPath(c, bodice); }, [&](cairo_t* c) { SkirtPath(c, gown); }},
            Solid(0xFFB8D0), 396, 1120, true);
      // The overskirt starts as a copy of the gown and so keeps its waistline. It is shorter, 900
      // against 1110, and painted second, so the gown shows beneath it.
      SkirtCut over = gown;
      over.hemY = 900;
      over.hemHalf = 180;
      over.wave = 18;
      over.waves = 6;
      Piece(p, {[&](cairo_t* c) { SkirtPath(c, over); }}, With(0xFFD6E6, Motif::Stars, 0xFFFFFF, 0.6), 596, 920);
      for (int side : {-1, 1})
        Piece(p, {[&](cairo_t* c) { SleevePath(c, side, 0.28, 3, 7); }}, Solid(0xFFD6E6), 420, 600);
      WaistbandPath(cr, 588, 18);
      Outlined(p, Hex(0xFFE08A));
      Star(cr, kBx, 470, 16, 7);
      Outlined(p, Hex(0xFFE08A));
      break;
    }
    case 2: {
      // Tail and fin are two paths of a single piece, so the scales cover both. They overlap: the
      // lower edge of the tail curves down to 0.25 * 1010 + 0.75 * 1050 = 1040, while the fin
      // already begins at 1010.
      Piece(p,
            {[&](cairo_t* c) {
              cairo_new_sub_path(c);
              cairo_move_to(c, kBx - 82, 600);
              cairo_line_to(c, kBx + 82, 600);
              cairo_curve_to(c, kBx + 96, 700, kBx + 80, 860, kBx + 54, 1010);
              cairo_curve_to(c, kBx + 40, 1050, kBx - 40, 1050, kBx - 54, 1010);
              cairo_curve_to(c, kBx - 80, 860, kBx - 96, 700, kBx - 82, 600);
              cairo_close_path(c);
            },
             [&](cairo_t* c) {
               cairo_new_sub_path(c);
               cairo_move_to(c, kBx, 1010);
               cairo_curve_to(c, kBx - 60, 1040, kBx - 120, 1070, kBx - 130, 1130);
               cairo_curve_to(c, kBx - 80, 1110, kBx - 30, 1120, kBx, 1080);
               cairo_curve_to(c, kBx + 30, 1120, kBx + 80, 1110, kBx + 130, 1130);
               cairo_curve_to(c, kBx + 120, 1070, kBx + 60, 1040, kBx, 1010);
               cairo_close_path(c);
             }},
            With(0x7FD8C8, Motif::Scales, 0xC9F4EC, 1.0), 590, 1130);
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, kBx + side * 34, 468);
        Star(cr, 0, 0, 0, 0);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 22);
        // Five points on a half ellipse form the upper edge of the shell: from (-30, 10) over (0,
        // -16) to (30, 10), joined by straight lines to the lower point at (0, 22).
        for (int k = 0; k <= 4; ++k) {
          double a = M_PI + k * M_PI / 4;
          cairo_line_to(cr, std::cos(a) * 30, std::sin(a) * 26 + 10);
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        Outlined(p, Hex(0xC8A8F4));
      }
      WaistbandPath(cr, 594, 14);
      Outlined(p, Hex(0xFFB8D0));
      break;
    }
    case 3: {
      // The wings come first so that the dress is painted over their inner ends.
      Wings(p, Hex(0xC9E8FF));
      TopCut top = bodice;
      top.straps = true;
      top.neckHalf = 32;
      SkirtCut petal;
      petal.topY = 596;
      petal.hemY = 800;
      petal.hemHalf = 150;
      petal.wave = 22;
      petal.waves = 5;
      Piece(p, {[&](cairo_t* c) { TopPath(c, top); }, [&](cairo_t* c) { SkirtPath(c, petal); }},
            With(0xD7C0FA, Motif::Stars, 0xFFF6C8, 0.6), 396, 820, true);
      WaistbandPath(cr, 590, 14);
      Outlined(p, Hex(0x9FE3CF));
      for (int side : {-1, 1}) {
        Piece(p, {[&](cairo_t* c) { ShoePath(c, side, 0.95, 3); }}, Solid(0xD7C0FA), 1000, 1110);
        Star(cr, kBx + side * 37, 1066, 8, 4);
        Outlined(p, Hex(0xFFE08A));
      }
      break;
    }
    default: {
      TopCut leo = bodice;
      leo.neck = Neck::Boat;
      leo.neckHalf = 40;
      Piece(p, {[&](cairo_t* c) { TopPath(c, leo); }}, Solid(0xFFF0F6), 396, 620, true);
      // Three layers with hems at 700, 686 and 672 and half widths 190, 166 and 142. The widest is
      // painted first, so each later one leaves a strip of the one below in view.
      for (int layer = 0; layer < 3; ++layer) {
        SkirtCut tutu;
        tutu.topY = 590;
        tutu.hemY = 700 - layer * 14;
        tutu.hemHalf = 190 - layer * 24;
        tutu.wave = 8;
        tutu.waves = 12;
        Piece(p, {[&](cairo_t* c) { SkirtPath(c, tutu); }}, Solid(layer % 2 ? 0xFFE3EE : 0xFFC8DA), 590, 700);
      }
      WaistbandPath(cr, 586, 14);
      Outlined(p, Hex(0xFF9EC4));
      Bow(p, kBx, 590, 0.5, Hex(0xFF9EC4));
      for (int side : {-1, 1}) {
        Piece(p, {[&](cairo_t* c) { ShoePath(c, side, 0.97, 3); }}, Solid(0xFFC8DA), 1000, 1110);
        for (int k = 0; k < 2; ++k) {
          Point a = doll::LegAt(side, 0.84 + k * 0.06);
          cairo_move_to(cr, a.x - 18, a.y);
          cairo_line_to(cr, a.x + 18, a.y + 12);
        }
        StrokeLine(p, Hex(0xFF9EC4), 3.5);
      }
      break;
    }
  }
}

// Covers the doll from the neck to the feet: suit, sleeves and paws, then belly patch and buttons.
// The head is left to Hood, which AllB calls next.
void OnesieBody(Pen& p, const Fabric& f, RGB belly) {
  cairo_t* cr = p.cr;
  TopCut top;
  top.hemY = 660;
  top.hemHalf = 90;
  top.ease = 8;
  std::vector<PathFn> parts = {[&](cairo_t* c) { TopPath(c, top); }, [&](cairo_t* c) { TrouserPath(c, 1.0, 8, 4); }};
  // The side is captured by value because the closures run later, inside Piece, when the loop
  // variable no longer exists. The closures above may refer to top, since it lives until the end
  // of the function.
  for (int side : {-1, 1}) parts.push_back([side](cairo_t* c) { ShoePath(c, side, 0.9, 6); });
  Piece(p, parts, f, 396, 1110, true);
  for (int side : {-1, 1}) {
    Piece(p, {[&](cairo_t* c) { SleevePath(c, side, 0.98, 7, 2); }}, f, 420, 760);
    // The paw is placed from the end of the arm, 22 further down, so that the circle covers the
    // hand and follows the arm if the pose changes.
    Point h = doll::ArmAt(side, 1.0);
    Circle(cr, h.x + side * 2, h.y + 22, 19);
    Outlined(p, f.base);
  }
  Ellipse(cr, kBx, 560, 52, 80);
  SetColor(cr, belly);
  cairo_fill(cr);
  for (int k = 0; k < 3; ++k) Button(p, kBx, 470 + k * 40, 5, Lighter(belly, 0.4));
}

// Works in the face's own coordinates, whose centre line is 384, and therefore with the face's
// line width. Everything goes into a group so that the opening for the face can be cut out of the
// hood without erasing the doll beneath.
void Hood(Pen& p, RGB c, RGB inner, int ears) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  doll::FaceToBody(cr);
  Pen f{cr, doll::kFaceLine};
  const double fx = 384;
  cairo_push_group(cr);
  // Ears are drawn before the hood, which covers their lower parts. Kinds 1 and 3 share the round
  // shape; AllB turns those of kind 3 into eyes afterwards.
  switch (ears) {
    case 0:
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, fx + side * 110, 40);
        cairo_rotate(cr, side * 0.2);
        Ellipse(cr, 0, -80, 50, 130);
        FillLine(f, c, 1.0, 0.5);
        Ellipse(cr, 0, -72, 26, 100);
        SetColor(cr, inner);
        cairo_fill(cr);
        cairo_restore(cr);
      }
      break;
    case 1:
    case 3:
      for (int side : {-1, 1}) {
        Circle(cr, fx + side * 200, 70, 64);
        FillLine(f, c, 1.0, 0.5);
        Circle(cr, fx + side * 200, 70, 34);
        SetColor(cr, inner);
        cairo_fill(cr);
      }
      break;
    case 2:
      for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, fx + side * 90, 40);
        cairo_line_to(cr, fx + side * 210, -60);
        cairo_line_to(cr, fx + side * 250, 110);
        cairo_close_path(cr);
        FillLine(f, c, 1.0, 0.5);
        cairo_new_path(cr);
        cairo_move_to(cr, fx + side * 130, 50);
        cairo_line_to(cr, fx + side * 206, -20);
        cairo_line_to(cr, fx + side * 226, 90);
        cairo_close_path(cr);
        SetColor(cr, inner);
        cairo_fill(cr);
      }
      break;
    default: break;
  }
  std::vector<Point> hood = {{fx, 14},  {530, 30},  {640, 130}, {680, 300}, {660, 470}, {600, 600},
                             {500, 660}, {fx, 670}, {268, 660}, {168, 600}, {108, 470}, {88, 300},
                             {128, 130}, {238, 30}};
  SmoothClosed(cr, hood);
  FillLine(f, c, 1.0, 0.5);
  cairo_save(cr);
  // The outline is laid a second time because painting the hood used up the first one. Here it
  // serves as a clip that keeps the shading inside the hood.
  SmoothClosed(cr, hood);
  cairo_clip(cr);
  SoftShade(cr, 0, 680, 0.3, 0.15);
  cairo_restore(cr);
  // The face shows through the opening.
  cairo_save(cr);
  // Enlarges the face outline around (384, 350), so the opening is slightly wider than the face: a
  // point 200 to the side of the centre moves to 212. Without the two shifts the scaling would
  // start at the origin and push the opening down and to the right.
  cairo_translate(cr, fx, 350);
  cairo_scale(cr, 1.06, 1.04);
  cairo_translate(cr, -fx, -350);
  doll::FacePath(cr);
  cairo_restore(cr);
  SetColor(cr, Line(c, 0.5));
  cairo_set_line_width(cr, 14);
  // The outline must survive both strokes, since the same path then cuts the opening. The cut
  // removes the inner half of the strokes, so what stays of the rim is 7 wide: 4.5 in the light
  // tone and 2.5 in the dark one outside it.
  cairo_stroke_preserve(cr);
  SetColor(cr, Lighter(c, 0.3));
  cairo_set_line_width(cr, 9);
  cairo_stroke_preserve(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  (void)ears;
}

void AllB(Pen& p, int i) {
  if (i == 0) return;
  struct O {
    std::uint32_t base, inner, belly;
    int ears;
  };
  const O o[] = {{0xFFC8DA, 0xFFF0F6, 0xFFF0F6, 0}, {0xD9A77A, 0xF4DCC0, 0xF4DCC0, 1},
                 {0xCFC8E8, 0xFFC8DA, 0xF4F0FF, 2}, {0xA8E6A0, 0xFFFFFF, 0xE2F8DC, 3}};
  // Number 0 has no row because it is the take-off item, so row 0 belongs to design 1. Valid
  // designs are 1 to 4.
  const O& d = o[i - 1];
  OnesieBody(p, Solid(d.base), Hex(d.belly));
  Hood(p, Hex(d.base), Hex(d.inner), d.ears);
  cairo_t* cr = p.cr;
  // Hood has already left the face frame, so it is entered again here. The eyes use the centres of
  // the round ears, 200 to each side at y = 70, and have to be moved together with them.
  if (d.ears == 3) {
    cairo_save(cr);
    doll::FaceToBody(cr);
    Pen f{cr, doll::kFaceLine};
    for (int side : {-1, 1}) {
      Circle(cr, 384 + side * 200, 70, 30);
      FillLine(f, kWhite, 1.0, 0.4);
      Circle(cr, 384 + side * 200, 74, 15);
      SetColor(cr, kInk);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // Tails depend on the ear kind: 2 gets a long curved one, 0 a white tuft, 1 a tuft in the suit's
  // colour, and 3 has none.
  if (d.ears == 2) {
    cairo_move_to(cr, kBx + 80, 700);
    cairo_curve_to(cr, kBx + 160, 720, kBx + 150, 620, kBx + 190, 600);
    StrokeLine(p, Line(Hex(d.base), 0.5), 18);
    cairo_move_to(cr, kBx + 80, 700);
    cairo_curve_to(cr, kBx + 160, 720, kBx + 150, 620, kBx + 190, 600);
    StrokeLine(p, Hex(d.base), 18 - p.lw * 2);
  } else if (d.ears == 0 || d.ears == 1) {
    Circle(cr, kBx + 88, 690, 18);
    Outlined(p, d.ears == 0 ? kWhite : Hex(d.base));
  }
}

}  // namespace

// Numbers outside the table are pulled to its nearest end instead of being rejected: -1 returns
// the shirts and 20 the backgrounds.
const CategoryInfo& Category(int c) { return kCategories[std::size_t(std::clamp(c, 0, kCategoryCount - 1))]; }

// The second number is a design, not an item: for categories with a shift the caller subtracts it
// first, so the third hat item, index 2, is design 1. Clothes are drawn in body coordinates, but
// backgrounds fill 1080 x 1920, and every category number without a case ends up there.
void DrawItem(Pen& p, int c, int i) {
  switch (c) {
    case 0: Shirt(p, i); break;
    case 1: Pants(p, i); break;
    case 2: Dress(p, i); break;
    case 3: Hat(p, i); break;
    case 4: Earrings(p, i); break;
    case 5: Glasses(p, i); break;
    case 6: ArmRings(p, i); break;
    case 7: Necklace(p, i); break;
    case 8: Shoes(p, i); break;
    case 9: Other(p, i); break;
    case 10: Pet(p, i); break;
    case 11: AllA(p, i); break;
    case 12: AllB(p, i); break;
    default: DrawBackground(p, i, 1080, 1920); break;
  }
}

}  // namespace wardrobe

namespace {

using wardrobe::Category;
using wardrobe::DrawItem;

// Where an icon looks: the whole item, or only its right half (earrings and arm rings come in pairs).
bool RightHalfOnly(int category) { return category == 4 || category == 6; }

// Draws item (c, i) scaled to fit a box of w x h with a margin, outlines kept readable.
void FitItem(Pen& p, int c, int i, double w, double h, double margin) {
  // The size of an item isn't known in advance, so it is first drawn at a quarter of its size, 150
  // x 300, and measured by its visible pixels. The clip keeps the left one of a pair out of the
  // measurement.
  cairo_surface_t* probe = Render(doll::kBodyW / 4, doll::kBodyH / 4, [&](Pen& q) {
    cairo_scale(q.cr, 0.25, 0.25);
    Pen b{q.cr, doll::kBodyLine};
    if (RightHalfOnly(c)) {
      cairo_rectangle(q.cr, 300, 0, 300, doll::kBodyH);
      cairo_clip(q.cr);
    }
    DrawItem(b, c, i);
  });
  int x0, y0, x1, y1;
  const bool any = AlphaBounds(probe, x0, y0, x1, y1, 4);
  cairo_surface_destroy(probe);
  // An item without visible pixels has no bounds to fit, so the box is left untouched.
  if (!any) return;
  // Back to body units, four for each probe pixel, with some room added because the small picture
  // is coarse. Pixel bounds of 10 and 20 become 36 and 88.
  const double bx0 = x0 * 4.0 - 4, by0 = y0 * 4.0 - 4, bx1 = x1 * 4.0 + 8, by1 = y1 * 4.0 + 8;
  // The tighter direction decides, so the item fits both ways without distortion. In a 200 box
  // with a margin of 14 there is room for 172; an item of 300 x 200 gives 0.573 and 0.86, and
  // 0.573 is used.
  const double k = std::min((w - 2 * margin) / (bx1 - bx0), (h - 2 * margin) / (by1 - by0));
  cairo_save(p.cr);
  // Cairo applies these to the drawing from the last to the first: the centre of the item moves to
  // the origin, is scaled there, and then goes to the middle of the box.
  cairo_translate(p.cr, w / 2, h / 2);
  cairo_scale(p.cr, k, k);
  cairo_translate(p.cr, -(bx0 + bx1) / 2, -(by0 + by1) / 2);
  // The same clip as in the probe, needed again because DrawItem always draws the pair and the
  // left one could reach into the icon.
  if (RightHalfOnly(c)) {
    cairo_rectangle(p.cr, 300, 0, 300, doll::kBodyH);
    cairo_clip(p.cr);
  }
  // Aims at a line of 2.4 in the finished icon by dividing by the scale, within limits: at 0.573
  // the pen is about 4.2, while at 0.3 it would be 8 and is held at 5. Beyond that the outline
  // would swamp small details.
  Pen b{p.cr, std::clamp(2.4 / k, doll::kBodyLine, 5.0)};
  DrawItem(b, c, i);
  cairo_restore(p.cr);
}

// A faded design of the category under a rose "no" sign.
void TakeOffIcon(Pen& p, int w, int category, int shift) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  cairo_save(cr);
  cairo_push_group(cr);
  // Picks the first design that shows something: with a shift of 1 that is design 0, without one
  // it is design 1, since design 0 is empty there. The group lets the finished picture fade as a
  // whole; fading part by part would let overlapping shapes show through each other.
  FitItem(p, category, 1 - shift, w, w, 30);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.35);
  cairo_restore(cr);
  Circle(cr, c, c, w * 0.36);
  // The bar ends on the ring: 0.36 * cos(45 degrees) is about 0.255. A different ring radius needs
  // a new value here and in the second pass, which lays the rose colour over the darker, wider
  // stroke.
  cairo_move_to(cr, c - w * 0.255, c + w * 0.255);
  cairo_line_to(cr, c + w * 0.255, c - w * 0.255);
  StrokeLine(p, Line(ui::kRose, 0.3), 20);
  Circle(cr, c, c, w * 0.36);
  cairo_move_to(cr, c - w * 0.255, c + w * 0.255);
  cairo_line_to(cr, c + w * 0.255, c - w * 0.255);
  StrokeLine(p, ui::kRose, 13);
}

void BackgroundIcon(Pen& p, int i, int w) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  RoundRect(cr, 8, 8, w - 16, w - 16, 26);
  cairo_clip(cr);
  // The screen is scaled so that its width fills the icon, and a square part of it is shown: the
  // shift by 560 leaves y from 560 to 1640 of the 1920. At w = 200 the scale is 184 / 1080, about
  // 0.17.
  const double k = (w - 16) / 1080.0;
  cairo_translate(cr, 8, 8 - 560 * k);
  cairo_scale(cr, k, k);
  Pen q{cr, 4};
  DrawBackground(q, i, 1080, 1920);
  cairo_restore(cr);
  // The frame is stroked after the restore because the clip follows the same edge and would cut
  // off the outer half of the line.
  RoundRect(cr, 8, 8, w - 16, w - 16, 26);
  StrokeLine(p, kWhite, 6);
}

// Category pictograms for the menu bar: a representative item of each category.
constexpr int kMenuItem[wardrobe::kCategoryCount] = {2, 2, 2, 1, 1, 0, 2, 1, 0, 0, 0, 1, 1, 1};

void MenuIcon(Pen& p, int w, int category, bool selected) {
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  if (selected) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, c * 0.6, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    // The context holds its own reference to the pattern once it is set as the source, so ours is
    // released here to avoid a leak.
    cairo_pattern_destroy(glow);
    Plate(p, c, c, c - 10, ui::kRose, Hex(0xFFB9D6));
  } else {
    Plate(p, c, c, c - 12, ui::kPink);
  }
  cairo_save(cr);
  // The clip keeps the item inside the plate's disc. At w = 140 its radius is 48, while the item's
  // box is 92 wide, or 100 when selected, so corners of the box can lie outside it.
  Circle(cr, c, c, c - 22);
  cairo_clip(cr);
  const double box = w - (selected ? 40 : 48);
  cairo_translate(cr, (w - box) / 2, (w - box) / 2);
  // Backgrounds get a small landscape of their own, because FitItem measures within the body frame
  // and a background is larger than that and fills it completely.
  if (category == 13) {
    const double s = box;
    RoundRect(cr, s * 0.14, s * 0.2, s * 0.72, s * 0.6, 10);
    FillLine(p, Hex(0xBFE3FF));
    cairo_new_path(cr);
    cairo_move_to(cr, s * 0.14, s * 0.7);
    cairo_line_to(cr, s * 0.38, s * 0.42);
    cairo_line_to(cr, s * 0.56, s * 0.6);
    cairo_line_to(cr, s * 0.68, s * 0.5);
    cairo_line_to(cr, s * 0.86, s * 0.7);
    cairo_line_to(cr, s * 0.86, s * 0.8);
    cairo_line_to(cr, s * 0.14, s * 0.8);
    cairo_close_path(cr);
    FillLine(p, Hex(0x9FE3A8));
    Circle(cr, s * 0.68, s * 0.34, s * 0.07);
    FillLine(p, ui::kButter);
  } else {
    FitItem(p, category, kMenuItem[category], box, box, 4);
  }
  cairo_restore(cr);
}

// The wardrobe panel's header: a glossy clothes hanger with a bow.
void Hanger(Pen& p, int w, int h) {
  // The hook is stroked open, while the frame is a filled shape with a hole. All sizes are shares
  // of w and h, so the picture scales with its slot.
  cairo_t* cr = p.cr;
  const double c = w / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, c, h * 0.2, h * 0.12, M_PI * 0.9, M_PI * 2.3);
  StrokeLine(p, Line(ui::kRose, 0.35), 12);
  cairo_new_path(cr);
  cairo_arc(cr, c, h * 0.2, h * 0.12, M_PI * 0.9, M_PI * 2.3);
  StrokeLine(p, ui::kRose, 7);
  cairo_new_path(cr);
  cairo_move_to(cr, c, h * 0.32);
  cairo_curve_to(cr, c - w * 0.2, h * 0.5, c - w * 0.42, h * 0.66, c - w * 0.44, h * 0.8);
  cairo_curve_to(cr, c - w * 0.45, h * 0.88, c - w * 0.4, h * 0.9, c - w * 0.34, h * 0.9);
  cairo_line_to(cr, c + w * 0.34, h * 0.9);
  cairo_curve_to(cr, c + w * 0.4, h * 0.9, c + w * 0.45, h * 0.88, c + w * 0.44, h * 0.8);
  cairo_curve_to(cr, c + w * 0.42, h * 0.66, c + w * 0.2, h * 0.5, c, h * 0.32);
  cairo_close_path(cr);
  // Starts the inner contour as a second part of the same path. It runs in the same direction as
  // the outer one, so under the default winding rule the middle would be filled; the even-odd rule
  // below leaves it open.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, c, h * 0.44);
  cairo_curve_to(cr, c - w * 0.16, h * 0.58, c - w * 0.3, h * 0.68, c - w * 0.32, h * 0.78);
  cairo_line_to(cr, c + w * 0.32, h * 0.78);
  cairo_curve_to(cr, c + w * 0.3, h * 0.68, c + w * 0.16, h * 0.58, c, h * 0.44);
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillLine(p, ui::kPink);
  // The fill rule stays with the context after the fill, so it is set back before the highlight
  // and the bow are drawn.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Gloss(cr, c - w * 0.18, h * 0.6, w * 0.1, h * 0.03, 0.5, -0.6);
  wardrobe::Bow(p, c, h * 0.36, w / 160.0, ui::kButter);
}

}  // namespace

// Registers the slots with functions that draw them. The functions capture numbers by value,
// because the loop variables are gone if they run later. Names count from 1 while the indices
// count from 0, so item i is found under NumberName(i + 1).
void AddWardrobe(Catalog& cat) {
  cat.Add("Sprites/ClothScene/Hanger", 200, 150, [](Pen& p, int w, int h) {
    Pen q{p.cr, 4};
    Hanger(q, w, h);
  });
  for (int c = 0; c < wardrobe::kCategoryCount; ++c) {
    const auto& info = Category(c);
    const std::string cloth = std::string("Sprites/ClothScene/Cloth/") + info.folder + "/";
    const std::string icon = std::string("Sprites/ClothScene/Icon/") + info.folder + "/";
    for (int i = 0; i < info.count; ++i) {
      // Backgrounds have their own sizes and icon and no take-off item, so they are handled here
      // and skip the rest of the loop.
      if (c == 13) {
        cat.Add(cloth + NumberName(i + 1), 1080, 1920, [i](Pen& p, int w, int h) {
          Pen q{p.cr, 4};
          DrawBackground(q, i, w, h);
        });
        cat.Add(icon + NumberName(i + 1), 200, 200, [i](Pen& p, int w, int) {
          Pen q{p.cr, 4};
          BackgroundIcon(q, i, w);
        });
        continue;
      }
      // Item 0 of a take-off category is an empty picture; with a shift the designs follow it.
      const bool takeOff = info.takeOffFirst && i == 0;
      // For the take-off item of a shifted category this is 0 - 1 = -1. No drawing function may
      // receive that value, which is why both functions below test takeOff before using it.
      const int design = i - info.designShift;
      // The take-off item still gets its slot of full body size, left empty, so the numbering of
      // the cloth folder has no gap and matches the icons.
      cat.Add(cloth + NumberName(i + 1), doll::kBodyW, doll::kBodyH, [c, design, takeOff](Pen& p, int, int) {
        if (takeOff) return;
        Pen b{p.cr, doll::kBodyLine};
        DrawItem(b, c, design);
      });
      // The shift is copied into the function, which needs it to choose the faded design and
      // doesn't keep hold of the table row.
      cat.Add(icon + NumberName(i + 1), 200, 200, [c, design, takeOff, shift = info.designShift](Pen& p, int w, int h) {
        Pen q{p.cr, 4};
        if (takeOff)
          TakeOffIcon(q, w, c, shift);
        else
          FitItem(q, c, design, w, h, 14);
      });
    }
    cat.Add("Sprites/ClothScene/MenuIcon/" + NumberName(c + 1), 140, 140, [c](Pen& p, int w, int) {
      Pen q{p.cr, 4};
      MenuIcon(q, w, c, false);
    });
    cat.Add("Sprites/ClothScene/MenuIconSelect/" + NumberName(c + 1), 140, 140, [c](Pen& p, int w, int) {
      Pen q{p.cr, 4};
      MenuIcon(q, w, c, true);
    });
  }
}

// Puts together a complete doll from the back to the front: body, eyes, clothes, hair, then
// whatever belongs on top of the hair. Looks repeat after eight, so 9 shows the same as 1; look
// must not be negative.
void DrawDressedPreview(Pen& p, int look) {
  struct Look {
    int skin, lens, hair;
    // Pairs of category and design, with the shift already taken off, as DrawItem expects. The
    // order counts within each of the two passes below: in the first look the pants come before
    // the shirt, so the shirt hangs over the waistband.
    std::vector<std::pair<int, int>> items;  // in drawing order
  };
  const Look looks[] = {
      {0, 0, 0, {{1, 1}, {8, 0}, {0, 0}, {7, 1}, {3, 0}}},
      {1, 4, 2, {{2, 2}, {8, 4}, {6, 2}, {4, 3}, {9, 0}, {10, 0}}},
      {2, 2, 5, {{1, 3}, {8, 7}, {0, 3}, {5, 1}, {10, 3}}},
      {3, 5, 3, {{11, 1}, {7, 5}, {4, 1}, {9, 2}}},
      {0, 3, 6, {{12, 1}}},
      {1, 1, 4, {{11, 3}, {6, 6}}},
      {2, 6, 7, {{2, 7}, {8, 1}, {3, 5}, {10, 5}}},
      {3, 7, 1, {{12, 3}, {10, 1}}},
  };
  // The 8 has to follow the number of rows above when a look is added or removed.
  const Look& l = looks[look % 8];
  Pen body{p.cr, doll::kBodyLine};
  doll::DrawBody(body, l.skin, true);
  cairo_save(p.cr);
  // The eyes are drawn in face coordinates, so the change of frame is limited to this block; the
  // items that follow need the body frame back.
  doll::FaceToBody(p.cr);
  Pen f{p.cr, doll::kFaceLine};
  doll::DrawEyes(f, LensColour(l.lens));
  cairo_restore(p.cr);
  bool hood = false;
  for (const auto& [c, i] : l.items) {
    // Category 12 brings a hood that encloses the head, so the hair is left out for it; drawn
    // afterwards it would cover the hood.
    if (c == 12) hood = true;
    // Hats, earrings, glasses and hair accessories wait for the last loop, as the hair would
    // otherwise be painted over them. The two tests must name the same categories, or an item is
    // drawn twice or not at all.
    if (c == 4 || c == 5 || c == 3 || c == 9) continue;
    DrawItem(body, c, i);
  }
  if (!hood) {
    cairo_save(p.cr);
    doll::FaceToBody(p.cr);
    doll::DrawHairStyle(f, doll::Hair(l.hair));
    cairo_restore(p.cr);
  }
  for (const auto& [c, i] : l.items)
    if (c == 4 || c == 5 || c == 3 || c == 9) DrawItem(body, c, i);
}

}  // namespace art
