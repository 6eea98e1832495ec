/*
 * Builds the doll from Cairo paths, paints her skin, eyes, hair, towel and inner wear, and queues
 * the pictures in the catalog. Two coordinate frames are in play, a body frame centred on x 300
 * and a face frame centred on x 384, and FaceToBody and BodyToFace convert between them. The path
 * functions leave a path on the context for the caller to fill, stroke or clip, while the Draw and
 * Paint functions put colour down. Sides are passed as -1 or 1 and mirror the shape about the
 * centre line. Eyes and hair are separate from DrawBody, so that each can be a transparent layer
 * in the same face frame as the skin.
 */
#include "content/art/Doll.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/art/Catalog.h"

namespace art::doll {

namespace {

// The row number is the index Skin takes, and AddDoll writes row 0 as picture 01, so reordering
// rows changes which tone a picture number shows.
constexpr std::array<SkinTone, kSkinCount> kSkins = {{
    {Hex(0xFFE6D8), Hex(0xF5C7B4), Hex(0xF29AA4), Hex(0xFF9FAF)},
    {Hex(0xF8D3B4), Hex(0xE8B48F), Hex(0xE58C8C), Hex(0xFF9A94)},
    {Hex(0xDFA77F), Hex(0xC68961), Hex(0xC9706D), Hex(0xEE7F7A)},
    {Hex(0xA9704F), Hex(0x8C573B), Hex(0x9C4F52), Hex(0xD9646C)},
}};

// The same numbering holds here: row 0 becomes hair picture 01. Row 0 is also drawn a second time
// by AddDoll, and the desktop icon asks for row 3.
constexpr std::array<HairColour, kHairCount> kHairs = {{
    {Hex(0xA8674A), Hex(0x7E4834), Hex(0xDDA27A)},  // chestnut
    {Hex(0x54404C), Hex(0x36272F), Hex(0x8C7484)},  // soft black
    {Hex(0xF2CB7A), Hex(0xD5A255), Hex(0xFFF1C8)},  // honey blonde
    {Hex(0xF6A6C1), Hex(0xDB7B9E), Hex(0xFFDCE8)},  // strawberry pink
    {Hex(0xC3A6EC), Hex(0x9A7AD3), Hex(0xECE0FF)},  // lavender
    {Hex(0x9EE0C8), Hex(0x66BE9F), Hex(0xDDFFF2)},  // mint
    {Hex(0x9CCBF2), Hex(0x6CA3D8), Hex(0xE0F1FF)},  // sky blue
    {Hex(0xEE9A5C), Hex(0xCB7038), Hex(0xFFD3AC)},  // ginger
    {Hex(0xE6E3F0), Hex(0xB9B4CC), Hex(0xFFFFFF)},  // silver
}};

constexpr double kCx = 384.0;  // face-frame centre line
// Eye shapes are written in smaller units and enlarged by InEye: an x of 54 ends up 64.8 face
// units from the eye centre.
constexpr double kEyeScale = 1.2;
constexpr double kBx = 300.0;  // body-frame centre line

Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Shoulder, elbow and wrist in the body frame. Side 1 gives x 376, 402 and 413, and side -1 gives
// the mirror values 224, 198 and 187.
std::array<Point, 3> ArmPoints(int s) {
  return {Point{kBx + s * 76, 446}, Point{kBx + s * 102, 585}, Point{kBx + s * 113, 710}};
}
// Half widths at the three ArmPoints, in the same order.
constexpr std::array<double, 3> kArmW = {20, 16, 13};

// Hip, knee and ankle. The hip at y 650 lies inside the torso, which reaches down to y 714, so the
// two shapes overlap and leave no gap.
std::array<Point, 3> LegPoints(int s) {
  return {Point{kBx + s * 40, 650}, Point{kBx + s * 34, 860}, Point{kBx + s * 30, 1060}};
}
// Leg half widths along the leg (t from the hip to the ankle): a full thigh, a slimmer knee, a
// gentle calf and a narrow ankle.
struct LegWidth {
  double t, w;
};
// The t values must rise strictly from 0 to 1, because LegHalfWidth divides by the distance
// between neighbours. LegPath places its centre points at these same t values, so an extra entry
// also adds a point to the outline.
constexpr std::array<LegWidth, 8> kLegW = {{{0.0, 42}, {0.25, 35}, {0.47, 28}, {0.53, 27.5}, {0.63, 29.5},
                                            {0.76, 26}, {0.92, 19.5}, {1.0, 18.5}}};

// Each half of t covers one segment, whatever the segment's length: 0.25 is halfway from the first
// point to the middle one, and 0.5 is the middle point itself. Values outside 0 to 1 stop at the
// ends.
Point AlongThree(const std::array<Point, 3>& p, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? Lerp(p[0], p[1], t * 2) : Lerp(p[1], p[2], (t - 0.5) * 2);
}
double AlongThree(const std::array<double, 3>& w, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t < 0.5 ? w[0] + (w[1] - w[0]) * t * 2 : w[1] + (w[2] - w[1]) * (t - 0.5) * 2;
}

// Runs f in a local eye frame: origin at the eye centre, +x towards the outer corner.
template <class F>
void InEye(cairo_t* cr, int side, F&& f) {
  // The negative x scale on side -1 mirrors whatever f draws. Cairo does not undo the path on
  // restore, so a path built in f can be stroked afterwards with an unscaled pen. A stroke made
  // inside f is enlarged along with the shape, and colours or line widths set there are lost on
  // return.
  cairo_save(cr);
  cairo_translate(cr, kCx + side * kEyeDX, kEyeY);
  cairo_scale(cr, side * kEyeScale, kEyeScale);
  f();
  cairo_restore(cr);
}

// Fills the current path and keeps it, so the caller can outline the same shape. The inner colour
// holds for the first tenth of the radius, and past r the outer colour carries on.
void RadialFill(cairo_t* cr, double cx, double cy, double r, RGB inner, RGB outer) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

// The context is stretched so that a unit circle becomes the wanted ellipse, and the gradient
// stretches with it. Alpha 0.30 falls to 0.18 at 0.6 of the way out and to 0 at the edge. The arc
// joins whatever path is still current, so callers must have finished theirs.
void SoftSpot(cairo_t* cr, double cx, double cy, double rx, double ry, RGB c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace

// Out-of-range indices take the nearest row: -1 gives row 0 and anything too large gives the last
// one. The reference points into the constant table, so it stays valid.
const SkinTone& Skin(int index) { return kSkins[std::size_t(std::clamp(index, 0, kSkinCount - 1))]; }
const HairColour& Hair(int index) { return kHairs[std::size_t(std::clamp(index, 0, kHairCount - 1))]; }

// After this call, face coordinates can be used on a body-sized context. The change stays on the
// context, so callers save and restore around it.
void FaceToBody(cairo_t* cr) {
  cairo_translate(cr, kFaceX, kFaceY);
  cairo_scale(cr, kFaceSize / kFace, kFaceSize / kFace);
}

// The exact inverse of FaceToBody. Cairo applies the latest call to a point first, so the shift is
// taken off before the scale, and swapping the two lines would misplace the body.
void BodyToFace(cairo_t* cr) {
  cairo_scale(cr, kFace / kFaceSize, kFace / kFaceSize);
  cairo_translate(cr, -kFaceX, -kFaceY);
}

// Runs clockwise from the top of the head at y 108 to the chin at y 562, and is 440 wide at y 330.
// Left and right control points mirror each other, so an edit on one side needs its twin. The hair
// cutout and the cheek clips use this same outline.
void FacePath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx, 108);
  cairo_curve_to(cr, kCx + 136, 108, kCx + 220, 205, kCx + 220, 330);
  cairo_curve_to(cr, kCx + 220, 444, kCx + 114, 556, kCx, 562);
  cairo_curve_to(cr, kCx - 114, 556, kCx - 220, 444, kCx - 220, 330);
  cairo_curve_to(cr, kCx - 220, 205, kCx - 136, 108, kCx, 108);
  cairo_close_path(cr);
}

// The ear centre is 208 from the centre line and the face reaches 220, so the face painted later
// covers the inner part. A positive grow widens the ellipse on both axes, which the hair and towel
// use to cut a margin around the ear.
void EarPath(cairo_t* cr, int side, double grow) {
  cairo_save(cr);
  cairo_translate(cr, kCx + side * 208, 364);
  cairo_rotate(cr, side * 0.18);
  Ellipse(cr, 0, 0, 30 + grow, 44 + grow);
  cairo_restore(cr);
}

// In body coordinates. The lower end reaches y 412 and overlaps the torso, which starts at y 396,
// so the two join without a seam.
void NeckPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - 23, 320);
  cairo_line_to(cr, kBx + 23, 320);
  cairo_line_to(cr, kBx + 24, 392);
  cairo_curve_to(cr, kBx + 25, 402, kBx + 30, 408, kBx + 40, 412);
  cairo_line_to(cr, kBx - 40, 412);
  cairo_curve_to(cr, kBx - 30, 408, kBx - 25, 402, kBx - 24, 392);
  cairo_close_path(cr);
}

