#pragma once
// Drawing toolkit shared by every picture: colours, paths, the outlined-fill style and small motifs.
//
//   Colour      hex colours, mixing, the outline ink
//   Pen         cairo context plus the outline width in user units
//   Paths       rounded rectangles, ellipses, stars, hearts, flowers, sparkles, tapered limbs
//   Style       outlined fills, union outlines, soft shading, gloss
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

struct RGB {
  double r = 0, g = 0, b = 0;
};

constexpr RGB Hex(std::uint32_t v) {
  return RGB{double((v >> 16) & 0xFF) / 255.0, double((v >> 8) & 0xFF) / 255.0, double(v & 0xFF) / 255.0};
}

RGB Mix(RGB a, RGB b, double t);
// The plum-brown ink that every outline leans towards.
inline constexpr RGB kInk = Hex(0x5E3B55);
inline constexpr RGB kWhite = Hex(0xFFFFFF);
// Outline colour of a fill: the fill pulled towards the ink.
RGB Line(RGB fill, double amount = 0.55);
RGB Lighter(RGB c, double t);
RGB Darker(RGB c, double t);

void SetColor(cairo_t* cr, RGB c, double alpha = 1.0);

struct Point {
  double x = 0, y = 0;
};

// A cairo context and the outline width in user units of the current transform.
struct Pen {
  cairo_t* cr = nullptr;
  double lw = 3.0;
};

// Runs f with the context saved and restored around it.
void Saved(cairo_t* cr, const std::function<void()>& f);

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
// Star with rounded points; rotation in radians, 0 points up.
void Star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5, double rotation = 0.0);
void Heart(cairo_t* cr, double cx, double cy, double size);
void FlowerShape(cairo_t* cr, double cx, double cy, double r, int petals, double rotation = 0.0);
// Four-pointed twinkle.
void Twinkle(cairo_t* cr, double cx, double cy, double r);
// Smooth closed curve through the points (Catmull-Rom converted to cubic Béziers).
void SmoothClosed(cairo_t* cr, const std::vector<Point>& pts, double tension = 1.0);
// Smooth open curve through the points.
void SmoothOpen(cairo_t* cr, const std::vector<Point>& pts, double tension = 1.0);
// Tapered limb along a centre line: half widths per point, round ends.
void Limb(cairo_t* cr, const std::vector<Point>& centre, const std::vector<double>& halfWidths);
// Scalloped edge: arcs bulging away from the line from a to b.
void Scallops(cairo_t* cr, Point a, Point b, int count, double depth);

// Fills the current path with fill and strokes it with its outline colour (path consumed).
void FillLine(Pen& p, RGB fill, double alpha = 1.0, double lineAmount = 0.55);
void FillLineWith(Pen& p, RGB fill, RGB line, double alpha = 1.0);
void StrokeLine(Pen& p, RGB line, double width, double alpha = 1.0);

// Several shapes drawn as one outlined body: every shape's outline first, then every fill,
// so the outlines where shapes overlap disappear.
using PathFn = std::function<void(cairo_t*)>;
void UnionFill(Pen& p, const std::vector<PathFn>& shapes, RGB fill, RGB line);
// Clip to the union of shapes and run f inside.
void ClipTo(cairo_t* cr, const std::vector<PathFn>& shapes, const std::function<void()>& f);

// Runs f in a group and lays it down, with the current operator, through the shape grown by `grow`
// user units (shrunk when negative), its edge blurred over about `soft` device pixels: paint that
// follows a feature without a hard rim.
void SoftClip(cairo_t* cr, const PathFn& shape, double soft, const std::function<void()>& f, double grow = 0.0);

// Soft vertical shading over the current clip: lighter top, darker bottom.
void SoftShade(cairo_t* cr, double y0, double y1, double lightAlpha = 0.25, double darkAlpha = 0.12);
// Fills the current path with a radial gradient from inner at (cx, cy) to outer at radius r.
void FillRadial(cairo_t* cr, double cx, double cy, double r, RGB inner, RGB outer);
// White gloss ellipse.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.6, double angle = -0.5);

// Interface palette and shapes shared by buttons, icons and panels.
namespace ui {
inline constexpr RGB kPink = Hex(0xFF9EC4);
inline constexpr RGB kRose = Hex(0xF47BAA);
inline constexpr RGB kLilac = Hex(0xC8A8F4);
inline constexpr RGB kMint = Hex(0x9FE3CF);
inline constexpr RGB kSky = Hex(0xA6D2FF);
inline constexpr RGB kButter = Hex(0xFFE08A);
inline constexpr RGB kPeach = Hex(0xFFC3A0);
inline constexpr RGB kCream = Hex(0xFFF8F2);
inline constexpr RGB kBlush = Hex(0xFFE3EE);
}  // namespace ui

// Soft drop shadow of a shape, offset downwards.
void DropShadow(cairo_t* cr, const PathFn& shape, double dy, double alpha = 0.18);
// Round button plate: a white disc with a coloured ring and a shadow.
void Plate(Pen& p, double cx, double cy, double r, RGB ring, RGB fill = kWhite);
// Rounded card with border and shadow.
void Card(Pen& p, double x, double y, double w, double h, double r, RGB fill, RGB border);

// Small deterministic generator for scattered motifs.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  std::uint32_t Next();
  double Uniform(double lo = 0.0, double hi = 1.0);

 private:
  std::uint32_t state_;
};

}  // namespace art
