/*
 * Shapes clothes in the doll's body coordinates and paints them as patterned fabric. The path
 * functions only append outlines: tops, skirts and waistbands use fixed offsets mirrored about the
 * centre line, while sleeves, cuffs, trousers and shoes sample the doll's arms and legs to follow
 * them. Piece receives such outlines as callbacks, draws the outlined body, then paints motif and
 * shading inside it. The work happens in an off-screen group that reaches the canvas as one
 * finished layer.
 */
#include "content/art/Garment.h"

#include <cmath>

#include "content/art/Doll.h"

namespace art::garment {

namespace {
// Centre line of the body frame. Limb points from doll are used in the same coordinates, so the
// two have to agree.
constexpr double kBx = 300.0;
}

// Motifs run over the edges of the box, so the caller's clip has to trim them. The scale must be
// positive, because it sets the step of the repeating loops and zero would keep them from ending.
void PaintMotif(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
  const double s = f.scale;
  switch (f.motif) {
    case Motif::None: break;
    case Motif::Stripes:
      for (double y = y0; y < y1; y += 28 * s) cairo_rectangle(cr, x0, y, x1 - x0, 12 * s);
      SetColor(cr, f.accent, 0.9);
      cairo_fill(cr);
      break;
    case Motif::Bands:
      // Each band climbs to the right by the full box height, so the first starts that far left of
      // the box; otherwise the upper left corner would stay bare.
      for (double x = x0 - (y1 - y0); x < x1; x += 30 * s) {
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x + (y1 - y0), y0);
      }
      SetColor(cr, f.accent, 0.85);
      cairo_set_line_width(cr, 11 * s);
      cairo_stroke(cr);
      break;
    case Motif::Dots:
      // Odd rows shift by half a step to stagger the dots, and one extra column covers the right
      // edge.
      for (int j = 0; y0 + j * 26 * s < y1; ++j)
        for (int i = 0; x0 + i * 26 * s < x1 + 26 * s; ++i) Circle(cr, x0 + i * 26 * s + (j % 2) * 13 * s, y0 + j * 26 * s, 5.5 * s);
      SetColor(cr, f.accent, 0.95);
      cairo_fill(cr);
      break;
    case Motif::Stars:
      // The tilt grows by 0.2 radians per column and row, so neighbours differ. Starting 12 down
      // with an outer radius of 9 keeps the first row whole at the top.
      for (int j = 0; y0 + j * 40 * s < y1; ++j)
        for (int i = 0; x0 + i * 40 * s < x1 + 40 * s; ++i)
          Star(cr, x0 + i * 40 * s + (j % 2) * 20 * s, y0 + 12 * s + j * 40 * s, 9 * s, 4 * s, 5, 0.2 * (i + j));
      SetColor(cr, f.accent, 0.95);
      cairo_fill(cr);
      break;
    case Motif::Hearts:
      for (int j = 0; y0 + j * 38 * s < y1; ++j)
        for (int i = 0; x0 + i * 38 * s < x1 + 38 * s; ++i) Heart(cr, x0 + i * 38 * s + (j % 2) * 19 * s, y0 + 12 * s + j * 38 * s, 16 * s);
      SetColor(cr, f.accent, 0.95);
      cairo_fill(cr);
      break;
    case Motif::Checks:
      for (double y = y0; y < y1; y += 32 * s) cairo_rectangle(cr, x0, y, x1 - x0, 14 * s);
      for (double x = x0; x < x1; x += 32 * s) cairo_rectangle(cr, x, y0, 14 * s, y1 - y0);
      SetColor(cr, f.accent, 0.45);
      // Filling both sets of bars as one path keeps the tint even at the crossings; two separate
      // fills at 0.45 would build up to about 0.70 there.
      cairo_fill(cr);
      break;
    case Motif::Flowers:
      for (int j = 0; y0 + j * 44 * s < y1; ++j)
        for (int i = 0; x0 + i * 44 * s < x1 + 44 * s; ++i) {
          double x = x0 + i * 44 * s + (j % 2) * 22 * s, y = y0 + 14 * s + j * 44 * s;
          FlowerShape(cr, x, y, 11 * s, 5, 0.3 * (i + j));
          SetColor(cr, f.accent, 0.95);
          // Petals and centre differ in colour, so each flower is filled before its centre is
          // added to the path.
          cairo_fill(cr);
          Circle(cr, x, y, 3.5 * s);
          SetColor(cr, Hex(0xFFE08A));
          cairo_fill(cr);
        }
      break;
    case Motif::Rainbow: {
      const std::uint32_t bands[] = {0xFF9EB5, 0xFFC48A, 0xFFE98A, 0xA8E6A0, 0x9FCBFF, 0xC8A8F4};
      const double h = (y1 - y0) / 6;
      for (int i = 0; i < 6; ++i) {
        // Each band is one unit taller than its share and the next covers the excess, which avoids
        // seams: a box 300 high gives steps of 50 and rectangles of 51. The fabric's scale plays
        // no part here.
        cairo_rectangle(cr, x0, y0 + i * h, x1 - x0, h + 1);
        SetColor(cr, Hex(bands[i]));
        cairo_fill(cr);
      }
      break;
    }
    case Motif::Seeds:
      for (int j = 0; y0 + j * 24 * s < y1; ++j)
        for (int i = 0; x0 + i * 24 * s < x1 + 24 * s; ++i) {
          Ellipse(cr, x0 + i * 24 * s + (j % 2) * 12 * s, y0 + j * 24 * s, 2.5 * s, 4 * s);
        }
      SetColor(cr, f.accent, 0.95);
      cairo_fill(cr);
      break;
    case Motif::Scales:
      for (int j = 0; y0 + j * 16 * s < y1; ++j)
        for (int i = 0; x0 + i * 24 * s < x1 + 24 * s; ++i) {
          double x = x0 + i * 24 * s + (j % 2) * 12 * s, y = y0 + j * 16 * s;
          cairo_new_sub_path(cr);
          // Draws the lower half of a circle. Its radius is half the column step, so neighbours in
          // a row meet, and the new sub-path keeps a line from joining them.
          cairo_arc_negative(cr, x, y, 12 * s, M_PI, 0);
        }
      SetColor(cr, f.accent, 0.8);
      cairo_set_line_width(cr, 2.5 * s);
      cairo_stroke(cr);
      break;
  }
}

