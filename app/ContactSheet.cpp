/*
 * Remembers the screenshots of a run and draws them as a labelled grid of cards into one PNG.
 * NoteScreenshot appends to a shared list, and StartSheet hands that list to WriteContactSheet
 * when a script asks for a sheet. The writer goes over the shots twice: first to find the card
 * shape from one readable picture, then to draw each card. Pictures are loaded one at a time and
 * released at once, so a long run doesn't hold them all in memory.
 */
#include "app/ContactSheet.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "app/ScriptRunner.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace app {
namespace {

namespace fs = std::filesystem;

engine::RunScoped<std::vector<fs::path>> noted;

// Sizes in sheet pixels. A full row of six is 28 + 6 * (216 + 28) = 1492 wide.
constexpr int kColumns = 6;
constexpr int kThumbW = 216;
constexpr int kGap = 28;
constexpr int kLabelH = 52;
constexpr int kTitleH = 112;
constexpr double kRadius = 18;

// Only builds the path; the caller fills it or clips to it. Cairo draws the straight edges itself
// by joining the end of each arc to the start of the next, so the corners must stay in this order.
// The new sub-path keeps a line from being drawn from an earlier current point.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// One centred line; a long one is set smaller (down to minPx) before it is cut in the middle.
void Label(cairo_t* cr, const std::string& text, double x, double y, int width, int px, int minPx) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("NanumSquareRound, DejaVu Sans");
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_layout_set_text(layout, text.c_str(), -1);
  int size = px, w = 0, h = 0;
  // Steps down one pixel at a time until the natural width fits or minPx is reached. The layout
  // has no width set yet: with one, Pango would wrap the text and the measurement would no longer
  // show how long the single line is.
  for (;; --size) {
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_get_pixel_size(layout, &w, &h);
    if (w <= width || size <= minPx) break;
  }
  pango_layout_set_width(layout, width * PANGO_SCALE);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  // Smaller lines sit on the same middle as full-size ones.
  cairo_move_to(cr, x, y + (px - size) * 0.6);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
}

// The picture of a screenshot, or null (with a warning) when it cannot be read.
cairo_surface_t* LoadShot(const fs::path& p) {
  // Cairo returns a surface object even on failure, with the error in its status, so the failed
  // one has to be destroyed too. On success the caller owns the surface.
  cairo_surface_t* s = cairo_image_surface_create_from_png(p.string().c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(s) > 0) return s;
  engine::Log::Warning("ContactSheet: cannot read screenshot " + p.string());
  cairo_surface_destroy(s);
  return nullptr;
}

}  // namespace

void NoteScreenshot(const fs::path& file) { noted.push_back(file); }
const std::vector<fs::path>& NotedScreenshots() { return noted; }

bool WriteContactSheet(const std::vector<fs::path>& shots, const fs::path& out, std::string& why) {
  if (shots.empty()) {
    why = "no screenshot taken yet";
    return false;
  }
  // Cards take the shape of the first readable shot (the screen's), 9:16 when none is readable.
  double aspect = 16.0 / 9.0;
  for (const fs::path& p : shots) {
    if (cairo_surface_t* s = LoadShot(p)) {
      aspect = double(cairo_image_surface_get_height(s)) / cairo_image_surface_get_width(s);
      cairo_surface_destroy(s);
      break;
    }
  }
  // A 1080x1920 shot gives 216 * 1.78 = 384. The clamp keeps extremely wide or tall shots between
  // 40 and 864 pixels high.
  const int thumbH = std::clamp(int(std::lround(kThumbW * aspect)), 40, 4 * kThumbW);
  const int n = int(shots.size());
  const int cols = std::min(kColumns, n);
  // Rounds up: 8 shots in 6 columns need (8 + 5) / 6 = 2 rows. Fewer than six shots narrow the
  // sheet instead of leaving empty columns.
  const int rows = (n + cols - 1) / cols;
  const int cellW = kThumbW + kGap, cellH = thumbH + kLabelH + kGap;
  const int width = kGap + cols * cellW, height = kTitleH + rows * cellH + kGap;

  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(bg, 0, 0.99, 0.93, 0.95);
  cairo_pattern_add_color_stop_rgb(bg, 1, 0.95, 0.89, 0.98);
  cairo_set_source(cr, bg);
  cairo_paint(cr);
  cairo_pattern_destroy(bg);

  cairo_set_source_rgb(cr, 0.82, 0.33, 0.55);
  Label(cr, out.stem().string() + "  ·  " + std::to_string(n) + " steps", kGap, 30, width - 2 * kGap, 44, 24);

  for (int i = 0; i < n; ++i) {
    const double x = kGap + (i % cols) * cellW, y = kTitleH + (i / cols) * cellH;
    const double cardH = thumbH + kLabelH;
    // Soft shadow, then the white card holding the picture and its name.
    cairo_set_source_rgba(cr, 0.55, 0.30, 0.50, 0.16);
    RoundedRect(cr, x + 3, y + 5, kThumbW, cardH, kRadius);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    RoundedRect(cr, x, y, kThumbW, cardH, kRadius);
    cairo_fill(cr);

    // The clip, offset and scale below belong to this card alone; without the matching restore
    // they would pile up and spoil the label and the next cards.
    cairo_save(cr);
    RoundedRect(cr, x + 6, y + 6, kThumbW - 12, thumbH - 6, kRadius - 6);
    cairo_clip(cr);
    if (cairo_surface_t* shot = LoadShot(shots[i])) {
      // Each axis has its own scale, so a shot of another shape than the first is stretched to
      // fill the card rather than cropped.
      const double sx = double(kThumbW - 12) / cairo_image_surface_get_width(shot);
      const double sy = double(thumbH - 6) / cairo_image_surface_get_height(shot);
      // Moved before scaling, so the offset counts in sheet pixels and not in the shot's.
      cairo_translate(cr, x + 6, y + 6);
      cairo_scale(cr, sx, sy);
      cairo_set_source_surface(cr, shot, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_surface_destroy(shot);
    } else {
      cairo_set_source_rgb(cr, 0.93, 0.90, 0.95);
      cairo_paint(cr);
    }
    cairo_restore(cr);

    cairo_set_source_rgb(cr, 0.45, 0.30, 0.58);
    Label(cr, shots[i].stem().string(), x + 8, y + thumbH + 12, kThumbW - 16, 21, 14);
  }
  cairo_destroy(cr);

  std::error_code ec;
  // A failure here is not tested on its own: without the folder the PNG write below fails, and
  // after a good write the rename sets ec afresh.
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a picture.
  const fs::path part = out.string() + ".part";
  const cairo_status_t st = cairo_surface_write_to_png(sheet, part.string().c_str());
  cairo_surface_destroy(sheet);
  if (st == CAIRO_STATUS_SUCCESS) fs::rename(part, out, ec);
  if (st != CAIRO_STATUS_SUCCESS || ec) {
    fs::remove(part, ec);
    why = "cannot write " + out.string();
    return false;
  }
  return true;
}

int StartSheet(ScriptRunner& r, const Command& c) {
  std::string why;
  // ScriptFile gives an empty path for a refused name; the short circuit below then reports its
  // reason without drawing anything.
  const fs::path out = ScriptFile(c.words[0], why);
  if (out.empty() || !WriteContactSheet(noted, out, why)) r.Error(c, why);
  return 0;
}

}  // namespace app