// Clockwise from the left corner. The upper edge peaks 12 above kMouthY at 8 either side of the
// centre and dips to 8 above it in the middle; the lower edge is 30 below.
void LipsPath(cairo_t* cr) {
  const double y = kMouthY;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCx - 46, y + 2);
  cairo_curve_to(cr, kCx - 34, y - 12, kCx - 18, y - 16, kCx - 8, y - 12);
  cairo_curve_to(cr, kCx - 4, y - 10, kCx - 2, y - 8, kCx, y - 8);
  cairo_curve_to(cr, kCx + 2, y - 8, kCx + 4, y - 10, kCx + 8, y - 12);
  cairo_curve_to(cr, kCx + 18, y - 16, kCx + 34, y - 12, kCx + 46, y + 2);
  cairo_curve_to(cr, kCx + 34, y + 26, kCx + 14, y + 30, kCx, y + 30);
  cairo_curve_to(cr, kCx - 14, y + 30, kCx - 34, y + 26, kCx - 46, y + 2);
  cairo_close_path(cr);
}

// Starts at the inner corner (-50, 6) and goes over the top to the outer corner (54, -14), which
// sits 20 units higher. It is closed because DrawEyes uses it as a clip as well as an outline.
void EyeWhitePath(cairo_t* cr, int side) {
  InEye(cr, side, [&] {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -50, 6);
    cairo_curve_to(cr, -46, -48, 30, -64, 54, -14);
    cairo_curve_to(cr, 62, 28, 32, 54, 0, 54);
    cairo_curve_to(cr, -30, 54, -50, 36, -50, 6);
    cairo_close_path(cr);
  });
}

// Repeats the first curve of EyeWhitePath and leaves it open. The two must stay identical, or the
// thick lash line would part from the edge of the white.
void EyeTopLidPath(cairo_t* cr, int side) {
  InEye(cr, side, [&] {
    cairo_move_to(cr, -50, 6);
    cairo_curve_to(cr, -46, -48, 30, -64, 54, -14);
  });
}

// Clockwise from the neck. Half widths run from 92 at y 480 to 68 at the waist, y 584, and back
// out to 84 at y 660. The left side is written as the mirror of the right.
void TorsoPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kBx - 24, 396);
  cairo_line_to(cr, kBx + 24, 396);
  cairo_curve_to(cr, kBx + 40, 410, kBx + 68, 414, kBx + 84, 428);
  cairo_curve_to(cr, kBx + 96, 438, kBx + 98, 458, kBx + 92, 480);
  cairo_curve_to(cr, kBx + 88, 520, kBx + 72, 552, kBx + 68, 584);
  cairo_curve_to(cr, kBx + 66, 612, kBx + 84, 630, kBx + 84, 660);
  cairo_curve_to(cr, kBx + 84, 690, kBx + 60, 712, kBx, 714);
  cairo_curve_to(cr, kBx - 60, 712, kBx - 84, 690, kBx - 84, 660);
  cairo_curve_to(cr, kBx - 84, 630, kBx - 66, 612, kBx - 68, 584);
  cairo_curve_to(cr, kBx - 72, 552, kBx - 88, 520, kBx - 92, 480);
  cairo_curve_to(cr, kBx - 98, 458, kBx - 96, 438, kBx - 84, 428);
  cairo_curve_to(cr, kBx - 68, 414, kBx - 40, 410, kBx - 24, 396);
  cairo_close_path(cr);
}