// Each shape callback runs three times, twice in UnionFill and once in ClipTo, so it must give the
// same path each time.
void Piece(Pen& p, const std::vector<PathFn>& shapes, const Fabric& f, double y0, double y1, bool cutArms) {
  cairo_t* cr = p.cr;
  // Drawing in a group confines the arm cut-out to this garment; applied directly, it would also
  // affect what is already on the canvas.
  cairo_push_group(cr);
  UnionFill(p, shapes, f.base, Line(f.base, 0.5));
  // UnionFill leaves its outline outside the shapes, so this clip keeps the motif and shading off
  // it. Shading comes last so that it tints the motif too.
  ClipTo(cr, shapes, [&] {
    PaintMotif(cr, f, 0, y0, doll::kBodyW, y1);
    SoftShade(cr, y0, y1, 0.28, 0.09);
  });
  if (cutArms) doll::CutFreeArms(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// Runs from the left neck point across the neckline, down the right side, along the hem and back
// up the left. The left half repeats the right with mirrored offsets in reverse order, so a change
// to one side needs its twin on the other.
void TopPath(cairo_t* cr, const TopCut& c) {
  const double e = c.ease, nw = c.neckHalf;
  // A strapped top has its neckline at 436 instead of 396, and the straps climb from there to the
  // shoulders.
  const double ny = 396 + (c.straps ? 40 : 0);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - nw, ny);
  switch (c.neck) {
    case Neck::Round:
      // The curve reaches three quarters of its control offset, so 1.3 brings the dip close to
      // neckDepth: 16 gives 15.6.
      cairo_curve_to(cr, kBx - nw * 0.6, ny + c.neckDepth * 1.3, kBx + nw * 0.6, ny + c.neckDepth * 1.3, kBx + nw, ny);
      break;
    case Neck::Vee:
      cairo_line_to(cr, kBx, ny + c.neckDepth * 2.4);
      cairo_line_to(cr, kBx + nw, ny);
      break;
    case Neck::Square:
      cairo_line_to(cr, kBx - nw, ny + c.neckDepth);
      cairo_line_to(cr, kBx + nw, ny + c.neckDepth);
      cairo_line_to(cr, kBx + nw, ny);
      break;
    case Neck::Boat:
      cairo_curve_to(cr, kBx - nw * 0.5, ny + c.neckDepth * 0.5, kBx + nw * 0.5, ny + c.neckDepth * 0.5, kBx + nw, ny);
      break;
  }
  // Right shoulder down to the armpit.
  if (c.straps) {
    // The strap rises to the shoulder, crosses it and returns to the neckline. It is 12 wide at
    // the top and 16 at the bottom.
    cairo_line_to(cr, kBx + 44, 402);
    cairo_line_to(cr, kBx + 56, 405);
    cairo_line_to(cr, kBx + nw + 16, ny);
    cairo_line_to(cr, kBx + 80 + e, ny + 4);
    cairo_curve_to(cr, kBx + 88 + e, 452, kBx + 94 + e, 470, kBx + 94 + e, 486);
  } else {
    cairo_curve_to(cr, kBx + 50, ny + 8, kBx + 76 + e, 412, kBx + 86 + e, 426);
    cairo_curve_to(cr, kBx + 98 + e, 440, kBx + 100 + e, 462, kBx + 94 + e, 486);
  }
  // Both variants arrive at the same armpit point, so they share this side. It narrows to 76 +
  // ease at y = 592 whatever the hem, and the vertical controls there keep the waist smooth.
  cairo_curve_to(cr, kBx + 88 + e, 530, kBx + 76 + e, 560, kBx + 76 + e, 592);
  cairo_curve_to(cr, kBx + 76 + e, 612, kBx + c.hemHalf, c.hemY - 30, kBx + c.hemHalf, c.hemY);
  cairo_curve_to(cr, kBx + c.hemHalf * 0.5, c.hemY + 8, kBx - c.hemHalf * 0.5, c.hemY + 8, kBx - c.hemHalf, c.hemY);
  cairo_curve_to(cr, kBx - c.hemHalf, c.hemY - 30, kBx - 76 - e, 612, kBx - 76 - e, 592);
  cairo_curve_to(cr, kBx - 76 - e, 560, kBx - 88 - e, 530, kBx - 94 - e, 486);
  if (c.straps) {
    cairo_curve_to(cr, kBx - 94 - e, 470, kBx - 88 - e, 452, kBx - 80 - e, ny + 4);
    cairo_line_to(cr, kBx - nw - 16, ny);
    cairo_line_to(cr, kBx - 56, 405);
    cairo_line_to(cr, kBx - 44, 402);
    cairo_line_to(cr, kBx - nw, ny);
  } else {
    cairo_curve_to(cr, kBx - 100 - e, 462, kBx - 98 - e, 440, kBx - 86 - e, 426);
    cairo_curve_to(cr, kBx - 76 - e, 412, kBx - 50, ny + 8, kBx - nw, ny);
  }
  cairo_close_path(cr);
}

// Samples the arm at four even steps up to t and widens it by ease and puff. Limb adds a round
// end, so the sleeve reaches past t by its last half width.
void SleevePath(cairo_t* cr, int side, double t, double ease, double puff) {
  Point j = doll::ShoulderJoint(side);
  // The first point sits slightly above the joint and towards the body, so the sleeve starts
  // inside the shoulder area.
  std::vector<Point> c = {{j.x - side * 2, j.y - 4}};
  std::vector<double> w = {24 + ease + puff * 0.6};
  const int n = 4;
  for (int i = 1; i <= n; ++i) {
    double tt = t * i / n;
    c.push_back(doll::ArmAt(side, tt));
    // Dividing by n + 1 keeps the puff from vanishing at the end: the factors are 0.59, 0.95, 0.95
    // and 0.59.
    double bulge = puff * std::sin(M_PI * double(i) / (n + 1));
    w.push_back(doll::ArmHalfWidth(tt) + ease + bulge);
  }
  Limb(cr, c, w);
}

void CuffPath(cairo_t* cr, int side, double t, double ease, double height) {
  // Two nearby points on the arm give its direction. After the rotation local x runs along the
  // arm, so height is measured along it and hw across it.
  Point a = doll::ArmAt(side, t - 0.01), b = doll::ArmAt(side, t);
  double ang = std::atan2(b.y - a.y, b.x - a.x);
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  cairo_rotate(cr, ang);
  // Two units wider than an unpuffed sleeve of the same ease, so the cuff stands out at its edges.
  double hw = doll::ArmHalfWidth(t) + ease + 2;
  RoundRect(cr, -height / 2, -hw, height, hw * 2, height * 0.45);
  cairo_restore(cr);
}

void SkirtPath(cairo_t* cr, const SkirtCut& c) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - c.topHalf, c.topY);
  cairo_line_to(cr, kBx + c.topHalf, c.topY);
  cairo_curve_to(cr, kBx + c.topHalf + 10, c.topY + 40, kBx + c.hemHalf - 8, c.hemY - 60, kBx + c.hemHalf, c.hemY);
  if (c.wave > 0) {
    // Scallops continues from the current point, so its first argument must be the hem corner
    // where the side curve ended.
    Scallops(cr, {kBx + c.hemHalf, c.hemY}, {kBx - c.hemHalf, c.hemY}, c.waves, -c.wave);
  } else {
    cairo_curve_to(cr, kBx + c.hemHalf * 0.5, c.hemY + 14, kBx - c.hemHalf * 0.5, c.hemY + 14, kBx - c.hemHalf, c.hemY);
  }
  cairo_curve_to(cr, kBx - c.hemHalf + 8, c.hemY - 60, kBx - c.topHalf - 10, c.topY + 40, kBx - c.topHalf, c.topY);
  cairo_close_path(cr);
}

