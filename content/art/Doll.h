#pragma once
// The doll in two framings that line up:
//   body frame  600 x 1200, the dressing room's full body (FULLSKIN and every wardrobe item)
//   face frame  768 x 768, the studio's close-up (SKIN, EYES, HAIR, the make-up and spa layers)
// The face frame is the square (108, 90, 384, 384) of the body frame scaled by 2:
//   body = (108 + face.x / 2, 90 + face.y / 2)
#include <cairo.h>

#include <functional>

#include "content/art/Draw.h"

namespace art::doll {

inline constexpr int kBodyW = 600;
inline constexpr int kBodyH = 1200;
inline constexpr int kFace = 768;
inline constexpr double kFaceX = 108.0;
inline constexpr double kFaceY = 90.0;
inline constexpr double kFaceSize = 384.0;
inline constexpr double kBodyLine = 1.6;  // outline width in body pixels
inline constexpr double kFaceLine = 3.2;  // the same width in face pixels

// Face-frame landmarks.
inline constexpr double kEyeY = 358.0;
inline constexpr double kEyeDX = 98.0;  // eyes at 384 -/+ kEyeDX
inline constexpr double kMouthY = 488.0;
inline constexpr double kCheekY = 456.0;
inline constexpr double kCheekDX = 150.0;
inline constexpr double kBrowY = 250.0;
// Garments cover the arms only within this radius of the shoulder joints.
inline constexpr double kShoulderCap = 36.0;

struct SkinTone {
  RGB base, shade, lip, blush;
};
inline constexpr int kSkinCount = 4;
const SkinTone& Skin(int index);

struct HairColour {
  RGB base, shadow, shine;
};
inline constexpr int kHairCount = 9;
const HairColour& Hair(int index);

// Maps face-frame drawing into the body frame (call inside a save/restore).
void FaceToBody(cairo_t* cr);
// Maps body-frame drawing into the face frame.
void BodyToFace(cairo_t* cr);

// Face-frame paths.
void FacePath(cairo_t* cr);
void EarPath(cairo_t* cr, int side, double grow = 0.0);  // side -1 left, +1 right
void NeckPath(cairo_t* cr);
void LipsPath(cairo_t* cr);
void EyeWhitePath(cairo_t* cr, int side);
void EyeTopLidPath(cairo_t* cr, int side);  // open curve along the upper lid

// Body-frame paths.
void TorsoPath(cairo_t* cr);
void ArmPath(cairo_t* cr, int side);
void HandPath(cairo_t* cr, int side);
void LegPath(cairo_t* cr, int side);
void FootPath(cairo_t* cr, int side);
// Points along the limbs for clothing: t in [0, 1] from the top joint to the wrist or ankle.
Point ArmAt(int side, double t);
double ArmHalfWidth(double t);
Point LegAt(int side, double t);
double LegHalfWidth(double t);

Point ShoulderJoint(int side);
// Draws the part of an arm that hangs free of the shoulder, outline fading in (shade.r < 0: no shading).
void DrawFreeArm(Pen& p, int side, RGB fill, RGB line, RGB shade);
// Clears the free-hanging arms out of a garment drawn in a group, so the arms stay in front.
void CutFreeArms(cairo_t* cr);

// Make-up regions in the face frame: paint stays on the lids, brows, lips and cheeks.
void PaintEyeShadow(cairo_t* cr, RGB c, double strength = 1.0);
// Runs f in one eye's frame (+x to the outer corner) laid down softly over that lid.
void EyeShadowArea(cairo_t* cr, int side, const std::function<void()>& f);
void BrowPath(cairo_t* cr, int side);
// Runs f in one brow's frame (origin at its middle, +x outwards) laid down softly over the brow.
void BrowArea(cairo_t* cr, int side, const std::function<void()>& f);
void PaintCheeks(cairo_t* cr, RGB c, double strength = 1.0);

// Whole pictures.
void DrawHead(Pen& p, int skin);                        // face frame, no eyes
void DrawBody(Pen& p, int skin, bool innerWear);        // body frame, includes the head
void DrawEyes(Pen& p, RGB iris);                        // face frame
void DrawClosedEyes(Pen& p);                            // face frame, lash lines only
void DrawHairStyle(Pen& p, const HairColour& c);        // face frame
void DrawSpaHair(Pen& p);                               // face frame
void DrawInnerWearTop(Pen& p);                          // body frame
void DrawInnerWearShorts(Pen& p);                       // body frame

}  // namespace art::doll

namespace art {
// Iris colour of eye picture i: the natural eye first, then the lenses.
RGB LensColour(int i);
}  // namespace art