void ArmPath(cairo_t* cr, int side) {
  auto a = ArmPoints(side);
  Limb(cr, {a[0], a[1], a[2]}, {kArmW[0], kArmW[1], kArmW[2]});
}

// A larger ellipse for the hand and a small one overlapping its inner side. They fill as one shape
// under the winding rule; with the even-odd rule the overlap would become a hole.
void HandPath(cairo_t* cr, int side) {
  cairo_save(cr);
  cairo_translate(cr, kBx + side * 115, 734);
  cairo_rotate(cr, side * -0.08);
  Ellipse(cr, 0, 0, 15, 21);
  cairo_restore(cr);
  Ellipse(cr, kBx + side * 103, 724, 7.5, 11.5);
}

// Takes its centre points from LegAt and its widths from kLegW, so the drawn outline agrees with
// what LegAt and LegHalfWidth report to callers.
void LegPath(cairo_t* cr, int side) {
  std::vector<Point> centre;
  std::vector<double> widths;
  for (const LegWidth& k : kLegW) {
    centre.push_back(LegAt(side, k.t));
    widths.push_back(k.w);
  }
  Limb(cr, centre, widths);
}

namespace {

// A foot seen from the front, toes turned a little outwards: origin under the ankle, +x outwards.
template <class F>
void InFoot(cairo_t* cr, int side, F&& f) {
  // As in InEye, side -1 mirrors the drawing, and a path made in f survives the restore. FootPath
  // and the toe lines in DrawBody share this frame, so the toes follow when the foot is moved.
  cairo_save(cr);
  cairo_translate(cr, kBx + side * 36, 1082);
  cairo_rotate(cr, side * 0.22);
  cairo_scale(cr, side * 1.1, 1);
  f();
  cairo_restore(cr);
}

}  // namespace

void FootPath(cairo_t* cr, int side) {
  // Narrow at the ankle, widest across the toes, the big toe inwards; it stays inside every shoe.
  InFoot(cr, side, [&] {
    SmoothClosed(cr, {{-17, -22}, {17, -22}, {22, -6}, {25, 6}, {16, 15}, {0, 17}, {-13, 16}, {-22, 9}, {-20, -6}},
                 0.9);
  });
}

// For the arm, 0 is the shoulder, 0.5 the elbow and 1 the wrist; the hand lies beyond that range.
Point ArmAt(int side, double t) { return AlongThree(ArmPoints(side), t); }
double ArmHalfWidth(double t) { return AlongThree(kArmW, t); }
Point LegAt(int side, double t) { return AlongThree(LegPoints(side), t); }
// Finds the first table entry at or past t and blends from the one before. For t = 0.36 that is
// the span from 0.25 to 0.47, halfway along, so 35 and 28 give 31.5. With t clamped to 1, the last
// return matters if the table ever stops ending at 1.0.
double LegHalfWidth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  for (std::size_t i = 1; i < kLegW.size(); ++i)
    if (t <= kLegW[i].t) {
      const LegWidth a = kLegW[i - 1], b = kLegW[i];
      return a.w + (b.w - a.w) * (t - a.t) / (b.t - a.t);
    }
  return kLegW.back().w;
}

// Everything but the shoulder joints: the arms hang in front of the body there.
void ClipFreeArm(cairo_t* cr, int side) {
  // Under the even-odd rule the circle inside the rectangle counts twice and drops out, leaving
  // the canvas minus the shoulder. The winding rule has to come back afterwards so that the hand's
  // overlapping ellipses fill solid. The clip stays in force, so the caller needs a save and
  // restore around this.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, kBodyW, kBodyH);
  Point j = ShoulderJoint(side);
  Circle(cr, j.x, j.y, kShoulderCap);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Draws one arm in front of the clothes, leaving out the shoulder circle, where whatever is
// beneath stays visible. A negative red in shade means no shading: the arm is then a flat fill
// with its outline.
void DrawFreeArm(Pen& p, int side, RGB fill, RGB line, RGB shade) {
  cairo_t* cr = p.cr;
  cairo_save(cr);
  ClipFreeArm(cr, side);
  Point j = ShoulderJoint(side);
  cairo_pattern_t* g = cairo_pattern_create_radial(j.x, j.y, kShoulderCap - 20, j.x, j.y, kShoulderCap - 4);
  cairo_pattern_add_color_stop_rgba(g, 0, line.r, line.g, line.b, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, line.r, line.g, line.b, 1);
  cairo_set_source(cr, g);
  // The stroke is twice the pen width because the fills below cover its inner half. Arm and hand
  // are both stroked before either is filled, so no line is left across the wrist.
  cairo_set_line_width(cr, p.lw * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  ArmPath(cr, side);
  cairo_stroke(cr);
  HandPath(cr, side);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  SetColor(cr, fill);
  ArmPath(cr, side);
  cairo_fill(cr);
  HandPath(cr, side);
  cairo_fill(cr);
  if (shade.r >= 0) {
    // Fingers curled together, seen from the side.
    for (double dx : {-6.0, 0.5, 6.5}) {
      // Three short curves that shrink away from the middle: the one at 0.5 runs from y 741.2 to
      // 752.85, the one at 6.5 from 743.6 to 751.05.
      const double x = kBx + side * (115 + dx);
      cairo_move_to(cr, x, 741 + std::abs(dx) * 0.4);
      cairo_curve_to(cr, x + side * 0.8, 746, x + side * 0.8, 750, x, 753 - std::abs(dx) * 0.3);
    }
    StrokeLine(p, shade, 1.4, 0.75);
    // The elbow shadow sits 8 units to the inner side of the arm's middle point, and the clip
    // keeps it from spilling onto the body. The restore below lifts this clip together with the
    // shoulder one.
    ArmPath(cr, side);
    cairo_clip(cr);
    Point e = ArmAt(side, 0.5);
    SoftSpot(cr, e.x - side * 8, e.y, 6, 40, shade, 0.35);
  }
  cairo_restore(cr);
}

// Erases what the target already holds under both arms and hands, whatever it is. Call it inside a
// group that contains just the garment, as DrawInnerWearTop does; on the main surface it would
// remove the skin too. The operator goes back with the restore.
void CutFreeArms(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    ArmPath(cr, side);
    HandPath(cr, side);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// Centre of the circle that ClipFreeArm leaves out, slightly inwards and above the first arm
// point.
Point ShoulderJoint(int side) { return {kBx + side * 70, 438}; }

// Paints a bare head in face coordinates: ears, face, blush, faint brows, nose and lips. The ears
// come first so that the face hides their inner edges. Eyes and hair are left to DrawEyes and
// DrawHairStyle.
void DrawHead(Pen& p, int skinIndex) {
  cairo_t* cr = p.cr;
  const SkinTone& s = Skin(skinIndex);
  const RGB line = Line(s.base, 0.42);

  for (int side : {-1, 1}) {
    EarPath(cr, side);
    FillLineWith(p, s.base, line);
    cairo_save(cr);
    cairo_translate(cr, kCx + side * 210, 366);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 10, -24);
    cairo_curve_to(cr, 20, -14, 20, 10, 6, 22);
    StrokeLine(p, s.shade, p.lw * 1.2, 0.9);
    cairo_restore(cr);
  }

  FacePath(cr);
  // The light patch sits 40 units left of the centre line. RadialFill keeps the path, which the
  // stroke below turns into the outline.
  RadialFill(cr, kCx - 40, 300, 330, Lighter(s.base, 0.35), s.base);
  SetColor(cr, line);
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);

  // The blush is clipped to the face so that it cannot tint the ears or the background. A clip can
  // be narrowed but not widened, hence the save and restore.
  cairo_save(cr);
  FacePath(cr);
  cairo_clip(cr);
  for (int side : {-1, 1}) SoftSpot(cr, kCx + side * kCheekDX, kCheekY, 58, 38, s.blush, 0.30);
  cairo_restore(cr);

  for (int side : {-1, 1}) {
    cairo_save(cr);
    // The same origin as BrowPath and BrowArea, so brow paint lands on these faint brows. The
    // stroke comes after the restore and so uses plain face units.
    cairo_translate(cr, kCx + side * kEyeDX, kBrowY + 6);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, -40, 8);
    cairo_curve_to(cr, -20, -6, 20, -10, 46, 0);
    cairo_restore(cr);
    StrokeLine(p, Mix(line, kInk, 0.3), 6.5, 0.5);
  }

  cairo_move_to(cr, kCx - 9, 424);
  cairo_curve_to(cr, kCx - 4, 432, kCx + 4, 432, kCx + 9, 424);
  StrokeLine(p, s.shade, 4.5, 0.95);
  Gloss(cr, kCx + 2, 410, 5, 3.5, 0.55, 0);

  LipsPath(cr);
  SetColor(cr, s.lip, 0.9);
  cairo_fill_preserve(cr);
  SetColor(cr, Line(s.lip, 0.35));
  cairo_set_line_width(cr, p.lw * 0.8);
  cairo_stroke(cr);
  cairo_move_to(cr, kCx - 40, kMouthY + 2);
  cairo_curve_to(cr, kCx - 20, kMouthY + 10, kCx + 20, kMouthY + 10, kCx + 40, kMouthY + 2);
  StrokeLine(p, Line(s.lip, 0.5), 3.2, 0.9);
  Gloss(cr, kCx + 10, kMouthY + 18, 11, 4, 0.45, -0.1);
}