void TrouserPath(cairo_t* cr, double t, double ease, double flare) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - 76 - ease * 0.5, 594);
  cairo_line_to(cr, kBx + 76 + ease * 0.5, 594);
  cairo_curve_to(cr, kBx + 84 + ease, 620, kBx + 86 + ease, 640, kBx + 86 + ease, 660);
  const int n = 5;
  // Both legs form one outline: the right goes down its outer edge and up the inner, the left down
  // its inner edge and up the outer. Swapping the order of the sides would break the trace.
  for (int side : {1, -1}) {
    std::vector<Point> outer, inner;
    for (int i = 0; i <= n; ++i) {
      // Six samples run from just below the hip to t; for t = 1 they are 0.04, 0.232, 0.424,
      // 0.616, 0.808 and 1.
      double tt = 0.04 + (t - 0.04) * i / n;
      Point c = doll::LegAt(side, tt);
      // The flare grows with the square of the distance down the leg, so most of it falls near the
      // hem: a flare of 40 adds 14.4 at the fourth sample and 40 at the last.
      double w = doll::LegHalfWidth(tt) + ease + flare * (double(i) / n) * (double(i) / n);
      // Little ease on the inner edge keeps a gap between the legs.
      const double wi = doll::LegHalfWidth(tt) + ease * 0.3 + flare * 0.3 * (double(i) / n) * (double(i) / n);
      outer.push_back({c.x + side * w, c.y});
      inner.push_back({c.x - side * wi, c.y});
    }
    if (side == 1) {
      for (const auto& pt : outer) cairo_line_to(cr, pt.x, pt.y);
      Point a = outer.back(), b = inner.back();
      cairo_curve_to(cr, a.x, a.y + 8, b.x, b.y + 8, b.x, b.y);
      for (int i = n; i >= 0; --i) {
        // Inner points above y = 700 are left out, and the two fixed points at y = 722 form the
        // crotch instead. This walk goes up the leg, so it can stop at the first such point; the
        // left leg walks down and has to skip them.
        if (inner[std::size_t(i)].y < 700) break;
        cairo_line_to(cr, inner[std::size_t(i)].x, inner[std::size_t(i)].y);
      }
      cairo_line_to(cr, kBx + 3, 722);
      cairo_line_to(cr, kBx - 3, 722);
    } else {
      for (int i = 0; i <= n; ++i) {
        if (inner[std::size_t(i)].y < 700) continue;
        cairo_line_to(cr, inner[std::size_t(i)].x, inner[std::size_t(i)].y);
      }
      Point a = inner.back(), b = outer.back();
      cairo_curve_to(cr, a.x, a.y + 8, b.x, b.y + 8, b.x, b.y);
      for (int i = n; i >= 0; --i) cairo_line_to(cr, outer[std::size_t(i)].x, outer[std::size_t(i)].y);
    }
  }
  cairo_line_to(cr, kBx - 86 - ease, 660);
  cairo_curve_to(cr, kBx - 86 - ease, 640, kBx - 84 - ease, 620, kBx - 76 - ease * 0.5, 594);
  cairo_close_path(cr);
}

