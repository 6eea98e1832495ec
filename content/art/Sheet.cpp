/*
 * Lays out a contact sheet: thumbnails grouped by folder in a fixed grid, each with name and size,
 * then one line listing the sounds. WriteSheet runs through the folders twice, first to add up the
 * height the surface needs and then to draw, so both passes must advance by the same amounts. Text
 * and Checker do the drawing for a cell. The thumbnails are only read, so the caller still owns
 * them.
 */
#include "content/art/Sheet.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/art/Catalog.h"
#include "content/art/Raster.h"

namespace art {

namespace {

constexpr int kCellW = 172;
// Room for the 158 checker square with the name at 160 and the size at 176 below it. Raising
// kSheetThumb means raising both cell sizes.
constexpr int kCellH = 196;
constexpr int kColumns = 14;
constexpr int kMargin = 20;
constexpr int kHeader = 34;

void Text(cairo_t* cr, const std::string& s, double x, double y, double size, double maxWidth, bool bold, RGB c) {
  // The same lock as DrawLabel, so text is laid out by one thread at a time.
  std::lock_guard<std::mutex> lock(TextMutex());
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* fd = pango_font_description_from_string(bold ? "DejaVu Sans Bold" : "DejaVu Sans");
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_layout_set_width(layout, int(maxWidth * PANGO_SCALE));
  // Text longer than maxWidth stays on one line and loses its middle, which keeps both the start
  // and the ending of a long file name.
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
  pango_layout_set_text(layout, s.c_str(), -1);
  SetColor(cr, c);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(fd);
  g_object_unref(layout);
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The squares overrun the area when its size is no multiple of 10: 158 takes 16 columns, the
  // last cut to 8.
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.84, 0.84, 0.88);
  for (int j = 0; j * 10 < h; ++j)
    for (int i = 0; i * 10 < w; ++i)
      if ((i + j) % 2) cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

bool WriteSheet(const std::vector<SheetEntry>& pictures, const std::vector<SoundEntry>& sounds,
                const std::string& file) {
  // The map keeps the folders in sorted order. The lists point into pictures, which must stay
  // unchanged until the sheet is drawn.
  std::map<std::string, std::vector<const SheetEntry*>> folders;
  for (const auto& e : pictures) {
    auto slash = e.path.rfind('/');
    // A path without a slash goes under the folder ".".
    folders[slash == std::string::npos ? std::string(".") : e.path.substr(0, slash)].push_back(&e);
  }
  int height = kMargin * 2 + 60;
  for (auto& [folder, list] : folders) {
    std::sort(list.begin(), list.end(), [](const SheetEntry* a, const SheetEntry* b) { return a->path < b->path; });
    // Rows are rounded up: 15 pictures give (15 + 13) / 14 = 2. The loop that draws repeats this
    // sum; a difference would cut off the sheet or leave a gap.
    height += kHeader + int((list.size() + kColumns - 1) / kColumns) * kCellH + 10;
  }
  if (!sounds.empty()) height += kHeader + 40;
  const int width = kMargin * 2 + kColumns * kCellW;

  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 0.98, 0.99);
  cairo_paint(cr);
  std::size_t count = pictures.size() + sounds.size();
  Text(cr, "Nolu Makeover assets: " + std::to_string(count) + " files", kMargin, kMargin, 30, width, true,
       Hex(0x7A4A6E));
  double y = kMargin + 60;
  for (const auto& [folder, list] : folders) {
    SetColor(cr, Hex(0xFBE3EE));
    cairo_rectangle(cr, kMargin, y, width - 2 * kMargin, kHeader - 6);
    cairo_fill(cr);
    Text(cr, folder + "  (" + std::to_string(list.size()) + ")", kMargin + 8, y + 4, 18, width, true, Hex(0x7A4A6E));
    y += kHeader;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const SheetEntry& e = *list[i];
      double x = kMargin + double(i % kColumns) * kCellW;
      double cy = y + double(i / kColumns) * kCellH;
      Checker(cr, x + 4, cy, kSheetThumb + 8, kSheetThumb + 8);
      // An entry without a thumbnail keeps its empty checker square and its captions.
      if (e.thumb) {
        int tw = cairo_image_surface_get_width(e.thumb), th = cairo_image_surface_get_height(e.thumb);
        // Centres the thumbnail in its box: one 84 wide gets (150 - 84) / 2 = 33 of space at the
        // left.
        cairo_set_source_surface(cr, e.thumb, x + 8 + (kSheetThumb - tw) / 2.0, cy + 4 + (kSheetThumb - th) / 2.0);
        cairo_paint(cr);
      }
      auto slash = e.path.rfind('/');
      std::string name = slash == std::string::npos ? e.path : e.path.substr(slash + 1);
      Text(cr, name, x + 4, cy + kSheetThumb + 10, 13, kCellW - 8, true, Hex(0x4A2C44));
      Text(cr, std::to_string(e.width) + "x" + std::to_string(e.height), x + 4, cy + kSheetThumb + 26, 11, kCellW - 8,
           false, Hex(0x8A6A80));
    }
    y += double((list.size() + kColumns - 1) / kColumns) * kCellH + 10;
  }
  if (!sounds.empty()) {
    SetColor(cr, Hex(0xFBE3EE));
    cairo_rectangle(cr, kMargin, y, width - 2 * kMargin, kHeader - 6);
    cairo_fill(cr);
    Text(cr, "Sounds", kMargin + 8, y + 4, 18, width, true, Hex(0x7A4A6E));
    y += kHeader;
    // All sounds share a single line, which Text shortens in the middle if it outgrows the width.
    std::string line;
    for (const auto& snd : sounds) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " (%.2f s)    ", snd.seconds);
      line += snd.path + ".wav" + buf;
    }
    Text(cr, line, kMargin + 8, y + 4, 16, width, false, Hex(0x4A2C44));
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::error_code ec;
  // The error is ignored here; if the directory is unusable, WritePng fails to open the file and
  // returns false.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  bool ok = WritePng(s, file);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace art