// Works back to front: one skin shape with a joint outline, shading, optional inner wear, the arms
// once more so that they hang over the clothes, and the head last, covering the top of the neck.
void DrawBody(Pen& p, int skinIndex, bool innerWear) {
  cairo_t* cr = p.cr;
  const SkinTone& s = Skin(skinIndex);
  const RGB line = Line(s.base, 0.42);

  // The trunk list leaves out the arms because it is also the clip for the shading below, and a
  // neck or leg shadow should not run onto an arm.
  std::vector<PathFn> trunk = {NeckPath, TorsoPath, [](cairo_t* c) { LegPath(c, -1); },
                               [](cairo_t* c) { LegPath(c, 1); }, [](cairo_t* c) { FootPath(c, -1); },
                               [](cairo_t* c) { FootPath(c, 1); }};
  std::vector<PathFn> all = trunk;
  for (int side : {-1, 1}) {
    // side is captured by value, since the function is stored in the list and called after this
    // loop step has ended.
    all.push_back([side](cairo_t* c) { ArmPath(c, side); });
    all.push_back([side](cairo_t* c) { HandPath(c, side); });
  }
  UnionFill(p, all, s.base, line);
  ClipTo(cr, trunk, [&] {
    SoftSpot(cr, kBx, 352, 40, 30, s.shade, 0.8);
    for (int side : {-1, 1}) {
      SoftSpot(cr, kBx + side * 4, 760, 10, 60, s.shade, 0.35);
      // Knee creases at y 860, the height of the middle leg point. They need to move if LegPoints
      // does.
      cairo_move_to(cr, kBx + side * 26, 860);
      cairo_curve_to(cr, kBx + side * 32, 866, kBx + side * 40, 866, kBx + side * 46, 858);
      StrokeLine(p, s.shade, 2.0, 0.8);
    }
    SoftSpot(cr, kBx, 560, 20, 14, s.shade, 0.35);
    for (int side : {-1, 1}) {
      InFoot(cr, side, [&] {
        // Toes: the big one inwards, then three smaller ones.
        for (double x : {-3.0, 6.0, 13.0, 19.0}) {
          cairo_move_to(cr, x, 8);
          cairo_curve_to(cr, x + 0.5, 11, x + 0.5, 13, x, 15);
        }
        StrokeLine(p, s.shade, 1.6, 0.7);
        SoftSpot(cr, 0, -14, 10, 6, s.shade, 0.35);
      });
    }
  });

  if (innerWear) {
    // The shorts go first: their waist is at y 600 and the top's hem hangs down to y 606 and
    // below, so the top covers the join.
    DrawInnerWearShorts(p);
    DrawInnerWearTop(p);
  }

  // These cover the clothes along the free part of each arm. Inside the shoulder circle nothing is
  // redrawn, so the skin seen there is the one filled earlier.
  for (int side : {-1, 1}) DrawFreeArm(p, side, s.base, line, s.shade);

  cairo_save(cr);
  FaceToBody(cr);
  // FaceToBody shrinks by kFaceSize / kFace, so the pen is enlarged by the inverse and the head's
  // outline ends up as thick as the body's.
  Pen head{cr, p.lw * kFace / kFaceSize};
  DrawHead(head, skinIndex);
  cairo_restore(cr);
}