// Consists of a foot oval, turned in opposite directions for the two sides, and a tapered shaft
// along the leg.
void ShoePath(cairo_t* cr, int side, double rise, double ease) {
  cairo_save(cr);
  cairo_translate(cr, kBx + side * 37, 1082);
  cairo_rotate(cr, side * 0.2);
  Ellipse(cr, 0, 0, 29 + ease, 17 + ease);
  cairo_restore(cr);
  std::vector<Point> c;
  std::vector<double> w;
  for (int i = 0; i <= 3; ++i) {
    // Spreads four samples from rise to the ankle, so a boot with rise 0.6 uses 0.6, 0.733, 0.867
    // and 1.
    double tt = rise + (1.0 - rise) * i / 3.0;
    c.push_back(doll::LegAt(side, tt));
    w.push_back(doll::LegHalfWidth(tt) + ease);
  }
  // One more point, slightly outwards and 3 wider, carries the shaft from the ankle down into the
  // foot.
  c.push_back({doll::LegAt(side, 1).x + side * 3, 1076});
  w.push_back(doll::LegHalfWidth(1) + ease + 3);
  Limb(cr, c, w);
}

void WaistbandPath(cairo_t* cr, double y, double height) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - 77, y);
  // Top and bottom edges sag equally, by 3 at the middle, so the band keeps its height across the
  // waist while widening by 2 on each side.
  cairo_curve_to(cr, kBx - 30, y + 4, kBx + 30, y + 4, kBx + 77, y);
  cairo_line_to(cr, kBx + 79, y + height);
  cairo_curve_to(cr, kBx + 30, y + height + 4, kBx - 30, y + height + 4, kBx - 79, y + height);
  cairo_close_path(cr);
}

}  // namespace art::garment
