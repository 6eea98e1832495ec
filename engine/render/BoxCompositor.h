#pragma once
// Composites a picture onto an axis-aligned box of whole pixels with pixman, sampling it exactly as
// Cairo (1.16) does for a cairo_fill of that box, or a clip to it and cairo_paint_with_alpha: the same
// fixed-point transform, filter, repeat and operator. Cairo fixes its fixed-point transform at the
// centre of the area a draw composites, so a draw clipped to part of a box samples at slightly other
// positions than the whole draw; here the transform always comes from the whole draw's area, and
// any part of it composites to the very pixels the whole draw gives there.
#include <cairo.h>

#include "engine/math/Rect.h"

namespace engine {

// A box as cairo_rectangle puts it down in target pixels (y down): from (x, y) by (w, 0), (0, h),
// (-w, 0), each step rounded to Cairo's 24.8 fixed point on its own.
struct BoxPath {
  double x = 0, y = 0, w = 0, h = 0;
};

struct BoxComposite {
  cairo_surface_t* source = nullptr;  // an image surface, ARGB32 or RGB24
  cairo_matrix_t patternFromDevice{};  // target pixels (y down) to source pixels
  cairo_filter_t filter = CAIRO_FILTER_BILINEAR;  // NEAREST or BILINEAR
  cairo_extend_t extend = CAIRO_EXTEND_PAD;       // PAD or REPEAT
  double alpha = 1;
  RectInt area;  // target pixels (y down) the whole draw covers: its box within its clip
  // A box whose edges do not all lie on whole pixels: its edge pixels are covered in part, as
  // Cairo's rasteriser covers them. Opaque draws (alpha 1) only.
  bool partialEdges = false;
  BoxPath box;
};

// The pixels a box covers as Cairo reckons them: its corners in 24.8 fixed point, out to whole
// pixels; `aligned` when those corners lie on whole pixels.
RectInt CoveredPixels(const BoxPath& box, bool& aligned);

class BoxCompositor {
 public:
  // Whether Composite reproduces Cairo for this draw (the target must be an ARGB32 image surface).
  static bool Handles(const BoxComposite& draw, cairo_surface_t* target);
  // Composites the part of draw.area inside `part` (target pixels, y down) onto target.
  static void Composite(cairo_surface_t* target, const BoxComposite& draw, RectInt part);
};

RectInt Intersect(RectInt a, RectInt b);

}  // namespace engine