// Paints each eye from the back: white, iris and pupil clipped to the white, glints, outline, lid
// line and lashes. The iris colour is darkened at the top and lightened at the bottom, so a single
// colour is enough for a lens.
void DrawEyes(Pen& p, RGB iris) {
  cairo_t* cr = p.cr;
  const RGB lash = Hex(0x4A2C44);
  for (int side : {-1, 1}) {
    EyeWhitePath(cr, side);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    InEye(cr, side, [&] {
      // The circle spans y -32 to 52, which are also the ends of the gradient. The clip to the
      // white trims whatever reaches past the lids.
      Circle(cr, 2, 10, 42);
      cairo_pattern_t* g = cairo_pattern_create_linear(0, -32, 0, 52);
      RGB top = Darker(iris, 0.75), bottom = Lighter(iris, 0.3);
      cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
      cairo_pattern_add_color_stop_rgb(g, 0.55, iris.r, iris.g, iris.b);
      cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      SetColor(cr, Darker(iris, 0.9));
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      cairo_arc(cr, 2, 10, 30, 0.35, M_PI - 0.35);
      StrokeLine(p, Lighter(iris, 0.55), 6, 0.55);
      Ellipse(cr, 2, 10, 17, 19);
      SetColor(cr, Mix(Darker(iris, 1.0), lash, 0.6));
      cairo_fill(cr);
      // A lash-coloured shadow cast by the upper lid, clear from y -18 down. cairo_paint floods
      // the whole clip, so this has to happen while the clip to the white is in force.
      cairo_pattern_t* lid = cairo_pattern_create_linear(0, -60, 0, -18);
      cairo_pattern_add_color_stop_rgba(lid, 0, lash.r, lash.g, lash.b, 0.35);
      cairo_pattern_add_color_stop_rgba(lid, 1, lash.r, lash.g, lash.b, 0);
      cairo_set_source(cr, lid);
      cairo_paint(cr);
      cairo_pattern_destroy(lid);
    });
    cairo_restore(cr);
    // The path is not part of what cairo_restore brings back, so anything left over is dropped
    // before the glints are built.
    cairo_new_path(cr);
    // The glints are drawn after the clip has ended. They are mirrored with the eye, so the large
    // one lies towards the nose on both sides.
    InEye(cr, side, [&] {
      Ellipse(cr, -13, -10, 13, 15);
      SetColor(cr, kWhite, 0.95);
      cairo_fill(cr);
      Circle(cr, 19, 28, 6);
      SetColor(cr, kWhite, 0.9);
      cairo_fill(cr);
      Twinkle(cr, 24, -6, 8);
      SetColor(cr, kWhite, 0.85);
      cairo_fill(cr);
    });
    // The outline goes on after the iris so that it covers the iris's clipped edge, and the wider
    // lid line then covers the upper part of the outline.
    EyeWhitePath(cr, side);
    SetColor(cr, Hex(0xB58A98), 0.8);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    EyeTopLidPath(cr, side);
    StrokeLine(p, lash, 10);
    InEye(cr, side, [&] {
      // Three separate lashes gathered in one path and stroked together, followed by a thin,
      // fainter line under the outer corner.
      cairo_move_to(cr, 50, -20);
      cairo_curve_to(cr, 60, -26, 68, -30, 76, -34);
      cairo_move_to(cr, 56, -8);
      cairo_curve_to(cr, 64, -10, 72, -12, 80, -12);
      cairo_move_to(cr, 34, -40);
      cairo_curve_to(cr, 40, -46, 44, -52, 46, -58);
      StrokeLine(p, lash, 5.5);
      cairo_move_to(cr, 46, 30);
      cairo_curve_to(cr, 40, 42, 30, 50, 18, 53);
      StrokeLine(p, lash, 3, 0.55);
    });
  }
}

// Draws strokes and nothing else: a sagging lid line between the eye corners and three lashes
// pointing down and outwards. The lid itself stays transparent, so skin and eye shadow below it
// can show.
void DrawClosedEyes(Pen& p) {
  cairo_t* cr = p.cr;
  const RGB lash = Hex(0x4A2C44);
  for (int side : {-1, 1}) {
    InEye(cr, side, [&] {
      cairo_move_to(cr, -48, 4);
      cairo_curve_to(cr, -26, 32, 28, 34, 54, 0);
      StrokeLine(p, lash, 9);
      cairo_move_to(cr, 50, 6);
      cairo_line_to(cr, 64, 16);
      cairo_move_to(cr, 38, 18);
      cairo_line_to(cr, 48, 32);
      cairo_move_to(cr, 22, 25);
      cairo_line_to(cr, 27, 40);
      StrokeLine(p, lash, 5);
    });
  }
}

namespace {

void BackHairPath(cairo_t* cr) {
  std::vector<Point> right = {{kCx, 48},  {502, 60},  {600, 130}, {650, 250}, {660, 380}, {652, 500},
                              {656, 600}, {690, 668}, {640, 684}, {596, 672}, {568, 628}, {552, 570},
                              {520, 548}, {470, 566}, {kCx, 580}};
  std::vector<Point> pts = right;
  // Walks the right half backwards and mirrors it: x 690 becomes 768 - 690 = 78. The first and
  // last points lie on the centre line and are skipped, as doubling them would put two equal
  // points in the curve. The 15 points become 28.
  for (auto it = right.rbegin() + 1; it != right.rend() - 1; ++it) pts.push_back({2 * kCx - it->x, it->y});
  SmoothClosed(cr, pts, 0.95);
}

void BangsPath(cairo_t* cr) {
  // Both halves are written out, so each point needs a partner whose x adds up to 768, such as 488
  // and 280. The lower edge swings between y 194 and 226 to make the scallops.
  std::vector<Point> pts = {{kCx, 40},  {488, 54},  {570, 114}, {610, 210}, {600, 300}, {578, 250},
                            {548, 222}, {516, 194}, {484, 222}, {450, 196}, {418, 226}, {kCx, 200},
                            {350, 226}, {318, 196}, {284, 222}, {252, 194}, {220, 222}, {190, 250},
                            {168, 300}, {158, 210}, {198, 114}, {280, 54}};
  SmoothClosed(cr, pts, 1.0);
}

void HairStrands(Pen& p, const HairColour& c) {
  cairo_t* cr = p.cr;
  const std::array<std::array<Point, 3>, 7> strands = {{
      {{{kCx, 70}, {366, 140}, {350, 212}}},
      {{{kCx, 70}, {402, 140}, {418, 212}}},
      {{{330, 80}, {292, 140}, {284, 206}}},
      {{{438, 80}, {476, 140}, {484, 206}}},
      {{{258, 110}, {222, 170}, {214, 236}}},
      {{{510, 110}, {546, 170}, {554, 236}}},
      {{{200, 170}, {182, 220}, {182, 280}}},
  }};
  for (const auto& s : strands) {
    cairo_move_to(cr, s[0].x, s[0].y);
    // The middle point serves as both control points, so the strand bends towards it without
    // passing through it.
    cairo_curve_to(cr, s[1].x, s[1].y, s[1].x, s[1].y, s[2].x, s[2].y);
    StrokeLine(p, c.shadow, 3.5, 0.55);
  }
}

}  // namespace

