// Icons of the grown-ups' corner and the photo (folder "UI"): the padlock of the grown-ups' button,
// music on and off, and the camera of the dressing room.
#include <cmath>
#include <string>

#include "content/art/Catalog.h"
#include "content/art/IconButton.h"

namespace art {
namespace {

using namespace ui;

// The shackle is the upper half circle from (30, 44) over (50, 24) to (70, 44), stroked 14 wide in
// a dark shade and then 8 wide in lilac, which leaves a 3 unit rim on both sides. The body starts
// at y 42 and is painted afterwards, so it covers the open ends.
void Padlock(Pen& p) {
  cairo_t* cr = p.cr;
  cairo_arc(cr, 50, 44, 20, M_PI, 2 * M_PI);
  StrokeLine(p, Line(kLilac, 0.4), 14);
  cairo_arc(cr, 50, 44, 20, M_PI, 2 * M_PI);
  StrokeLine(p, kLilac, 8);
  RoundRect(cr, 22, 42, 56, 44, 12);
  FillLine(p, kButter);
  Heart(cr, 50, 66, 20);
  SetColor(cr, kRose);
  cairo_fill(cr);
}

void Notes(Pen& p, bool on) {
  cairo_t* cr = p.cr;
  const RGB ink = on ? kLilac : Hex(0xD5CCE0);
  cairo_new_path(cr);
  cairo_move_to(cr, 36, 70);
  cairo_line_to(cr, 36, 24);
  cairo_line_to(cr, 76, 16);
  cairo_line_to(cr, 76, 62);
  StrokeLine(p, Line(ink, 0.4), 8);
  // The beam lies 2 units below the top line and is 4 wider, so it thickens downwards: at x 36
  // both strokes begin near y 20.
  cairo_move_to(cr, 36, 26);
  cairo_line_to(cr, 76, 18);
  StrokeLine(p, Line(ink, 0.4), 12);
  // The heads are painted after the stems to cover their lower ends; 28 + 12 = 40 meets the right
  // edge of the 8 wide stem at x 36.
  Ellipse(cr, 28, 72, 12, 9);
  FillLine(p, ink);
  Ellipse(cr, 68, 64, 12, 9);
  FillLine(p, ink);
  if (!on) {
    cairo_move_to(cr, 62, 70);
    cairo_line_to(cr, 90, 94);
    cairo_move_to(cr, 90, 70);
    cairo_line_to(cr, 62, 94);
    StrokeLine(p, kRose, 8);
  }
}

void Camera(Pen& p) {
  cairo_t* cr = p.cr;
  RoundRect(cr, 32, 18, 30, 18, 6);
  FillLine(p, kLilac);
  RoundRect(cr, 10, 28, 80, 58, 14);
  FillLine(p, kPink);
  Circle(cr, 50, 57, 21);
  FillLine(p, kWhite);
  Circle(cr, 50, 57, 13);
  FillLine(p, kSky);
  Circle(cr, 45, 52, 4);
  SetColor(cr, kWhite, 0.9);
  cairo_fill(cr);
  Circle(cr, 78, 40, 4);
  SetColor(cr, kButter);
  cairo_fill(cr);
}

}  // namespace

void AddGrownUpsIcons(Catalog& c) {
  const std::string u = "UI/";
  struct IconDef {
    const char* name;
    int size;
    RGB ring;
    std::function<void(Pen&)> glyph;
  };
  const IconDef icons[] = {
      {"Icon_GrownUps", 140, kLilac, Padlock},
      {"Icon_MusicOn", 140, kLilac, [](Pen& p) { Notes(p, true); }},
      {"Icon_MusicOff", 140, Hex(0xD5CCE0), [](Pen& p) { Notes(p, false); }},
      {"Icon_Camera", 180, kPink, Camera},
  };
  for (const auto& d : icons) {
    RGB ring = d.ring;
    auto glyph = d.glyph;
    // ring and glyph are captured by value, so the painter does not refer to the loop variable or
    // the local table.
    c.Add(u + d.name, d.size, d.size, [ring, glyph](Pen& p, int w, int) {
      Pen q{p.cr, 4};
      IconButton(q, w, ring, glyph);
    });
  }
}

}  // namespace art
