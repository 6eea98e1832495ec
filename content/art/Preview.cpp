/*
 * Composites layers of the doll into review pictures and writes them as PNG files into one
 * directory. Each picture is a drawing function handed to Save, which renders it to a surface,
 * writes that and destroys it. FaceLayers stacks body, make-up, eyes and hair in that order,
 * because later layers cover earlier ones. A failed picture does not stop the others; the results
 * are combined and returned at the end.
 */
#include "content/art/Preview.h"

#include <filesystem>
#include <string>
#include <functional>
#include <vector>

#include "content/art/Catalog.h"
#include "content/art/Doll.h"
#include "content/art/Makeup.h"
#include "content/art/Raster.h"
#include "content/art/Wardrobe.h"

namespace art {

namespace {

using doll::kBodyH;
using doll::kBodyW;
using doll::kFace;

void FaceLayers(Pen& p, int skin, int lens, int hair, bool spa, const std::function<void(Pen&)>& makeup) {
  cairo_save(p.cr);
  // The body is drawn through its own transform and line width; the restore returns to the face
  // frame that the later layers use.
  doll::BodyToFace(p.cr);
  Pen body{p.cr, doll::kBodyLine};
  doll::DrawBody(body, skin, false);
  cairo_restore(p.cr);
  Pen f{p.cr, doll::kFaceLine};
  // An empty function, as made from nullptr, leaves the face without make-up.
  if (makeup) makeup(f);
  doll::DrawEyes(f, LensColour(lens));
  if (spa)
    doll::DrawSpaHair(f);
  else
    doll::DrawHairStyle(f, doll::Hair(hair));
}

bool Save(const std::string& file, int w, int h, const std::function<void(Pen&)>& f) {
  cairo_surface_t* s = Render(w, h, f);
  bool ok = WritePng(s, file);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

bool WritePreviews(const std::string& dir) {
  std::error_code ec;
  // The error code is not looked at: if the directory can't be used, the Save calls fail and the
  // result turns false.
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  ok &= Save(dir + "/face_plain.png", kFace * 2, kFace, [](Pen& p) {
    cairo_set_source_rgb(p.cr, 1, 0.95, 0.97);
    cairo_paint(p.cr);
    FaceLayers(p, 0, 0, 0, false, nullptr);
    cairo_translate(p.cr, kFace, 0);
    FaceLayers(p, 2, 4, 3, true, nullptr);
  });
  ok &= Save(dir + "/face_makeup.png", kFace * 2, kFace, [](Pen& p) {
    cairo_set_source_rgb(p.cr, 1, 0.95, 0.97);
    cairo_paint(p.cr);
    FaceLayers(p, 1, 3, 2, false, [](Pen& f) { DrawMakeupPreview(f, 2); });
    cairo_translate(p.cr, kFace, 0);
    FaceLayers(p, 3, 5, 5, false, [](Pen& f) { DrawMakeupPreview(f, 5); });
  });
  ok &= Save(dir + "/closed_eyes.png", kFace, kFace, [](Pen& p) {
    cairo_set_source_rgb(p.cr, 1, 0.95, 0.97);
    cairo_paint(p.cr);
    cairo_save(p.cr);
    doll::BodyToFace(p.cr);
    Pen body{p.cr, doll::kBodyLine};
    doll::DrawBody(body, 1, false);
    cairo_restore(p.cr);
    Pen f{p.cr, doll::kFaceLine};
    doll::DrawClosedEyes(f);
    doll::DrawSpaHair(f);
  });
  for (int row = 0; row < 2; ++row) {
    ok &= Save(dir + "/dressed" + std::to_string(row + 1) + ".png", kBodyW * 4, kBodyH, [row](Pen& p) {
      cairo_set_source_rgb(p.cr, 1, 0.95, 0.97);
      cairo_paint(p.cr);
      for (int i = 0; i < 4; ++i) {
        cairo_save(p.cr);
        cairo_translate(p.cr, kBodyW * i, 0);
        // Row 0 shows looks 0 to 3 and row 1 looks 4 to 7, for example 1 * 4 + 2 = 6.
        DrawDressedPreview(p, row * 4 + i);
        cairo_restore(p.cr);
      }
    });
  }
  return ok;
}

}  // namespace art