// Makes a hair layer to lie over the doll: back hair with openings for face, ears and neck, then
// the fringe, shine and a small curl on top. The fringe has to follow the cutting step, because it
// is meant to cover the forehead.
void DrawHairStyle(Pen& p, const HairColour& c) {
  cairo_t* cr = p.cr;
  const RGB line = Line(c.base, 0.5);

  // The group keeps the erasing below to the back hair. Drawn straight onto the context, it would
  // also wipe out a body already painted there, as happens in the desktop icon.
  cairo_push_group(cr);
  BackHairPath(cr);
  SetColor(cr, c.base);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Shadow grows from nothing at y 200 to 0.55 at y 690, which darkens the tips.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 200, 0, 690);
  cairo_pattern_add_color_stop_rgba(g, 0, c.shadow.r, c.shadow.g, c.shadow.b, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, c.shadow.r, c.shadow.g, c.shadow.b, 0.55);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kCx + side * 236, 300);
    cairo_curve_to(cr, kCx + side * 250, 420, kCx + side * 236, 520, kCx + side * 254, 640);
    cairo_move_to(cr, kCx + side * 262, 340);
    cairo_curve_to(cr, kCx + side * 270, 450, kCx + side * 262, 560, kCx + side * 270, 650);
    StrokeLine(p, c.shadow, 3.5, 0.6);
  }
  cairo_restore(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, p.lw);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);

  // From here to the operator change, fills remove hair instead of adding colour. The ears are cut
  // 3 units larger so that their outlines stay clear of the hair.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  FacePath(cr);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    EarPath(cr, side, 3);
    cairo_fill(cr);
  }
  cairo_save(cr);
  // The neck is defined in body coordinates, so the path is built under BodyToFace and filled
  // after the restore.
  BodyToFace(cr);
  NeckPath(cr);
  cairo_restore(cr);
  cairo_fill(cr);
  // Also clears a strip 96 wide from the chin down to y 780, so no back hair remains in front of
  // the throat.
  cairo_rectangle(cr, kCx - 48, 560, 96, 220);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);

  BangsPath(cr);
  cairo_pattern_t* b = cairo_pattern_create_linear(0, 60, 0, 300);
  cairo_pattern_add_color_stop_rgb(b, 0, Lighter(c.base, 0.12).r, Lighter(c.base, 0.12).g, Lighter(c.base, 0.12).b);
  cairo_pattern_add_color_stop_rgb(b, 1, c.base.r, c.base.g, c.base.b);
  cairo_set_source(cr, b);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(b);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // cairo_clip_preserve left the fringe outline as the current path. Without this line the first
  // strand would be stroked together with it.
  cairo_new_path(cr);
  HairStrands(p, c);
  {
    // A soft sheen ring across the crown, broken into rounded strokes.
    cairo_pattern_t* ring = cairo_pattern_create_radial(kCx, 318, 168, kCx, 318, 214);
    cairo_pattern_add_color_stop_rgba(ring, 0, c.shine.r, c.shine.g, c.shine.b, 0);
    cairo_pattern_add_color_stop_rgba(ring, 0.5, c.shine.r, c.shine.g, c.shine.b, 0.75);
    cairo_pattern_add_color_stop_rgba(ring, 1, c.shine.r, c.shine.g, c.shine.b, 0);
    // Arc limits in multiples of pi; 1.5 is straight up, so the four strokes sit across the crown
    // with small gaps between them.
    const double spans[][2] = {{1.24, 1.36}, {1.40, 1.47}, {1.53, 1.64}, {1.68, 1.74}};
    for (const auto& sp : spans) {
      // Radius 191 is halfway between the gradient's 168 and 214, where the shine peaks at 0.75. A
      // 22-wide stroke covers 180 to 202, so the band is already fading at its edges.
      cairo_arc(cr, kCx, 318, 191, M_PI * sp[0], M_PI * sp[1]);
      cairo_set_source(cr, ring);
      cairo_set_line_width(cr, 22);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    cairo_pattern_destroy(ring);
    Twinkle(cr, 300, 150, 10);
    SetColor(cr, kWhite, 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Rebuilt because the path was cleared above, and stroked after the clip is lifted so that the
  // full width of the outline shows.
  BangsPath(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);

  // The curl is stroked twice along the same curve, 7 wide in the line colour and then 4 wide in
  // the hair colour, which leaves a rim of 1.5 on each side.
  cairo_move_to(cr, 400, 62);
  cairo_curve_to(cr, 410, 20, 452, 20, 446, 50);
  cairo_curve_to(cr, 442, 62, 428, 60, 430, 50);
  StrokeLine(p, line, 7);
  cairo_move_to(cr, 400, 62);
  cairo_curve_to(cr, 410, 20, 452, 20, 446, 50);
  cairo_curve_to(cr, 442, 62, 428, 60, 430, 50);
  StrokeLine(p, c.base, 4);
}

// Paints a wrapped towel in place of hair. Its lower edge arches from y 164 in the middle to y 306
// at the sides, so the face needs no cutting out and just the ears are erased.
void DrawSpaHair(Pen& p) {
  cairo_t* cr = p.cr;
  const RGB towel = Hex(0xFFC8DA), towelLine = Line(towel, 0.45), stripe = Hex(0xFFF4F7);
  auto turban = [](cairo_t* c) {
    std::vector<Point> pts = {{kCx, 22},  {520, 36},  {614, 120}, {644, 232}, {630, 306}, {596, 268},
                              {548, 200}, {462, 170}, {kCx, 164}, {306, 170}, {220, 200}, {172, 268},
                              {138, 306}, {124, 232}, {154, 120}, {248, 36}};
    SmoothClosed(c, pts, 0.9);
  };
  cairo_push_group(cr);
  turban(cr);
  SetColor(cr, towel);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 3; ++i) {
    // Bands stacked upwards: their ends are at y 296, 270 and 244, each flatter than the one
    // below.
    double y = 186 - i * 16;
    cairo_move_to(cr, 150, y + 110 - i * 10);
    cairo_curve_to(cr, 250, y - 10, 518, y - 10, 618, y + 110 - i * 10);
    StrokeLine(p, stripe, 7, 0.9);
  }
  cairo_move_to(cr, 180, 120);
  cairo_curve_to(cr, 280, 60, 400, 80, 470, 140);
  cairo_move_to(cr, 300, 44);
  cairo_curve_to(cr, 420, 60, 540, 100, 600, 190);
  StrokeLine(p, Darker(towel, 0.35), 4, 0.8);
  SoftShade(cr, 20, 310, 0.35, 0.12);
  cairo_restore(cr);
  // The clip used up the first outline, so the shape is built again. Stroking it after the restore
  // keeps the outer half of the line.
  turban(cr);
  SetColor(cr, towelLine);
  cairo_set_line_width(cr, p.lw);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (int side : {-1, 1}) {
    EarPath(cr, side, 3);
    cairo_fill(cr);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);

  // The towel's knot goes on after the group, so it overlaps the finished wrap and its outline.
  Circle(cr, 530, 70, 52);
  FillLineWith(p, towel, towelLine);
  cairo_arc(cr, 530, 70, 30, 0.2, 4.6);
  StrokeLine(p, Darker(towel, 0.35), 4, 0.8);
  Gloss(cr, 512, 48, 16, 9, 0.5);
  for (int i = 0; i < 3; ++i) {
    // Three sparkles climbing to the right, at x 250, 320 and 390, with sizes 9, 7 and 5.
    Twinkle(cr, 250 + i * 70, 110 - i * 18, 9 - i * 2);
    SetColor(cr, kWhite, 0.9);
    cairo_fill(cr);
  }
}

void DrawInnerWearTop(Pen& p) {
  cairo_t* cr = p.cr;
  const RGB c = Hex(0xE9DDFB), line = Line(c, 0.45);
  auto top = [](cairo_t* k) {
    cairo_new_sub_path(k);
    cairo_move_to(k, kBx - 62, 420);
    cairo_curve_to(k, kBx - 44, 452, kBx + 44, 452, kBx + 62, 420);
    cairo_line_to(k, kBx + 76, 424);
    cairo_curve_to(k, kBx + 84, 470, kBx + 86, 520, kBx + 72, 560);
    cairo_curve_to(k, kBx + 70, 580, kBx + 70, 596, kBx + 74, 606);
    cairo_curve_to(k, kBx + 30, 614, kBx - 30, 614, kBx - 74, 606);
    cairo_curve_to(k, kBx - 70, 596, kBx - 70, 580, kBx - 72, 560);
    cairo_curve_to(k, kBx - 86, 520, kBx - 84, 470, kBx - 76, 424);
    cairo_close_path(k);
  };
  // The garment is collected in a group so that CutFreeArms removes cloth and not the skin below.
  // The heart is drawn after the group and is not affected by the cut.
  cairo_push_group(cr);
  top(cr);
  FillLineWith(p, c, line);
  ClipTo(cr, {top}, [&] { SoftShade(cr, 420, 612, 0.3, 0.12); });
  CutFreeArms(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  Heart(cr, kBx, 470, 18);
  FillLine(p, Hex(0xFFA8C5));
}

// Needs no group or arm cutting: the control points stay within 88 units of the centre line, and
// DrawBody draws the arms afterwards.
void DrawInnerWearShorts(Pen& p) {
  cairo_t* cr = p.cr;
  const RGB c = Hex(0xE9DDFB);
  cairo_new_path(cr);
  cairo_move_to(cr, kBx - 72, 600);
  cairo_line_to(cr, kBx + 72, 600);
  cairo_curve_to(cr, kBx + 84, 630, kBx + 88, 680, kBx + 86, 712);
  cairo_line_to(cr, kBx + 10, 718);
  cairo_line_to(cr, kBx, 700);
  cairo_line_to(cr, kBx - 10, 718);
  cairo_line_to(cr, kBx - 86, 712);
  cairo_curve_to(cr, kBx - 88, 680, kBx - 84, 630, kBx - 72, 600);
  cairo_close_path(cr);
  FillLine(p, c);
}

namespace {

// The lid from the closed lash line up over the open lid to below the brow, with a small wing at
// the outer corner: shadow lies on the lid whether the eye is open or closed.
void EyeShadowPath(cairo_t* cr, int side) {
  InEye(cr, side, [&] {
    cairo_new_sub_path(cr);
    // The lower edge sags like the line in DrawClosedEyes and reaches a little past both of its
    // corners, so colour meets the closed lashes without a gap.
    cairo_move_to(cr, -54, 8);
    cairo_curve_to(cr, -30, 26, 30, 28, 58, 4);
    cairo_curve_to(cr, 66, -2, 74, -10, 78, -20);
    cairo_curve_to(cr, 72, -56, 36, -78, 4, -77);
    cairo_curve_to(cr, -34, -75, -60, -50, -54, 8);
    cairo_close_path(cr);
  });
}

constexpr double kShadowSoftness = 16.0;

}  // namespace

// strength scales the alphas: 0.5 gives 0.41 at the lash line, 0.34 halfway up and still 0 at the
// top. The gradient runs in eye units, from y 22 up to y -80, and the paint call relies on the
// area's clip to bound it.
void PaintEyeShadow(cairo_t* cr, RGB c, double strength) {
  for (int side : {-1, 1}) {
    EyeShadowArea(cr, side, [&] {
      // Deepest on the lid, fading out towards the brow.
      cairo_pattern_t* g = cairo_pattern_create_linear(0, 22, 0, -80);
      cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.82 * strength);
      cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.68 * strength);
      cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
      cairo_set_source(cr, g);
      cairo_paint(cr);
      cairo_pattern_destroy(g);
    });
  }
}

