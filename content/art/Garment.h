#pragma once
// Garment building blocks in the body frame: fabrics with motifs and the standard cuts
// (tops, sleeves, skirts, trousers, shoes) that follow the doll's outline.
#include <vector>

#include "content/art/Draw.h"

namespace art::garment {

enum class Motif { None, Stripes, Bands, Dots, Stars, Hearts, Checks, Flowers, Rainbow, Seeds, Scales };

struct Fabric {
  RGB base;
  RGB accent = kWhite;
  Motif motif = Motif::None;
  double scale = 1.0;
};

// Paints the fabric's motif over the current clip within the box.
void PaintMotif(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1);

// Draws shapes as one outlined piece of fabric with soft shading; cutArms clears the arms
// out of it so they hang in front.
void Piece(Pen& p, const std::vector<PathFn>& shapes, const Fabric& f, double y0, double y1, bool cutArms = false);

enum class Neck { Round, Vee, Square, Boat };

struct TopCut {
  Neck neck = Neck::Round;
  double neckHalf = 26;
  double neckDepth = 16;
  double hemY = 648;
  double hemHalf = 88;
  double ease = 5;
  bool straps = false;  // camisole: thin shoulder straps instead of shoulders
};
void TopPath(cairo_t* cr, const TopCut& c);

// Sleeve along one arm from the shoulder to t (0.3 short, 0.55 elbow, 1 wrist).
void SleevePath(cairo_t* cr, int side, double t, double ease, double puff = 0);
// Cuff ring at t along the arm.
void CuffPath(cairo_t* cr, int side, double t, double ease, double height);

struct SkirtCut {
  double topY = 592;
  double topHalf = 74;
  double hemY = 820;
  double hemHalf = 130;
  double wave = 0;  // scallop depth of the hem
  int waves = 8;
};
void SkirtPath(cairo_t* cr, const SkirtCut& c);

// Trousers or shorts down to leg position t (0 hip, 1 ankle); flare widens the hem.
void TrouserPath(cairo_t* cr, double t, double ease, double flare = 0);

// Shoe around the foot, rising up the leg to t (0.93 low shoe, 0.6 boot).
void ShoePath(cairo_t* cr, int side, double rise, double ease);

// Waistband of a skirt or trousers.
void WaistbandPath(cairo_t* cr, double y, double height);

}  // namespace art::garment