// The clip path enters the eye frame on its own, so InEye wraps just f; putting it around the
// whole call would apply the frame twice. Callers draw in eye units, mirrored for side -1.
void EyeShadowArea(cairo_t* cr, int side, const std::function<void()>& f) {
  SoftClip(cr, [side](cairo_t* c) { EyeShadowPath(c, side); }, kShadowSoftness, [&] { InEye(cr, side, f); });
}

void BrowPath(cairo_t* cr, int side) {
  cairo_save(cr);
  cairo_translate(cr, kCx + side * kEyeDX, kBrowY + 6);
  cairo_scale(cr, side, 1);
  // Five centre points matched by five widths, thick near the nose and narrowing to 2.5 at the
  // outer end. The lists must stay equally long.
  Limb(cr, {{-44, 8}, {-14, -4}, {14, -8}, {36, -4}, {52, 4}}, {9.5, 9, 7.5, 5, 2.5});
  cairo_restore(cr);
}

// BrowPath undoes its own transform, so the same one is set up again for f. Keep the two in step
// with each other and with the brows in DrawHead.
void BrowArea(cairo_t* cr, int side, const std::function<void()>& f) {
  SoftClip(cr, [side](cairo_t* c) { BrowPath(c, side); }, 3.0, [&] {
    cairo_save(cr);
    cairo_translate(cr, kCx + side * kEyeDX, kBrowY + 6);
    cairo_scale(cr, side, 1);
    f();
    cairo_restore(cr);
  });
}

void PaintCheeks(cairo_t* cr, RGB c, double strength) {
  // Along the cheekbones, a little higher towards the ears, fading out before the face's outline.
  SoftClip(cr, FacePath, 18.0, [&] {
    for (int side : {-1, 1}) {
      cairo_save(cr);
      cairo_translate(cr, kCx + side * kCheekDX, kCheekY);
      cairo_rotate(cr, side * -0.18);
      // Turning and shifting by side keeps the cheeks mirror images. At strength 1 the centre
      // reaches alpha 0.62.
      SoftSpot(cr, side * 4, 0, 70, 46, c, 0.62 * strength);
      cairo_restore(cr);
    }
  }, -8.0);
}

}  // namespace art::doll

namespace art {

namespace {

// Iris colours: the natural eye first, then the lenses in the LENSCOLOR order, then hazel.
constexpr std::array<std::uint32_t, 8> kIris = {0x7A4A3A, 0xE0526E, 0xE8B52E, 0x4FB87C,
                                                 0x4E8FE0, 0xC25AD6, 0x8E98AC, 0xB07A3E};

}  // namespace

// The limit 7 is the last index of kIris, and AddDoll's loop over 8 lenses repeats the size. A
// change in the number of colours has to reach both places.
RGB LensColour(int i) { return Hex(kIris[std::size_t(std::clamp(i, 0, 7))]); }

namespace {

// The studio's close-up ends at the chest: the body fades out over the frame's last rows instead of
// stopping at a flat edge.
void FadeOutChest(cairo_t* cr) {
  cairo_save(cr);
  // The gradient's alpha says how much to erase; its black never shows. Nothing goes above y 680,
  // 0.3 halfway down, and everything in the last 4 rows.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 680, 0, doll::kFace - 4);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(g, 0.5, 0, 0, 0, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 1);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace

// Just queues jobs; the drawing happens when the catalog is rendered. The lambdas therefore
// capture i by value, as a reference would outlive the loop variable. Picture numbers start at 1,
// table indices at 0.
void AddDoll(Catalog& c) {
  using namespace doll;
  for (int i = 0; i < kSkinCount; ++i) {
    c.Add("Sprites/MakingScene/Skin/" + NumberName(i + 1), kFace, kFace, [i](Pen& p, int, int) {
      cairo_save(p.cr);
      BodyToFace(p.cr);
      Pen body{p.cr, kBodyLine};
      DrawBody(body, i, false);
      // The fade is given in face coordinates, so the body transform has to be undone first. It
      // comes last because it erases what is already drawn.
      cairo_restore(p.cr);
      FadeOutChest(p.cr);
    });
    c.Add("Sprites/ClothScene/FullSkin/" + NumberName(i + 1), kBodyW, kBodyH, [i](Pen& p, int, int) {
      Pen body{p.cr, kBodyLine};
      DrawBody(body, i, true);
    });
  }
  for (int i = 0; i < 8; ++i) {
    c.Add("Sprites/MakingScene/FaceHolder/EyeLens/" + NumberName(i + 1), kFace, kFace, [i](Pen& p, int, int) {
      Pen f{p.cr, kFaceLine};
      DrawEyes(f, LensColour(i));
    });
  }
  for (int i = 0; i < kHairCount; ++i) {
    c.Add("Sprites/MakingScene/FaceHolder/Hair/" + NumberName(i + 1), kFace, kFace, [i](Pen& p, int, int) {
      Pen f{p.cr, kFaceLine};
      DrawHairStyle(f, Hair(i));
    });
  }
  // One function serves two entries, so both paths receive the same towel picture.
  auto spa = [](Pen& p, int, int) {
    Pen f{p.cr, kFaceLine};
    DrawSpaHair(f);
  };
  c.Add("Sprites/MakingScene/noluHair/01", kFace, kFace, spa);
  c.Add("Sprites/MakingScene/noluHair/02", kFace, kFace, [](Pen& p, int, int) {
    Pen f{p.cr, kFaceLine};
    DrawHairStyle(f, Hair(0));
  });
  c.Add("Sprites/MakingScene/Doll/SpaHair", kFace, kFace, spa);
  c.Add("Sprites/MakingScene/Doll/EyesClosed", kFace, kFace, [](Pen& p, int, int) {
    Pen f{p.cr, kFaceLine};
    DrawClosedEyes(f);
  });
  // Uses the same transform and fade as the skin close-ups, so the garment lines up with them and
  // vanishes at the same height.
  c.Add("Sprites/MakingScene/Doll/InnerWear", kFace, kFace, [](Pen& p, int, int) {
    cairo_save(p.cr);
    BodyToFace(p.cr);
    Pen body{p.cr, kBodyLine};
    DrawInnerWearTop(body);
    cairo_restore(p.cr);
    FadeOutChest(p.cr);
  });
}

}  // namespace art
